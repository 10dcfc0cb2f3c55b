// The resize frame driven with the mouse: moves, resizes, the hook, the minimum, detaching.
#include "ViewFixture.h"

#include "view/widget/PictureLayer.h"
#include "view/widget/ResizeFrame.h"

#include <QSignalSpy>

#include <vector>

using viewgeo::DragState;

namespace {

// Compares each edge with exact equality. The expected values are whole numbers or halves, which
// floats hold exactly. `what` names the failing case in the output.
void ExpectLocation(const viewgeo::FloatRect& got, const viewgeo::FloatRect& want, const char* what)
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

}  // namespace

// A 100 x 80 photo at zoom 2.0 drawn at (145, 129); the marker covers photo (10, 10)-(30, 20),
// shown on view pixels (165, 149)-(204, 168): left grip x 165, right grip x 204, middle row 158.
class ViewResizeFrame : public ViewFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp makes the view at the design size before anything is placed on it.
        ViewFixture::SetUp();
        m_view->setBitmap(CodedPhoto(100, 80));
        // At zoom 2 each photo pixel spans two view pixels, which is why screen moves in these
        // tests are halved.
        m_view->setScale(2.0f);
        // The marker lies in photo coordinates, so its view position follows from the bitmap and
        // zoom set just above.
        m_marker = new PictureLayer(m_view);
        m_marker->setPicture(SolidPicture(20, 10, Qt::red));
        m_marker->setLocation(Start);
        m_frame = new ResizeFrame(m_view);
        // Once attached, the frame takes over mouse handling for the marker, as the tests below
        // show.
        m_frame->attach(m_marker);
    }

    // The marker's location in photo pixels; several tests reset to it or compare with it.
    static constexpr viewgeo::FloatRect Start{10.0f, 10.0f, 30.0f, 20.0f};
    // The last shown pixel column (205 − 1) on the middle row is the right-hand grip.
    static constexpr QPoint RightGrip{204, 158};
    static constexpr QPoint LeftGrip{165, 158};
    // A point well inside the marker and away from every edge, so a press there moves rather than
    // resizes.
    static constexpr QPoint Inside{180, 160};

    PictureLayer* m_marker = nullptr;
    ResizeFrame* m_frame = nullptr;
};

TEST_F(ViewResizeFrame, DragsAreInPhotoPixels)
{
    // clang-format off
    const struct {
        const char* what;
        QPoint from;
        QPoint by;
        viewgeo::FloatRect expected;
    } cases[] = {
        {"right side, 10 screen pixels at zoom 2: 5 photo pixels", RightGrip, {10, 0}, {10.0f, 10.0f, 35.0f, 20.0f}},
        {"left side out", LeftGrip, {-7, 3}, {6.5f, 10.0f, 30.0f, 20.0f}},
        {"move", Inside, {10, 6}, {15.0f, 13.0f, 35.0f, 23.0f}},
        {"bottom-right corner", {204, 168}, {4, 8}, {10.0f, 10.0f, 32.0f, 24.0f}},
        {"top side", {184, 149}, {0, -4}, {10.0f, 8.0f, 30.0f, 20.0f}},
        {"left side past the right: 1 photo pixel, no narrower", LeftGrip, {200, 0}, {29.0f, 10.0f, 30.0f, 20.0f}},
    };
    // clang-format on
    for (const auto& c : cases) {
        // All cases share one marker, so each case starts again from Start.
        m_marker->setLocation(Start);
        // A fresh spy per case makes `ups` count only this case's release.
        QSignalSpy ups(m_view, &TImgView32::mouseUp);
        drag(c.from, c.from + c.by);
        ExpectLocation(m_marker->location(), c.expected, c.what);
        ASSERT_EQ(ups.size(), 1) << c.what;  // the release is reported although the frame had the drag
        // Argument 4 of mouseUp is the layer that handled the event.
        EXPECT_EQ(ups[0][4].value<ViewLayer*>(), static_cast<ViewLayer*>(m_frame)) << c.what;
    }
}

TEST_F(ViewResizeFrame, TheHookSeesEachStepAndMayChangeIt)
{
    struct Call
    {
        viewgeo::FloatRect start;
        viewgeo::FloatRect proposed;
        DragState state;
        Qt::KeyboardModifiers mods;
    };
    std::vector<Call> calls;
    // The handler is called once per move with the drag's start rectangle and the rectangle it
    // proposes, which it may overwrite.
    m_frame->setResizingHandler([&](ResizeFrame* sender, const viewgeo::FloatRect& start, viewgeo::FloatRect& proposed,
                                    DragState state, Qt::KeyboardModifiers mods) {
        EXPECT_EQ(sender, m_frame);
        calls.push_back({start, proposed, state, mods});
        // With Ctrl, the right side moves by as much as the left one, the other way.
        if (mods.testFlag(Qt::ControlModifier) && state == DragState::Left)
            proposed.right = start.right + (start.left - proposed.left);
    });
    press(LeftGrip, Qt::LeftButton, Qt::ControlModifier);
    move(LeftGrip + QPoint(-4, 0), Qt::LeftButton, Qt::ControlModifier);
    move(LeftGrip + QPoint(-10, 0), Qt::LeftButton, Qt::ControlModifier);
    release(LeftGrip + QPoint(-10, 0), Qt::LeftButton, Qt::ControlModifier);

    // One call per move and none for the press or the release. The second move, −10 view pixels,
    // becomes −5 photo pixels.
    ASSERT_EQ(calls.size(), 2u);
    // `start` stays the rectangle from before the drag, not the one after the first step.
    ExpectLocation(calls[1].start, Start, "the start of the drag");
    ExpectLocation(calls[1].proposed, {5.0f, 10.0f, 30.0f, 20.0f}, "the plain proposal");
    EXPECT_EQ(calls[1].state, DragState::Left);
    EXPECT_EQ(calls[1].mods, Qt::ControlModifier);
    // With Ctrl the right side moved the other way; the height of 10 stayed.
    ExpectLocation(m_marker->location(), {5.0f, 10.0f, 35.0f, 20.0f}, "symmetric");
}

