// Layers: drawing order and blending, the two flags, hit-testing, removal, partial repaints.
#include "ViewFixture.h"

#include "view/widget/PictureLayer.h"

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>

#include <cstdlib>

namespace {

constexpr QRgb Red = 0xffff0000;
constexpr QRgb Blue = 0xff0000ff;

bool Near(QRgb a, QRgb b, int tolerance = 1)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace

// A white 100 x 80 photo at scale 2, drawn at (145, 129): photo point (x, y) is view
// (145 + 2x, 129 + 2y). Red covers photo (10, 10)-(30, 30), blue (20, 20)-(40, 40).
class ViewLayers : public ViewFixture
{
protected:
    // The base setup builds the view before the bitmap and scale are set. Red is created before
    // blue, so red takes index 0 and lies under blue wherever the two meet.
    void SetUp() override
    {
        ViewFixture::SetUp();
        QImage white(100, 80, QImage::Format_RGB32);
        white.fill(Qt::white);
        m_view->setBitmap(white);
        m_view->setScale(2.0f);
        m_red = picture(Red, {10.0f, 10.0f, 30.0f, 30.0f});
        m_blue = picture(Blue, {20.0f, 20.0f, 40.0f, 40.0f});
    }

    // Each layer is built with the view as its parent and joins on top of the ones already there,
    // as the index checks show. Its 8 x 8 one-colour picture is stretched over the location, which
    // is given in photo coordinates.
    PictureLayer* picture(QRgb colour, viewgeo::FloatRect location)
    {
        auto* layer = new PictureLayer(m_view);
        layer->setPicture(SolidPicture(8, 8, QColor::fromRgb(colour)));
        layer->setLocation(location);
        return layer;
    }

    // View points worked through the class mapping: RedOnly is photo (12.5, 13), inside red only.
    // Overlap is (22.5, 23), inside both squares. BlueOnly is (37.5, 38), inside blue only.
    // PhotoOnly is (77.5, 60.5), on the white photo outside both.
    static constexpr QPoint RedOnly{170, 155};
    static constexpr QPoint Overlap{190, 175};
    static constexpr QPoint BlueOnly{220, 205};
    static constexpr QPoint PhotoOnly{300, 250};

