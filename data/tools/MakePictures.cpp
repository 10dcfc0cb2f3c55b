// Draws the program's own data pictures into data/pic:
//   cross.bmp            the cross lines' picture (stretched over a one-pixel-wide line)
//   hline.jpg, vline.jpg the guide pictures of the width and height markers
//   1.jpg .. 9.jpg       the sample pictures of the nine measure items: a drawn face with the
//                        two landmarks of the item and the distance between them
//   imp0.jpg .. imp2.jpg the import wizard's samples of its three requirements: a suitable face,
//                        with a small unsuitable one beside it
// and, given the two further folders, the about box's background (app/pictures/about.png; its
// maroon corners are cut away by the window's mask) and the help pages' drawing of the curve
// that turns the deviation into Per (data/help/curve.png).
// Run through scripts/make-data; the results are committed.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

#include <cstdio>

namespace {

bool Save(const QImage& image, const QDir& dir, const char* name, int quality = -1)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// A solid line colour that stands out on skin, hair and the silver background alike.
QImage CrossLine()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 255));
    return image;
}

// A guide marker: a band with end stops, so the user sees which two edges to place on the
// landmarks. Horizontal guides span a width; vertical ones are the same picture turned.
QImage Guide(bool vertical)
{
    const int length = 160, thickness = 24;
    QImage image(length, thickness, QImage::Format_RGB32);
    image.fill(QColor(255, 244, 214));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(200, 30, 40);
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(0, thickness / 2.0), QPointF(length, thickness / 2.0));
    p.setPen(QPen(ink, 4));
    p.drawLine(QPointF(2, 0), QPointF(2, thickness));
    p.drawLine(QPointF(length - 2, 0), QPointF(length - 2, thickness));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const qreal mid = thickness / 2.0;
    const QPointF left[] = {{4, mid}, {14, mid - 6}, {14, mid + 6}};
    const QPointF right[] = {{length - 4.0, mid}, {length - 14.0, mid - 6}, {length - 14.0, mid + 6}};
    p.drawPolygon(left, 3);
    p.drawPolygon(right, 3);
    p.end();
    if (vertical)
        return image.transformed(QTransform().rotate(90));
    return image;
}

// The drawn face all sample pictures share, on a 274 x 332 canvas (twice the preview's size).
// Landmarks, in canvas pixels:
constexpr qreal HairlineY = 88, PupilY = 160, NoseBaseY = 214, LipsY = 250, ChinY = 306;
constexpr qreal LeftPupilX = 100, RightPupilX = 174, InnerLeftX = 119, InnerRightX = 155;
constexpr qreal NoseLeftX = 121, NoseRightX = 153, MouthLeftX = 106, MouthRightX = 168;
constexpr qreal FaceLeftX = 44, FaceRightX = 230, FaceWidthY = 182;

// What makes a photo unsuitable, for the wizard's counter-examples.
enum class Flaw { None, Turned, Covered, Smiling };

