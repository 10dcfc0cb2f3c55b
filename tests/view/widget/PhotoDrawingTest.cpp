// What the view draws of its photo, where, and how it scrolls and zooms.
#include "ViewFixture.h"

#include "view/geometry/Zoom.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// Every viewport pixel shows the photo pixel photoPixelAt names, or the background off the photo.
int CountMisdrawn(const TImgView32& view, const QImage& photo, const QImage& shot, QRgb background)
{
    int wrong = 0;
    // Inside this rectangle the expected pixel is the photo pixel that photoPixelAt gives. Outside
    // it, the background is expected. For a null photo the test expects no point inside, so every
    // pixel is compared with the background.
    const QRect drawn = view.photoRect();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint p(x, y);
            const QRgb want = drawn.contains(p) ? photo.pixel(view.photoPixelAt(p)) : background;
            if (shot.pixel(p) != want)
                ++wrong;
        }
    }
    return wrong;
}

// The photo point at the middle of the viewport, as the zoom keeps it.
QPointF MiddlePhotoPoint(const TImgView32& view)
{
    // Halving as doubles keeps the half pixel of an odd viewport size.
    const QSize vp = view.viewportRect().size();
    return view.viewToPhoto(QPointF(vp.width() / 2.0, vp.height() / 2.0));
}

}  // namespace

using ViewPhotoDrawing = ViewFixture;