    PictureLayer* m_red = nullptr;
    PictureLayer* m_blue = nullptr;
};

TEST_F(ViewLayers, LaterLayersLieOnTopAndBringToFrontReorders)
{
    EXPECT_EQ(m_view->layerCount(), 2);
    EXPECT_EQ(m_red->index(), 0);
    QImage s = shot();
    EXPECT_EQ(s.pixel(RedOnly), Red);
    EXPECT_EQ(s.pixel(Overlap), Blue);
    EXPECT_EQ(s.pixel(BlueOnly), Blue);
    EXPECT_EQ(s.pixel(PhotoOnly), 0xffffffff);

    // Red moves from index 0 to the last index, 1, so it is now drawn over blue at Overlap.
    m_red->bringToFront();
    EXPECT_EQ(m_red->index(), 1);
    EXPECT_EQ(shot().pixel(Overlap), Red);

    // Hiding the top layer shows blue beneath it in the overlap, and the white photo where only
    // red was.
    m_red->setVisible(false);
    EXPECT_EQ(shot().pixel(Overlap), Blue);
    EXPECT_EQ(shot().pixel(RedOnly), 0xffffffff);
}

TEST_F(ViewLayers, MasterOpacityMultipliesThePicturesOwnAlpha)
{
    // At 70 of 255, blue over white gives 255 × (1 − 70/255) = 185 in red and green, with blue
    // kept at 255. Over the red layer, red keeps 185, green is 0 and blue is 255 × 70/255 = 70.
    m_blue->setMasterOpacity(70);
    QImage s = shot();
    EXPECT_TRUE(Near(s.pixel(BlueOnly), qRgb(185, 185, 255))) << std::hex << s.pixel(BlueOnly);
    EXPECT_TRUE(Near(s.pixel(Overlap), qRgb(185, 0, 70))) << std::hex << s.pixel(Overlap);

    // Half-transparent pixels at half master opacity: a quarter of the colour.
    m_blue->setPicture(SolidPicture(8, 8, QColor(0, 0, 255, 128)));
    // A pixel alpha of 128 times a master opacity of 128/255 covers about 64/255, so red and green
    // come to about 255 − 64 = 191. The tolerance of 2 allows for rounding twice.
    m_blue->setMasterOpacity(128);
    EXPECT_TRUE(Near(shot().pixel(BlueOnly), qRgb(191, 191, 255), 2)) << std::hex << shot().pixel(BlueOnly);

    m_blue->setMasterOpacity(0);
    EXPECT_EQ(shot().pixel(BlueOnly), 0xffffffff);
    // An opacity out of range is read back as 255.
    m_blue->setMasterOpacity(999);
    EXPECT_EQ(m_blue->masterOpacity(), 255);
}

TEST_F(ViewLayers, PicturesAreStretchedNearestNeighbour)
{
    // Two picture pixels are stretched over red's 40 view pixels, 165..205, so each covers about
    // 20. The checks at 184 and 186 sit either side of the boundary, and each expects a pure
    // colour with no blend.
    QImage twoColours(2, 1, QImage::Format_ARGB32);
    twoColours.setPixel(0, 0, Red);
    twoColours.setPixel(1, 0, Blue);
    m_red->setPicture(twoColours);
    const QImage s = shot();  // red spans view x 165..205
    EXPECT_EQ(s.pixel(166, 160), Red);
    EXPECT_EQ(s.pixel(184, 160), Red);
    EXPECT_EQ(s.pixel(186, 160), Blue);
    EXPECT_EQ(s.pixel(204, 160), Blue);
}

TEST_F(ViewLayers, ViewSpaceLayersIgnoreZoomAndScrolling)
{
    // After the switch to view space, the location is in view pixels, so this is a one-pixel line
    // along the top row.
    m_red->setSpace(viewgeo::LayerSpace::View);
    m_red->setLocation({0.0f, 0.0f, 491.0f, 1.0f});  // a line along the top, like the cross lines
    for (float scale : {2.0f, 5.0f}) {
        m_view->setScale(scale);
        // Each pass zooms and scrolls. Row 0 stays red and row 1 stays free of red, so neither the
        // zoom nor the scroll moves or thickens the line.
        m_view->scrollBy(33, 33);
        const QImage s = shot();
        EXPECT_EQ(s.pixel(10, 0), Red) << scale;
        EXPECT_EQ(s.pixel(300, 0), Red) << scale;
        EXPECT_NE(s.pixel(10, 1), Red) << scale;
    }
    // Photo-space layers follow: at scale 5 the blue square starts at photo (20, 20).
    EXPECT_EQ(shot().pixel(m_view->photoToView(QPointF(21.0, 21.0)).toPoint()), Blue);
}

TEST_F(ViewLayers, PressesGoToTheTopmostLayerThatTakesThem)
{
    // clang-format off
    const struct {
        const char* what;
        bool redTakes, blueTakes, blueDrawn;
        QPoint at;
        int winner;  // 0 none, 1 red, 2 blue
    } cases[] = {
        {"overlap: the top layer", true, true, true, Overlap, 2},
        {"top layer takes no presses", true, false, true, Overlap, 1},
        {"undrawn top layer still takes presses", true, true, false, Overlap, 2},
        {"none takes presses", false, false, true, Overlap, 0},
        {"only the lower layer there", true, true, true, RedOnly, 1},
        {"no layer there", true, true, true, PhotoOnly, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The fixture's two layers are shared by every case, so each case sets all three flags
        // again.
        m_red->setTakesPresses(c.redTakes);
        m_blue->setTakesPresses(c.blueTakes);
        m_blue->setVisible(c.blueDrawn);
        // Indexed by the case's winner code.
        ViewLayer* const expected[] = {nullptr, m_red, m_blue};
        // The spies are made inside the loop, so their sizes count only this case's press and
        // release.
        QSignalSpy downs(m_view, &TImgView32::mouseDown);
        QSignalSpy layerDowns(m_view, &TImgView32::layerMouseDown);
        QSignalSpy blueOwn(m_blue, &ViewLayer::mouseDown);
        QSignalSpy ups(m_view, &TImgView32::mouseUp);
        press(c.at, Qt::RightButton, Qt::ShiftModifier);
        release(c.at, Qt::RightButton);
        ASSERT_EQ(downs.size(), 1) << c.what;
        // Arguments 0 to 3 of mouseDown are the button, the modifiers, x and y. Argument 4 is the
        // layer that took the press, or null when none did.
        EXPECT_EQ(downs[0][4].value<ViewLayer*>(), expected[c.winner]) << c.what;
        EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::RightButton) << c.what;
        EXPECT_EQ(downs[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier) << c.what;
        EXPECT_EQ(QPoint(downs[0][2].toInt(), downs[0][3].toInt()), c.at) << c.what;
        // layerMouseDown fires only when some layer won. Blue's own mouseDown fires only when blue
        // won.
        EXPECT_EQ(layerDowns.size(), c.winner == 0 ? 0 : 1) << c.what;
        if (!layerDowns.isEmpty()) {
            EXPECT_EQ(layerDowns[0][0].value<ViewLayer*>(), expected[c.winner]) << c.what;
        }
        EXPECT_EQ(blueOwn.size(), c.winner == 2 ? 1 : 0) << c.what;
        ASSERT_EQ(ups.size(), 1) << c.what;
        // The release names the same layer as the press.
        EXPECT_EQ(ups[0][4].value<ViewLayer*>(), expected[c.winner]) << c.what;
    }
}

TEST_F(ViewLayers, DestroyedLayersLeaveTheListWithNotice)
{
    // A QPointer becomes null when its object is destroyed. It proves that deleteLayer frees the
    // layer and does not merely detach it.
    const QPointer<PictureLayer> watched(m_blue);
    QSignalSpy removed(m_view, &TImgView32::layerRemoved);
    m_view->deleteLayer(m_blue);
    EXPECT_TRUE(watched.isNull());
    ASSERT_EQ(removed.size(), 1);
    // Only the pointer value is compared. The object itself is gone.
    EXPECT_EQ(removed[0][0].value<ViewLayer*>(), static_cast<ViewLayer*>(m_blue));
    EXPECT_EQ(m_view->layerCount(), 1);
    // Hit-testing now finds red where blue used to cover it.
    EXPECT_EQ(m_view->pressTargetAt(Overlap), m_red);
    EXPECT_EQ(shot().pixel(BlueOnly), 0xffffffff);

    // Deleting the layers with a positive tag keeps the others, as the measurement reset does.
    m_red->setTag(-1);
    picture(Red, {0.0f, 0.0f, 1.0f, 1.0f})->setTag(3);
    picture(Red, {0.0f, 0.0f, 1.0f, 1.0f})->setTag(7);
    // The loop walks a copy of the list, because each delete takes the layer out of the view's own
    // list.
    for (ViewLayer* layer : QList<ViewLayer*>(m_view->layers())) {
        if (layer->tag() > 0)
            delete layer;
    }
    ASSERT_EQ(m_view->layerCount(), 1);
    EXPECT_EQ(m_view->layer(0), m_red);
}

TEST_F(ViewLayers, AViewOwnsItsLayersAndDeletesOnlyThose)
{
    // The layer is a QObject child of the view, and view() names the same view.
    EXPECT_EQ(m_red->parent(), m_view);
    EXPECT_EQ(m_red->view(), m_view);

    auto* other = new TImgView32(m_window.get());
    const QPointer<PictureLayer> stranger(new PictureLayer(other));
    // A layer of another view is neither deleted nor counted here.
    m_view->deleteLayer(stranger);
    EXPECT_FALSE(stranger.isNull());
    EXPECT_EQ(m_view->layerCount(), 2);

    // The view's end takes its layers along, without layerRemoved.
    QSignalSpy removed(other, &TImgView32::layerRemoved);
    // Deleting the view destroys its child layers through QObject ownership, and no layerRemoved
    // is sent.
    delete other;
    EXPECT_TRUE(stranger.isNull());
    EXPECT_EQ(removed.size(), 0);
}

TEST_F(ViewLayers, AMoveRepaintsOnlyTheOldAndNewPlaces)
{
    // Paints still pending are flushed first, so the counter sees only the move's repaint.
    QApplication::processEvents();
    PaintCounter paints(m_view->viewport());
    const QRect before = m_red->viewArea();
    m_red->setLocation({50.0f, 10.0f, 60.0f, 20.0f});
    const QRect after = m_red->viewArea();
    QApplication::processEvents();
    EXPECT_GE(paints.count, 1);
    // Everything painted lies within the old and new areas together. (5, 5) is far from both and
    // stays unpainted.
    EXPECT_TRUE(QRegion(before.united(after)).contains(paints.painted.boundingRect()));
    EXPECT_FALSE(paints.painted.contains(QPoint(5, 5)));
    // Photo (55, 15) lies inside the new location. RedOnly, in the old place, is white again.
    EXPECT_EQ(shot().pixel(m_view->photoToView(QPointF(55.0, 15.0)).toPoint()), Red);
    EXPECT_EQ(shot().pixel(RedOnly), 0xffffffff);
}

// A repaint of a region in parts (a hole where the loupe lies; more parts than are clipped one by
// one) draws the layers as a full repaint does, inside the region, and nothing outside it.
TEST_F(ViewLayers, PartialRepaintsInSeveralPartsDrawTheLayersAsAFullOne)
{
    // Half opacity makes the overlap a blend, so a part drawn without the layer underneath would
    // differ from the full shot.
    m_blue->setMasterOpacity(128);
    const QImage full = shot();
    const QRect around(150, 140, 120, 90);  // both layers and the photo around them
    QRegion grid;
    // i % 3 staggers the rows of the twelve narrow rectangles so they cannot merge into a few
    // bands.
    for (int i = 0; i < 12; ++i)
        grid += QRect(150 + i * 10, 140 + (i % 3) * 30, 6, 25);
    // The first region is a rectangle with a 30 x 30 hole over the overlap, which splits it into
    // several parts.
    for (const QRegion& region : {QRegion(around).subtracted(QRect(185, 170, 30, 30)), grid}) {
        // The black fill marks every pixel that render() leaves untouched.
        QImage part(full.size(), QImage::Format_RGB32);
        part.fill(Qt::black);
        // render() puts the region's bounding rectangle at the offset given.
        m_view->viewport()->render(&part, region.boundingRect().topLeft(), region, QWidget::DrawWindowBackground);
        // wrong counts pixels inside the region that differ from the full shot. outside counts
        // pixels outside it that are not black.
        int wrong = 0, outside = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                if (region.contains(QPoint(x, y)))
                    wrong += part.pixel(x, y) != full.pixel(x, y);
                else
                    outside += part.pixel(x, y) != qRgb(0, 0, 0);
            }
        EXPECT_EQ(wrong, 0) << region.rectCount() << " parts";
        EXPECT_EQ(outside, 0) << region.rectCount() << " parts";
    }
}