TEST_F(ViewResizeFrame, AStepTheHookCancelsChangesNothing)
{
    m_frame->setResizingHandler([](ResizeFrame*, const viewgeo::FloatRect&, viewgeo::FloatRect& proposed, DragState,
                                   Qt::KeyboardModifiers) { proposed = Start; });
    QSignalSpy changes(m_marker, &PositionedLayer::locationChanged);
    drag(Inside, Inside + QPoint(20, 20));
    ExpectLocation(m_marker->location(), Start, "kept");
    // Because the location never changes, locationChanged is never emitted.
    EXPECT_EQ(changes.size(), 0);
}

TEST_F(ViewResizeFrame, CursorShowsTheGripDirection)
{
    // clang-format off
    const struct { QPoint at; Qt::CursorShape cursor; } cases[] = {
        {RightGrip, Qt::SizeHorCursor}, {LeftGrip, Qt::SizeHorCursor}, {{184, 149}, Qt::SizeVerCursor},
        {{204, 168}, Qt::SizeFDiagCursor}, {{165, 149}, Qt::SizeFDiagCursor},
        {{204, 149}, Qt::SizeBDiagCursor}, {{165, 168}, Qt::SizeBDiagCursor},
        {Inside, Qt::ArrowCursor}, {{300, 300}, Qt::ArrowCursor},
    };
    // clang-format on
    for (const auto& c : cases) {
        move(c.at);
        // Corners use the diagonal shapes: top-left and bottom-right get FDiag, top-right and
        // bottom-left get BDiag.
        EXPECT_EQ(m_view->viewport()->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    // During a drag the cursor keeps the grip's direction.
    press(RightGrip);
    // The pointer has left the grip, yet the captured grip's cursor remains.
    move(Inside, Qt::LeftButton);
    EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::SizeHorCursor);
    release(Inside);
}

TEST_F(ViewResizeFrame, TakesPressesWhileEnabledEvenWhenHidden)
{
    QSignalSpy downs(m_view, &TImgView32::mouseDown);
    QSignalSpy markerPresses(m_view, &TImgView32::layerMouseDown);
    // Hiding affects only drawing; whether presses are taken is controlled separately by
    // setTakesPresses.
    m_frame->setVisible(false);
    press(Inside);
    release(Inside);
    EXPECT_EQ(downs.last()[4].value<ViewLayer*>(), static_cast<ViewLayer*>(m_frame));
    // The frame took the press, so the marker never saw it.
    EXPECT_EQ(markerPresses.size(), 0);

    // With presses passed on, the marker underneath receives them and is reported as the pressed
    // layer.
    m_frame->setTakesPresses(false);
    press(Inside);
    release(Inside);
    EXPECT_EQ(downs.last()[4].value<ViewLayer*>(), static_cast<ViewLayer*>(m_marker));
    ASSERT_EQ(markerPresses.size(), 1);
    EXPECT_EQ(markerPresses[0][0].value<ViewLayer*>(), static_cast<ViewLayer*>(m_marker));
}

TEST_F(ViewResizeFrame, DetachesWhenItsLayerIsDestroyed)
{
    auto* other = new PictureLayer(m_view);
    other->setLocation(Start);
    // The frame is raised above `other`, so without detaching it would be the first to catch the
    // press.
    m_frame->bringToFront();
    delete m_marker;
    // Deleting the attached layer clears the frame's link to it.
    EXPECT_EQ(m_frame->attachedLayer(), nullptr);

    QSignalSpy downs(m_view, &TImgView32::mouseDown);
    drag(Inside, Inside + QPoint(10, 10));
    // The press went to the layer beneath: a detached frame has nothing to move.
    EXPECT_EQ(downs.last()[4].value<ViewLayer*>(), static_cast<ViewLayer*>(other));
    // A plain layer that receives a press does not move with the drag.
    ExpectLocation(other->location(), Start, "untouched");
}

TEST_F(ViewResizeFrame, DestroyingTheLayerDuringADragEndsIt)
{
    press(Inside);
    move(Inside + QPoint(2, 2), Qt::LeftButton);
    // The layer is gone in the middle of a drag; the later move and release must not touch it.
    delete m_marker;
    move(Inside + QPoint(8, 8), Qt::LeftButton);
    QSignalSpy ups(m_view, &TImgView32::mouseUp);
    release(Inside + QPoint(8, 8));
    EXPECT_EQ(ups.size(), 1);
    // The drag ends with the release even though its layer has vanished.
    EXPECT_EQ(m_frame->dragState(), DragState::None);
}

TEST_F(ViewResizeFrame, ViewSpaceLayersDragInViewPixels)
{
    // In view space the location is given in view pixels and ignores the zoom.
    m_marker->setSpace(viewgeo::LayerSpace::View);
    m_marker->setLocation({100.0f, 100.0f, 140.0f, 120.0f});
    // Column 139 is the right edge of 100..140, and the 10-pixel drag adds 10 unscaled: 140
    // becomes 150.
    drag({139, 110}, {149, 110});
    ExpectLocation(m_marker->location(), {100.0f, 100.0f, 150.0f, 120.0f}, "view pixels");
}