// In the 491 x 418 viewport the offsets are half the free space, rounded down: (491 − 100) / 2 =
// 195.5 gives 195. Fitted sizes round to the nearest pixel: 200 × 491/300 ≈ 327.3 gives 327, and
// 1000 × 491/3000 ≈ 163.7 gives 164, centred at (418 − 164) / 2 = 127.
TEST_F(ViewPhotoDrawing, NearestNeighbourAtEveryScaleCentredOnTheBackground)
{
    // clang-format off
    const struct {
        const char* what;
        QSize photo;
        TImgView32::ScaleMode mode;
        float scale;
        QRect drawn;  // empty: larger than the view, only the pixels are checked
    } cases[] = {
        {"actual pixels", {100, 80}, TImgView32::smScale, 1.0f, {195, 169, 100, 80}},
        {"scale 2", {100, 80}, TImgView32::smScale, 2.0f, {145, 129, 200, 160}},
        {"scale 3.5", {100, 80}, TImgView32::smScale, 3.5f, {70, 69, 350, 280}},
        {"scale 0.5", {100, 80}, TImgView32::smScale, 0.5f, {220, 189, 50, 40}},
        {"fitted", {300, 200}, TImgView32::smResize, 1.0f, {0, 45, 491, 327}},
        {"larger than the view", {300, 200}, TImgView32::smScale, 3.0f, {}},
        {"fitted, reduced", {3000, 1000}, TImgView32::smResize, 1.0f, {0, 127, 491, 164}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case loads a fresh photo, sets the mode and then sets the scale.
        const QImage photo = CodedPhoto(c.photo.width(), c.photo.height());
        m_view->setBitmap(photo);
        m_view->setScaleMode(c.mode);
        m_view->setScale(c.scale);
        // An empty expected rectangle skips the rectangle check, for photos larger than the view.
        if (!c.drawn.isEmpty()) {
            EXPECT_EQ(m_view->photoRect(), c.drawn) << c.what;
        }
        EXPECT_EQ(CountMisdrawn(*m_view, photo, shot(), silver()), 0) << c.what;
    }
}

TEST_F(ViewPhotoDrawing, EachPhotoPixelTakesTwoByTwoAtScaleTwo)
{
    const QImage photo = CodedPhoto(100, 80);
    m_view->setBitmap(photo);
    m_view->setScale(2.0f);
    const QImage s = shot();
    // At (145, 129) each photo pixel covers two by two. 344 = 145 + 2 × 99 + 1 is the last view
    // pixel of photo column 99, and 345 is the first pixel past the photo.
    EXPECT_EQ(s.pixel(145, 129), photo.pixel(0, 0));
    EXPECT_EQ(s.pixel(146, 130), photo.pixel(0, 0));
    EXPECT_EQ(s.pixel(147, 129), photo.pixel(1, 0));
    EXPECT_EQ(s.pixel(344, 288), photo.pixel(99, 79));
    EXPECT_EQ(s.pixel(144, 129), silver());
    EXPECT_EQ(s.pixel(345, 288), silver());
}

TEST_F(ViewPhotoDrawing, TheBitmapIsHeldNotCopied)
{
    const QImage photo = CodedPhoto(64, 48);
    m_view->setBitmap(photo);
    // Equal data pointers show the view shares the image's data and made no deep copy.
    EXPECT_EQ(m_view->bitmap().constBits(), photo.constBits());
    EXPECT_FALSE(m_view->isEmpty());

    // An ARGB photo with a transparent pixel comes back as RGB32 with alpha 255.
    QImage argb = CodedPhoto(4, 4).convertToFormat(QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(10, 20, 30, 0));
    m_view->setBitmap(argb);
    EXPECT_EQ(m_view->bitmap().format(), QImage::Format_RGB32);
    EXPECT_EQ(qAlpha(m_view->bitmap().pixel(0, 0)), 255);  // drawn opaque

    // A null image leaves the view empty and draws only the background.
    m_view->setBitmap(QImage());
    EXPECT_TRUE(m_view->isEmpty());
    EXPECT_EQ(CountMisdrawn(*m_view, QImage(), shot(), silver()), 0);
}

TEST_F(ViewPhotoDrawing, BothScrollBarsAppearTogether)
{
    // clang-format off
    const struct { QSize photo; bool bars; } cases[] = {
        {{100, 80}, false}, {{491, 418}, false}, {{600, 300}, true}, {{300, 500}, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // 600 x 300 is wider but not taller than the view, yet both bars show. viewportRect always
        // follows the viewport as the bars shrink it.
        m_view->setBitmap(CodedPhoto(c.photo.width(), c.photo.height()));
        m_view->setScaleMode(TImgView32::smScale);
        EXPECT_EQ(m_view->horizontalScrollBar()->isVisible(), c.bars) << c.photo.width();
        EXPECT_EQ(m_view->verticalScrollBar()->isVisible(), c.bars) << c.photo.width();
        EXPECT_EQ(m_view->viewportRect(), m_view->viewport()->rect()) << c.photo.width();
    }
    m_view->setScaleMode(TImgView32::smResize);  // fit never needs them
    EXPECT_FALSE(m_view->horizontalScrollBar()->isVisible());
    EXPECT_EQ(m_view->viewportRect(), QRect(0, 0, 491, 418));
}

TEST_F(ViewPhotoDrawing, TheWizardViewNeverShowsBarsButPans)
{
    // A narrow view with no bars, where panning is the only way to move.
    makeView({233, 241});
    m_view->setScrollBarPolicy(viewgeo::ScrollBarPolicy::Never);
    m_view->setBitmap(CodedPhoto(600, 300));
    m_view->setScaleMode(TImgView32::smScale);
    EXPECT_FALSE(m_view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(m_view->verticalScrollBar()->isVisible());
    m_view->scrollBy(100000, 100000);
    // The scroll stops at the photo size minus the full viewport, since no bars take space.
    EXPECT_EQ(m_view->scrollPosition(), QPoint(600 - 233, 300 - 241));
}

TEST_F(ViewPhotoDrawing, ScrollByStopsAtTheEdgesAndRepaintsAtOnce)
{
    const QImage photo = CodedPhoto(1000, 900);
    m_view->setBitmap(photo);
    const QSize vp = m_view->viewportRect().size();
    // The + 1 rounds half a pixel up when the spare width or height is odd.
    const QPoint centred((1000 - vp.width() + 1) / 2, (900 - vp.height() + 1) / 2);
    EXPECT_EQ(m_view->scrollPosition(), centred);  // a new photo shows its middle
    QApplication::processEvents();
    PaintCounter paints(m_view->viewport());

    m_view->scrollBy(-37, 11);
    EXPECT_EQ(m_view->scrollPosition(), centred + QPoint(-37, 11));
    // No event loop ran, so this single paint shows that scrollBy repaints synchronously.
    EXPECT_EQ(paints.count, 1);  // no event loop ran: the repaint was synchronous
    m_view->scrollBy(-5000, -5000);
    EXPECT_EQ(m_view->scrollPosition(), QPoint(0, 0));
    EXPECT_EQ(paints.count, 2);
    // At the edge no movement happens, so no paint is made.
    m_view->scrollBy(-1, -1);  // already at the edge: nothing to do
    EXPECT_EQ(paints.count, 2);
    // A huge delta is still clamped to the far edge, and the scroll bar follows.
    m_view->scrollBy(1 << 30, 1 << 30);
    EXPECT_EQ(m_view->scrollPosition(), QPoint(1000 - vp.width(), 900 - vp.height()));
    EXPECT_EQ(m_view->horizontalScrollBar()->value(), 1000 - vp.width());
    EXPECT_EQ(CountMisdrawn(*m_view, photo, shot(), silver()), 0);

    // The user drags a scroll bar.
    m_view->horizontalScrollBar()->setValue(10);
    EXPECT_EQ(m_view->scrollPosition().x(), 10);
    EXPECT_EQ(m_view->photoRect().left(), -10);

    // Another photo of the same size (a paste) keeps the place; the whole view is repainted.
    m_view->setBitmap(CodedPhoto(1000, 900));
    EXPECT_EQ(m_view->scrollPosition().x(), 10);
}

TEST_F(ViewPhotoDrawing, PanningAPhotoThatFitsMovesNothing)
{
    m_view->setBitmap(CodedPhoto(300, 200));
    m_view->setScaleMode(TImgView32::smResize);
    PaintCounter paints(m_view->viewport());
    // In fit mode the photo fits, so the scroll stays at 0 and nothing is painted.
    m_view->scrollBy(40, -25);
    EXPECT_EQ(m_view->scrollPosition(), QPoint(0, 0));
    EXPECT_EQ(m_view->photoRect(), QRect(0, 45, 491, 327));
    EXPECT_EQ(paints.count, 0);
}

TEST_F(ViewPhotoDrawing, SetScaleHasAFloorAndIgnoresTheCurrentValue)
{
    m_view->setBitmap(CodedPhoto(3000, 2000));
    // A zero or negative scale is stored as the floor. At the floor, 3000 x 2000 is drawn 3 x 2.
    m_view->setScale(0.0f);
    EXPECT_EQ(m_view->scale(), viewgeo::MinViewScale);
    EXPECT_EQ(m_view->photoRect().size(), QSize(3, 2));  // a dot
    m_view->setScale(-4.0f);
    EXPECT_EQ(m_view->scale(), viewgeo::MinViewScale);
    // Zooming in from the floor gives the same float as ZoomTest expects.
    m_view->setScale(viewgeo::ZoomInScale(m_view->scale()));
    EXPECT_EQ(m_view->scale(), 0x1.9ba5e4p-3f);

    QApplication::processEvents();
    PaintCounter paints(m_view->viewport());
    // Setting the value already in force paints nothing. The processEvents calls around it flush
    // pending paints and then any new ones.
    m_view->setScale(m_view->scale());
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
}

TEST_F(ViewPhotoDrawing, InFitModeTheScaleIsOnlyStored)
{
    m_view->setBitmap(CodedPhoto(300, 200));
    m_view->setScaleMode(TImgView32::smResize);
    QApplication::processEvents();
    PaintCounter paints(m_view->viewport());
    // In fit mode the scale is only stored: no repaint, and the fitted rectangle is unchanged.
    m_view->setScale(1.331f);
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(m_view->photoRect(), QRect(0, 45, 491, 327));
    m_view->setScaleMode(TImgView32::smScale);
    // From the stored 1.331, zooming in gives about 1.531: 300 × 1.531 = 459.3 and 200 × 1.531 =
    // 306.2, both rounded down.
    m_view->setScale(viewgeo::ZoomInScale(m_view->scale()));
    EXPECT_EQ(m_view->photoRect().size(), QSize(459, 306));  // 300 x 1.531, 200 x 1.531
}

TEST_F(ViewPhotoDrawing, ZoomKeepsThePhotoPointAtTheMiddle)
{
    m_view->setBitmap(CodedPhoto(1000, 1000));
    // Scrolling off-centre first makes keeping the middle point a real check.
    m_view->scrollBy(120, 75);
    QPointF before = MiddlePhotoPoint(*m_view);
    for (float scale : {2.0f, 3.3f, 0.9f, 1.7f}) {
        m_view->setScale(scale);
        const QPointF after = MiddlePhotoPoint(*m_view);
        // The scroll position is whole view pixels: half a view pixel of rounding.
        const double tolerance = 0.5 / static_cast<double>(scale) + 1e-9;
        EXPECT_NEAR(after.x(), before.x(), tolerance) << scale;
        EXPECT_NEAR(after.y(), before.y(), tolerance) << scale;
        // Each scale is compared with the one before it, so the tolerance holds for every step.
        before = after;
    }
    // At 0.3 the photo is 300 x 300 and fits, so it is centred with the free space halved and
    // rounded down.
    m_view->setScale(0.3f);  // the whole photo fits: it is centred
    const QSize vp = m_view->viewportRect().size();
    EXPECT_EQ(m_view->photoRect(), QRect((vp.width() - 300) / 2, (vp.height() - 300) / 2, 300, 300));
}

TEST_F(ViewPhotoDrawing, SettingTheScaleModeRecentres)
{
    m_view->setBitmap(CodedPhoto(1000, 1000));
    const QPoint centred = m_view->scrollPosition();
    m_view->scrollBy(-200, 150);
    ASSERT_NE(m_view->scrollPosition(), centred);
    // Setting the mode already in force still returns the scroll to the centre.
    m_view->setScaleMode(TImgView32::smScale);  // the mode in force
    EXPECT_EQ(m_view->scrollPosition(), centred);
}
