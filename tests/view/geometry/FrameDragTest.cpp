// The resize frame's drag arithmetic and the Ctrl symmetric resize.
#include "view/geometry/FrameDrag.h"

#include <gtest/gtest.h>

#include <vector>

using namespace viewgeo;
using DS = DragState;

namespace {

void expectRect(const SegmentRect& got, const SegmentRect& want, const char* what)
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

constexpr SegmentRect Start{10.0f, 20.0f, 30.0f, 40.0f};

} // namespace

TEST(ViewFrameDrag, MovesTheGrippedSidesAndStopsAtTheMinimum)
{
    const struct {
        const char* what;
        DS state;
        PointF delta;
        SegmentRect expected;
    } cases[] = {
        {"move", DS::Move, {5.0, 6.0}, {15.0f, 26.0f, 35.0f, 46.0f}},
        {"move far, no limit", DS::Move, {-500.0, 0.0}, {-490.0f, 20.0f, -470.0f, 40.0f}},
        {"left in", DS::Left, {5.0, 99.0}, {15.0f, 20.0f, 30.0f, 40.0f}},
        {"left out", DS::Left, {-5.0, 0.0}, {5.0f, 20.0f, 30.0f, 40.0f}},
        {"left past the right side", DS::Left, {25.0, 0.0}, {29.0f, 20.0f, 30.0f, 40.0f}},
        {"right past the left side", DS::Right, {-25.0, 0.0}, {10.0f, 20.0f, 11.0f, 40.0f}},
        {"top past the bottom", DS::Top, {0.0, 30.0}, {10.0f, 39.0f, 30.0f, 40.0f}},
        {"bottom past the top", DS::Bottom, {0.0, -100.0}, {10.0f, 20.0f, 30.0f, 21.0f}},
        {"bottom, no maximum", DS::Bottom, {0.0, 1.0e6}, {10.0f, 20.0f, 30.0f, 1000040.0f}},
        {"top-left", DS::TopLeft, {5.0, 5.0}, {15.0f, 25.0f, 30.0f, 40.0f}},
        {"top-right", DS::TopRight, {5.0, 5.0}, {10.0f, 25.0f, 35.0f, 40.0f}},
        {"bottom-left", DS::BottomLeft, {5.0, 5.0}, {15.0f, 20.0f, 30.0f, 45.0f}},
        {"bottom-right past both", DS::BottomRight, {-100.0, -100.0}, {10.0f, 20.0f, 11.0f, 21.0f}},
        {"none", DS::None, {5.0, 5.0}, Start},
    };
    for (const auto& c : cases)
        expectRect(proposeFrameDrag(Start, c.state, c.delta, FrameLimits{}), c.expected, c.what);

    const FrameLimits wide{8.0f, 3.0f};
    expectRect(proposeFrameDrag(Start, DS::TopLeft, {100.0, 100.0}, wide),
               {22.0f, 37.0f, 30.0f, 40.0f}, "other limits");
}

// At zoom 2.0, 10 view pixels to the right on the right grip make the rectangle 5 photo pixels
// wider: the drag happens in photo units.
TEST(ViewFrameDrag, ViewPixelsBecomePhotoPixelsAtZoom)
{
    const ViewMapping m{{145, 200, 100, 2.0}, {129, 160, 80, 2.0}};
    const SegmentRect r = proposeFrameDrag(Start, DS::Right, m.layerDelta({10.0, 0.0}, LayerSpace::Photo),
                                           FrameLimits{});
    EXPECT_EQ(r.right - r.left, 25.0f);
}

TEST(ViewSymmetricResize, CtrlResizesAboutTheStartCentre)
{
    const struct {
        const char* what;
        SegmentRect start;
        DS state;
        PointF delta;  // of the plain drag that makes the proposal
        bool ctrl;
        SegmentRect expected;
    } cases[] = {
        {"left side: the right side moves the other way", Start, DS::Left, {-5.0, 0.0}, true,
         {5.0f, 20.0f, 35.0f, 40.0f}},
        {"flat marker: its height becomes 4", {10.0f, 20.0f, 30.0f, 22.0f}, DS::Left, {-5.0, 0.0}, true,
         {5.0f, 19.0f, 35.0f, 23.0f}},
        {"corner past the centre: 4 x 4 on the old centre", Start, DS::TopLeft, {50.0, 50.0}, true,
         {18.0f, 28.0f, 22.0f, 32.0f}},
        {"bottom-right out", Start, DS::BottomRight, {10.0, 10.0}, true, {0.0f, 10.0f, 40.0f, 50.0f}},
        {"top in", Start, DS::Top, {0.0, 4.0}, true, {10.0f, 24.0f, 30.0f, 36.0f}},
        {"without Ctrl the proposal stays", Start, DS::Left, {-5.0, 0.0}, false,
         {5.0f, 20.0f, 30.0f, 40.0f}},
        {"a move stays a move", Start, DS::Move, {3.0, 3.0}, true, {13.0f, 23.0f, 33.0f, 43.0f}},
    };
    for (const auto& c : cases) {
        const SegmentRect proposed = proposeFrameDrag(c.start, c.state, c.delta, FrameLimits{});
        expectRect(symmetricResize(c.start, proposed, c.state, c.ctrl), c.expected, c.what);
    }
}

TEST(ViewSameRect, ComparesAllEdges)
{
    EXPECT_TRUE(sameRect(Start, Start));
    for (int edge = 0; edge < 4; ++edge) {
        SegmentRect other = Start;
        float* edges[] = {&other.left, &other.top, &other.right, &other.bottom};
        *edges[edge] += 0.5f;
        EXPECT_FALSE(sameRect(Start, other)) << edge;
    }
}

// The hook sees the start, the proposal and the state before anything is applied; it may change
// the proposal, and a result equal to the current location applies nothing.
TEST(ViewFrameDragStep, TheHookMayChangeTheProposal)
{
    const SegmentRect current{12.0f, 20.0f, 30.0f, 40.0f};
    std::vector<DS> seen;
    const auto plain = [&](const SegmentRect& start, SegmentRect&, DS state) {
        expectRect(start, Start, "start");
        seen.push_back(state);
    };
    const auto next = frameDragStep(Start, current, DS::Left, {5.0, 0.0}, FrameLimits{}, plain);
    ASSERT_TRUE(next.has_value());
    expectRect(*next, {15.0f, 20.0f, 30.0f, 40.0f}, "applied as proposed");
    EXPECT_EQ(seen, std::vector<DS>{DS::Left});

    const auto ctrl = [](const SegmentRect& start, SegmentRect& proposed, DS state) {
        proposed = symmetricResize(start, proposed, state, true);
    };
    const auto symmetric = frameDragStep(Start, current, DS::Left, {-5.0, 0.0}, FrameLimits{}, ctrl);
    ASSERT_TRUE(symmetric.has_value());
    expectRect(*symmetric, {5.0f, 20.0f, 35.0f, 40.0f}, "changed by the hook");

    const auto keep = [&](const SegmentRect&, SegmentRect& proposed, DS) { proposed = current; };
    EXPECT_FALSE(frameDragStep(Start, current, DS::Move, {3.0, 3.0}, FrameLimits{}, keep).has_value());
    EXPECT_FALSE(frameDragStep(Start, current, DS::Left, {2.0, 0.0}, FrameLimits{}, plain).has_value());
}