void DrawFace(QPainter& p, Flaw flaw = Flaw::None)
{
    p.fillRect(QRectF(0, 0, 274, 332), QColor(246, 248, 252));
    if (flaw == Flaw::Turned) {  // the features slide towards one side, one ear disappears
        p.save();
        p.translate(137, 190);
        p.shear(-0.18, 0);
        p.translate(-137, -190);
    }
    const QColor hair(92, 62, 44), skin(243, 211, 186), line(120, 84, 66);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    p.drawEllipse(QRectF(34, 40, 206, 250));
    p.setBrush(skin);
    p.drawRect(QRectF(112, 280, 50, 52));  // neck
    p.drawEllipse(QPointF(137, 190), 93, 117);
    p.setBrush(hair);  // fringe down to the hairline
    p.drawChord(QRectF(40, 30, 194, 116), 0, 180 * 16);
    p.setBrush(skin);
    p.drawEllipse(QRectF(36, 150, 16, 44));  // ears
    p.drawEllipse(QRectF(222, 150, 16, 44));
    // Brows, eyes, nose and mouth.
    p.setPen(QPen(line, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(78, 134, 46, 16), 20 * 16, 140 * 16);
    p.drawArc(QRectF(150, 134, 46, 16), 20 * 16, 140 * 16);
    p.setPen(QPen(line, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(LeftPupilX - 19, PupilY - 8, 38, 16));
    p.drawEllipse(QRectF(RightPupilX - 19, PupilY - 8, 38, 16));
    p.setBrush(QColor(70, 110, 150));
    p.drawEllipse(QPointF(LeftPupilX, PupilY), 6.5, 6.5);
    p.drawEllipse(QPointF(RightPupilX, PupilY), 6.5, 6.5);
    p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(134, 172), QPointF(130, 204));
    p.drawArc(QRectF(NoseLeftX, 198, NoseRightX - NoseLeftX, 18), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 110, 110));
    QPainterPath lips;
    lips.moveTo(MouthLeftX, LipsY);
    lips.cubicTo(122, 240, 152, 240, MouthRightX, LipsY);
    lips.cubicTo(152, 264, 122, 264, MouthLeftX, LipsY);
    p.drawPath(lips);
    if (flaw == Flaw::Smiling) {  // an open, laughing mouth
        p.setBrush(QColor(120, 40, 40));
        p.drawChord(QRectF(MouthLeftX - 4, LipsY - 14, MouthRightX - MouthLeftX + 8, 34), 180 * 16, 180 * 16);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(MouthLeftX + 10, LipsY + 2, MouthRightX - MouthLeftX - 20, 5));
    }
    if (flaw == Flaw::Covered) {  // dark glasses and a fringe over the brows
        p.setPen(QPen(QColor(40, 40, 40), 3));
        p.setBrush(QColor(40, 40, 50, 220));
        p.drawRoundedRect(QRectF(LeftPupilX - 26, PupilY - 16, 52, 32), 10, 10);
        p.drawRoundedRect(QRectF(RightPupilX - 26, PupilY - 16, 52, 32), 10, 10);
        p.drawLine(QPointF(LeftPupilX + 26, PupilY - 4), QPointF(RightPupilX - 26, PupilY - 4));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(92, 62, 44));
        p.drawChord(QRectF(40, 60, 194, 110), 0, 180 * 16);
    }
    if (flaw == Flaw::Turned)
        p.restore();
}

// A dimension line with arrowheads between two points, with dashed extension lines across it
// so the user sees exactly which landmarks it joins.
void DrawDimension(QPainter& p, QPointF from, QPointF to, bool vertical)
{
    const QColor ink(215, 30, 45);
    p.setPen(QPen(ink, 1.5, Qt::DashLine));
    const qreal reach = 16;
    for (const QPointF& end : {from, to}) {
        if (vertical)
            p.drawLine(QPointF(end.x() - reach, end.y()), QPointF(end.x() + reach, end.y()));
        else
            p.drawLine(QPointF(end.x(), end.y() - reach), QPointF(end.x(), end.y() + reach));
    }
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const QPointF along = (to - from) / std::max<qreal>(1.0, QLineF(from, to).length());
    const QPointF across(-along.y(), along.x());
    for (const auto& [tip, dir] : {std::pair{from, along}, std::pair{to, -along}}) {
        const QPointF base = tip + dir * 10;
        const QPointF head[] = {tip, base + across * 5, base - across * 5};
        p.drawPolygon(head, 3);
    }
}

void DrawBadge(QPainter& p, int item)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(QRectF(8, 8, 40, 40));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(24);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(8, 8, 40, 40), Qt::AlignCenter, QString::number(item));
}

