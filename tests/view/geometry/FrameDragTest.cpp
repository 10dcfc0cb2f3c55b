// The resize frame's drag arithmetic and its resizing hook.
#include "view/geometry/FrameDrag.h"

#include <gtest/gtest.h>

#include <vector>

using namespace viewgeo;
using DS = DragState;

namespace {

// Compares each edge with exact float equality, so every expected value in these tables must come
// out exactly; EXPECT rather than ASSERT lets all four mismatched edges report, each tagged with
// the case name.
void ExpectRect(const FloatRect& got, const FloatRect& want, const char* what)
{
    EXPECT_EQ(got.left, want.left) << what;
    EXPECT_EQ(got.top, want.top) << what;
    EXPECT_EQ(got.right, want.right) << what;
    EXPECT_EQ(got.bottom, want.bottom) << what;
}

// Start is 20 by 20 (x 10..30, y 20..40), and every expected rectangle below is traced from it.
constexpr FloatRect Start{10.0f, 20.0f, 30.0f, 40.0f};

}  // namespace

TEST(ViewFrameDrag, MovesTheGrippedSidesAndStopsAtTheMinimum)
{
    // clang-format off
    const struct {
        // Each case uses default FrameLimits, under which a dragged side stops one unit short of
        // the opposite side: left 10+25=35 stops at 29 against right 30, and bottom 40-100 stops
        // at 21 against top 20. Move and outward drags have no limit, a side ignores the other
        // axis's delta (left with y 99), and None returns Start.
        const char* what;
        DS state;
        PointF delta;
        FloatRect expected;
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
    // clang-format on
    for (const auto& c : cases)
        ExpectRect(ProposeFrameDrag(Start, c.state, c.delta, FrameLimits{}), c.expected, c.what);

    // TopLeft by 100,100 stops left at 30-8=22 and top at 40-3=37, so the first limit bounds width
    // and the second bounds height.
    const FrameLimits wide{8.0f, 3.0f};
    ExpectRect(ProposeFrameDrag(Start, DS::TopLeft, {100.0, 100.0}, wide), {22.0f, 37.0f, 30.0f, 40.0f},
               "other limits");
}

// At zoom 2.0, 10 view pixels to the right on the right grip make the rectangle 5 photo pixels
// wider: the drag happens in photo units.
TEST(ViewFrameDrag, ViewPixelsBecomePhotoPixelsAtZoom)
{
    const ViewMapping m{{145, 200, 100, 2.0}, {129, 160, 80, 2.0}};
    // Right starts at 30; the 10 view pixels become 5 photo units, so right becomes 35 and the
    // width goes from 20 to 25.
    const FloatRect r = ProposeFrameDrag(Start, DS::Right, m.layerDelta({10.0, 0.0}, LayerSpace::Photo), FrameLimits{});
    EXPECT_EQ(r.right - r.left, 25.0f);
}

TEST(ViewSameRect, ComparesAllEdges)
{
    EXPECT_TRUE(SameRect(Start, Start));
    for (int edge = 0; edge < 4; ++edge) {
        FloatRect other = Start;
        // Pointers to the four edges let the loop change exactly one edge per pass.
        float* edges[] = {&other.left, &other.top, &other.right, &other.bottom};
        *edges[edge] += 0.5f;
        EXPECT_FALSE(SameRect(Start, other)) << edge;
    }
}

// The hook sees the start, the proposal and the state before anything is applied; it may change
// the proposal, and a result equal to the current location applies nothing.
TEST(ViewFrameDragStep, TheHookMayChangeTheProposal)
{
    // current differs from Start only in left (12), so the results show that proposals come from
    // Start plus the delta: a left drag of 5 gives 15, not 17.
    const FloatRect current{12.0f, 20.0f, 30.0f, 40.0f};
    std::vector<DS> seen;
    const auto plain = [&](const FloatRect& start, FloatRect&, DS state) {
        ExpectRect(start, Start, "start");
        seen.push_back(state);
    };
    const auto next = FrameDragStep(Start, current, DS::Left, {5.0, 0.0}, FrameLimits{}, plain);
    ASSERT_TRUE(next.has_value());
    ExpectRect(*next, {15.0f, 20.0f, 30.0f, 40.0f}, "applied as proposed");
    EXPECT_EQ(seen, std::vector<DS>{DS::Left});

    // A hook that mirrors a left-side drag on the right side.
    const auto ctrl = [](const FloatRect& start, FloatRect& proposed, DS state) {
        // A left drag of -5 proposes left 5; the hook then sets right to 30+(10-5)=35.
        if (state == DS::Left)
            proposed.right = start.right + (start.left - proposed.left);
    };
    const auto symmetric = FrameDragStep(Start, current, DS::Left, {-5.0, 0.0}, FrameLimits{}, ctrl);
    ASSERT_TRUE(symmetric.has_value());
    ExpectRect(*symmetric, {5.0f, 20.0f, 35.0f, 40.0f}, "changed by the hook");

    // Overwriting the proposal with current makes FrameDragStep return no value, whatever the
    // delta.
    const auto keep = [&](const FloatRect&, FloatRect& proposed, DS) { proposed = current; };
    EXPECT_FALSE(FrameDragStep(Start, current, DS::Move, {3.0, 3.0}, FrameLimits{}, keep).has_value());
    // Left 10+2=12 equals current's left, so this unchanged proposal applies nothing.
    EXPECT_FALSE(FrameDragStep(Start, current, DS::Left, {2.0, 0.0}, FrameLimits{}, plain).has_value());
}
