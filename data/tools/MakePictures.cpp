// Draws the program's own data pictures into data/pic:
//   cross.bmp            the cross lines' picture (stretched over a one-pixel-wide line)
//   hline.jpg, vline.jpg the guide pictures of the width and height markers
// Run through scripts/make-data; the results are committed.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& dir, const char* name, int quality = -1)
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
QImage crossLine()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 255));
    return image;
}

// A guide marker: a band with end stops, so the user sees which two edges to place on the
// landmarks. Horizontal guides span a width; vertical ones are the same picture turned.
QImage guide(bool vertical)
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

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <data/pic folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = save(crossLine(), dir, "cross.bmp");
    ok = save(guide(false), dir, "hline.jpg", 92) && ok;
    ok = save(guide(true), dir, "vline.jpg", 92) && ok;
    return ok ? 0 : 1;
}