QImage Sample(int item)
{
    QImage image(274, 332, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawFace(p);
    const qreal side = 252;  // where the heights are drawn, right of the face
    switch (item) {
    case 1: DrawDimension(p, {MouthLeftX, LipsY}, {MouthRightX, LipsY}, false); break;
    case 2: DrawDimension(p, {FaceLeftX, FaceWidthY}, {FaceRightX, FaceWidthY}, false); break;
    case 3: DrawDimension(p, {LeftPupilX, PupilY}, {RightPupilX, PupilY}, false); break;
    case 4: DrawDimension(p, {InnerLeftX, PupilY}, {InnerRightX, PupilY}, false); break;
    case 5: DrawDimension(p, {NoseLeftX, NoseBaseY}, {NoseRightX, NoseBaseY}, false); break;
    case 6: DrawDimension(p, {side, PupilY}, {side, ChinY}, true); break;
    case 7: DrawDimension(p, {side, PupilY}, {side, LipsY}, true); break;
    case 8: DrawDimension(p, {side, PupilY}, {side, NoseBaseY}, true); break;
    case 9: DrawDimension(p, {side, HairlineY}, {side, PupilY}, true); break;
    default: break;
    }
    if (item >= 6) {  // the landmarks the height joins, carried across the face
        p.setPen(QPen(QColor(215, 30, 45, 150), 1.2, Qt::DotLine));
        const qreal top = item == 9 ? HairlineY : PupilY;
        const qreal bottom = item == 6 ? ChinY : item == 7 ? LipsY : item == 8 ? NoseBaseY : PupilY;
        p.drawLine(QPointF(60, top), QPointF(side, top));
        p.drawLine(QPointF(60, bottom), QPointF(side, bottom));
    }
    DrawBadge(p, item);
    p.end();
    return image;
}

// A round mark: a green tick for the suitable face, a red cross for the unsuitable one.
void DrawVerdict(QPainter& p, QPointF centre, qreal radius, bool good)
{
    p.setPen(Qt::NoPen);
    p.setBrush(good ? QColor(40, 150, 70) : QColor(210, 40, 50));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius / 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal r = radius * 0.5;
    if (good) {
        const QPointF tick[] = {centre + QPointF(-r, 0), centre + QPointF(-r / 3, r * 0.7),
                                centre + QPointF(r, -r * 0.6)};
        p.drawPolyline(tick, 3);
    } else {
        p.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
        p.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
    }
}

// The wizard's sample: the suitable face large, the unsuitable one small in the corner.
QImage RequirementSample(Flaw flaw)
{
    QImage image(290, 322, QImage::Format_RGB32);
    image.fill(QColor(246, 248, 252));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(8, 0);
    p.scale(0.97, 0.97);
    DrawFace(p);
    p.restore();
    DrawVerdict(p, {34, 34}, 22, true);

    const QRectF inset(178, 200, 104, 114);
    p.save();
    p.translate(inset.topLeft());
    p.scale(inset.width() / 274, inset.height() / 332);
    DrawFace(p, flaw);
    p.restore();
    p.setPen(QPen(QColor(150, 160, 175), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inset);
    DrawVerdict(p, inset.topRight() + QPointF(-14, 14), 11, false);
    p.end();
    return image;
}

// The about box's background, at the window's exact size (263 x 268): a card with rounded corners
// on maroon, which the window treats as see-through, a soft golden-ratio rectangle pattern and a
// band at the top behind the program's icon and name. Drawn without smoothing at the corners'
// edge, so no pixel there blends into the maroon.
QImage AboutBackground()
{
    const int width = 263, height = 268;
    const QColor maroon(128, 0, 0);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(maroon);
    QPainter p(&image);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, width, height), 16, 16);
    p.setClipPath(card);  // hard edge: every pixel is either card or maroon
    QLinearGradient paper(0, 0, 0, height);
    paper.setColorAt(0.0, QColor(255, 252, 244));
    paper.setColorAt(1.0, QColor(244, 236, 220));
    p.fillRect(QRectF(0, 0, width, height), paper);
    QLinearGradient band(0, 0, width, 0);
    band.setColorAt(0.0, QColor(255, 236, 200));
    band.setColorAt(1.0, QColor(255, 248, 232));
    p.fillRect(QRectF(0, 0, width, 74), band);
    p.setRenderHint(QPainter::Antialiasing);
    // Golden rectangles nested towards the lower right corner, with the spiral through them.
    const qreal phi = 1.6180339887;
    QRectF rect(34, 110, 216, 216 / phi);
    p.setPen(QPen(QColor(214, 190, 150), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath spiral;
    bool started = false;
    for (int turn = 0; turn < 8; ++turn) {
        p.drawRect(rect);
        const qreal side = std::min(rect.width(), rect.height());
        QRectF square;
        QRectF rest;
        qreal startAngle = 0;
        switch (turn % 4) {
        case 0:
            square = QRectF(rect.left(), rect.top(), side, side);
            rest = QRectF(rect.left() + side, rect.top(), rect.width() - side, rect.height());
            startAngle = 180;
            break;
        case 1:
            square = QRectF(rect.left(), rect.top(), side, side);
            rest = QRectF(rect.left(), rect.top() + side, rect.width(), rect.height() - side);
            startAngle = 90;
            break;
        case 2:
            square = QRectF(rect.right() - side, rect.top(), side, side);
            rest = QRectF(rect.left(), rect.top(), rect.width() - side, rect.height());
            startAngle = 0;
            break;
        default:
            square = QRectF(rect.left(), rect.bottom() - side, side, side);
            rest = QRectF(rect.left(), rect.top(), rect.width(), rect.height() - side);
            startAngle = 270;
            break;
        }
        // The quarter circle of this square, centred on its corner that touches the rest.
        QPointF centre;
        switch (turn % 4) {
        case 0: centre = square.bottomRight(); break;
        case 1: centre = square.bottomLeft(); break;
        case 2: centre = square.topLeft(); break;
        default: centre = square.topRight(); break;
        }
        const QRectF circle(centre.x() - side, centre.y() - side, 2 * side, 2 * side);
        if (!started) {
            spiral.arcMoveTo(circle, startAngle);
            started = true;
        }
        spiral.arcTo(circle, startAngle, -90);
        rect = rest;
    }
    p.setPen(QPen(QColor(196, 150, 90), 1.6));
    p.drawPath(spiral);
    p.setPen(QPen(QColor(220, 160, 90), 1));
    p.drawLine(QPointF(14, 74.5), QPointF(width - 14, 74.5));
    p.end();
    return image;
}

// Per against the deviation from the golden ratio (in percent of it), the curve the score reads:
// 100 at no deviation, about 47.3 at 10 %, about 5 at 20 %, where Rank reaches 0.
QImage NormalCurve()
{
    const int width = 560, height = 300;
    const QRectF plot(56, 20, 480, 230);
    const qreal maxDeviation = 25.0;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto at = [&](qreal deviation, qreal per) {
        return QPointF(plot.left() + deviation / maxDeviation * plot.width(),
                       plot.bottom() - per / 100.0 * plot.height());
    };
    auto per = [](qreal deviation) { return 100.0 * std::exp(-(2 * deviation) * (2 * deviation) / 534.2358842288422); };
    QFont small;
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QPen(QColor(225, 225, 225), 1));
    for (int d = 0; d <= 25; d += 5)
        p.drawLine(at(d, 0), at(d, 100));
    for (int v = 0; v <= 100; v += 20)
        p.drawLine(at(0, v), at(maxDeviation, v));
    // Beyond 20 % the three figures read "error".
    p.fillRect(QRectF(at(20, 100), at(maxDeviation, 0)), QColor(250, 228, 228));
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(at(0, 0), at(maxDeviation, 0));
    p.drawLine(at(0, 0), at(0, 100));
    for (int d = 0; d <= 25; d += 5)
        p.drawText(QRectF(at(d, 0) + QPointF(-20, 6), QSizeF(40, 16)), Qt::AlignCenter, QString::number(d) + "%");
    for (int v = 0; v <= 100; v += 20)
        p.drawText(QRectF(at(0, v) + QPointF(-48, -8), QSizeF(40, 16)), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(v));
    QPainterPath curve;
    curve.moveTo(at(0, per(0)));
    for (int step = 1; step <= 500; ++step) {
        const qreal d = maxDeviation * step / 500.0;
        curve.lineTo(at(d, per(d)));
    }
    p.setPen(QPen(QColor(30, 90, 200), 2.5));
    p.drawPath(curve);
    p.setBrush(QColor(200, 30, 40));
    p.setPen(Qt::NoPen);
    for (const qreal d : {10.0, 20.0}) {
        p.drawEllipse(at(d, per(d)), 4, 4);
    }
    p.setPen(QColor(200, 30, 40));
    p.drawText(at(10, per(10)) + QPointF(8, -6), QStringLiteral("10% \u2192 47.3"));
    p.drawText(at(20, per(20)) + QPointF(-30, -12), QStringLiteral("20% \u2192 5.0"));
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: make-pictures <data/pic folder> [<app/pictures folder> <data/help folder>]\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(CrossLine(), dir, "cross.bmp");
    ok = Save(Guide(false), dir, "hline.jpg", 92) && ok;
    ok = Save(Guide(true), dir, "vline.jpg", 92) && ok;
    for (int item = 1; item <= 9; ++item)
        ok = Save(Sample(item), dir, QByteArray::number(item).append(".jpg").constData(), 92) && ok;
    ok = Save(RequirementSample(Flaw::Turned), dir, "imp0.jpg", 92) && ok;
    ok = Save(RequirementSample(Flaw::Covered), dir, "imp1.jpg", 92) && ok;
    ok = Save(RequirementSample(Flaw::Smiling), dir, "imp2.jpg", 92) && ok;
    if (argc == 4) {
        ok = Save(AboutBackground(), QDir(QString::fromLocal8Bit(argv[2])), "about.png") && ok;
        ok = Save(NormalCurve(), QDir(QString::fromLocal8Bit(argv[3])), "curve.png") && ok;
    }
    return ok ? 0 : 1;
}
