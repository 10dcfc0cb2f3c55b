// Drawn sizes, scroll bars, placement and scroll positions of a view.
#include "view/geometry/ViewLayout.h"

#include <gtest/gtest.h>

using namespace viewgeo;

namespace {

constexpr Size MainView{491, 418};
// Scroll bar thickness used for both bars; when bars show, MainView's viewport shrinks to 474 by
// 401.
constexpr int Bar = 17;

ViewInput Input(Size photo, ScaleMode mode, float scale, Size client = MainView,
                ScrollBarPolicy bars = ScrollBarPolicy::Automatic)
{
    return ViewInput{photo, client, mode, scale, bars, Bar, Bar};
}

}  // namespace

TEST(ViewDrawnSize, BothModesFromTable)
{
    // clang-format off
    const struct {
        // Fit mode scales by the smaller of the two ratios and rounds halves to even: 4x3 in 10x10
        // scales by 2.5 to 10 x 7.5, giving 8; 4x13 in 2x100 scales by 0.5 to 2 x 6.5, giving 6.
        // Scale mode does the same with the given scale (5x3 at 0.5 gives 2.5 and 1.5, both
        // becoming 2). Sides that round below one become 0, and huge scales stop at
        // MaxDrawnLength.
        const char* what;
        ScaleMode mode;
        float scale;
        Size photo;
        Size viewport;
        Size drawn;
    } cases[] = {
        {"fit, wider than high", ScaleMode::smResize, 1.0f, {300, 200}, MainView, {491, 327}},
        {"fit, small photo enlarged", ScaleMode::smResize, 1.0f, {100, 80}, MainView, {491, 393}},
        {"fit, higher than wide", ScaleMode::smResize, 1.0f, {200, 300}, MainView, {279, 418}},
        {"fit, large photo reduced", ScaleMode::smResize, 1.0f, {6000, 4000}, MainView, {491, 327}},
        {"fit ignores the scale", ScaleMode::smResize, 7.0f, {300, 200}, MainView, {491, 327}},
        {"fit, tie rounds to even (up)", ScaleMode::smResize, 1.0f, {4, 3}, {10, 10}, {10, 8}},
        {"fit, tie rounds to even (down)", ScaleMode::smResize, 1.0f, {4, 13}, {2, 100}, {2, 6}},
        {"fit, side below one is zero", ScaleMode::smResize, 1.0f, {10000, 1}, MainView, {491, 0}},
        {"fit, empty photo", ScaleMode::smResize, 1.0f, {0, 0}, MainView, {0, 0}},
        {"fit, view without width", ScaleMode::smResize, 1.0f, {300, 200}, {0, 418}, {0, 0}},
        {"fit, view without height", ScaleMode::smResize, 1.0f, {300, 200}, {491, 0}, {0, 0}},
        {"scale 1", ScaleMode::smScale, 1.0f, {100, 80}, MainView, {100, 80}},
        {"scale 2", ScaleMode::smScale, 2.0f, {100, 80}, MainView, {200, 160}},
        {"scale, ties to even", ScaleMode::smScale, 0.5f, {5, 3}, MainView, {2, 2}},
        {"scale floor, shrinks to nothing", ScaleMode::smScale, 0.001f, {300, 200}, MainView, {0, 0}},
        {"scale floor, a dot", ScaleMode::smScale, 0.001f, {3000, 2000}, MainView, {3, 2}},
        {"scale ignores the view", ScaleMode::smScale, 1.0f, {100, 80}, {0, 0}, {100, 80}},
        {"scale, empty photo", ScaleMode::smScale, 5.0f, {0, 10}, MainView, {0, 0}},
        {"scale, growth stops", ScaleMode::smScale, 1.0e9f, {6000, 4000}, MainView,
         {MaxDrawnLength, MaxDrawnLength}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(DrawnSize(c.mode, c.scale, c.photo, c.viewport), c.drawn) << c.what;
}

TEST(ViewScrollPosition, ClampCentreAndKeepMiddle)
{
    // The scroll range is drawn size minus viewport, never below 0.
    EXPECT_EQ(ScrollMaximum(1000, 400), 600);
    EXPECT_EQ(ScrollMaximum(300, 400), 0);
    // clang-format off
    const struct { int position, drawn, viewport, clamped; } clamps[] = {
        {-5, 1000, 400, 0}, {250, 1000, 400, 250}, {601, 1000, 400, 600}, {50, 300, 400, 0},
    };
    // clang-format on
    for (const auto& c : clamps)
        EXPECT_EQ(ClampScroll(c.position, c.drawn, c.viewport), c.clamped) << c.position;

    EXPECT_EQ(CentredScroll(1000, 400), 300);
    EXPECT_EQ(CentredScroll(300, 400), 0);

    // clang-format off
    const struct {
        const char* what;
        // KeepMiddleScroll finds the photo's relative point at the old middle, r = (oldScroll +
        // oldViewport/2) / oldDrawn, puts it at the new middle, rounds, then clamps:
        // (100+200)/1000 = 0.3, and 0.3x2000-200 = 400. A photo that fitted before uses its
        // middle: 0.5x1000-245.5 = 254.5, which rounds to 255, away from zero. (600+200)/1000 x
        // 500 - 200 = 200 clamps to 100.
        int oldScroll, oldViewport, oldDrawn, newViewport, newDrawn, expected;
    } keeps[] = {
        {"relative point kept", 100, 400, 1000, 400, 2000, 400},  // r = 0.3
        {"photo fitted before: its middle", 0, 491, 400, 491, 1000, 255},  // 254.5 rounds away
        {"fitted before, still fits", 0, 491, 400, 491, 450, 0},
        {"limited to the far edge", 600, 400, 1000, 400, 500, 100},  // wants 200
        {"limited to the near edge", 0, 400, 1000, 400, 500, 0},  // wants -100
        {"viewport changes with the bars", 300, 400, 1000, 383, 2000, 809},  // r = 0.5, 808.5
    };
    // clang-format on
    for (const auto& k : keeps) {
        EXPECT_EQ(KeepMiddleScroll(k.oldScroll, k.oldViewport, k.oldDrawn, k.newViewport, k.newDrawn), k.expected)
            << k.what;
    }
}

TEST(ViewPlacement, CentredWhenSmallerScrolledWhenLarger)
{
    // Smaller drawings are centred with the half pixel dropped ((418-327)/2 = 45.5 gives 45);
    // larger ones shift by minus the scroll.
    EXPECT_EQ(PlacementOffset(327, 418, 0), 45);
    EXPECT_EQ(PlacementOffset(100, 491, 7), 195);  // the scroll position plays no part
    EXPECT_EQ(PlacementOffset(491, 491, 0), 0);
    EXPECT_EQ(PlacementOffset(1000, 400, 250), -250);
}

TEST(ViewLayoutOf, BarsViewportAndOffsets)
{
    // clang-format off
    const struct {
        const char* what;
        ViewInput in;
        // In the expected rows the last four numbers are scroll x, scroll y, offset x and offset
        // y. Needing one bar shows both: 600 wide forces a bar, and the viewport loses 17 on each
        // axis even though 300 fits in 401. Centred scrolls round halves up here ((410-401)/2 =
        // 4.5 gives 5, (600-233)/2 = 183.5 gives 184). Never keeps the full client but still
        // scrolls.
        ViewLayout expected;
    } cases[] = {
        {"100 x 80 at scale 1: centred, no bars", Input({100, 80}, ScaleMode::smScale, 1.0f),
         {false, MainView, {100, 80}, 0, 0, 195, 169}},
        {"300 x 200 fitted: centred vertically", Input({300, 200}, ScaleMode::smResize, 1.0f),
         {false, MainView, {491, 327}, 0, 0, 0, 45}},
        {"fit never needs bars", Input({6000, 4000}, ScaleMode::smResize, 1.0f),
         {false, MainView, {491, 327}, 0, 0, 0, 45}},
        {"wider only: both bars", Input({600, 300}, ScaleMode::smScale, 1.0f),
         {true, {474, 401}, {600, 300}, 63, 0, -63, 50}},
        {"wider, and higher than the reduced viewport",
         Input({600, 410}, ScaleMode::smScale, 1.0f),
         {true, {474, 401}, {600, 410}, 63, 5, -63, -5}},
        {"exactly the client size: no bars", Input({491, 418}, ScaleMode::smScale, 1.0f),
         {false, MainView, {491, 418}, 0, 0, 0, 0}},
        {"never shows bars, still scrolls",
         Input({600, 300}, ScaleMode::smScale, 1.0f, {233, 241}, ScrollBarPolicy::Never),
         {false, {233, 241}, {600, 300}, 184, 30, -184, -30}},
        {"empty photo", Input({0, 0}, ScaleMode::smResize, 1.0f),
         {false, MainView, {0, 0}, 0, 0, 245, 209}},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(LayoutView(c.in, ViewLayout{}, ScrollRule::Centre), c.expected) << c.what;
}

TEST(ViewLayoutOf, ScrollRulesCarryThePositionOver)
{
    const ViewInput one = Input({1000, 1000}, ScaleMode::smScale, 1.0f, {400, 400}, ScrollBarPolicy::Never);
    // 1000 in 400 centres at (1000-400)/2 = 300.
    ViewLayout l = LayoutView(one, ViewLayout{}, ScrollRule::Centre);
    EXPECT_EQ(l.scrollX, 300);

    l.scrollX = 100;  // the user scrolled left; the middle shows photo x 300
    ViewInput two = one;
    two.scale = 2.0f;
    // With scroll 100, r is (100+200)/1000 = 0.3, so at 2000 wide the middle lands at 600 and the
    // scroll at 400.
    const ViewLayout zoomed = LayoutView(two, l, ScrollRule::KeepMiddle);
    EXPECT_EQ(zoomed.scrollX, 400);  // photo x 300 at the middle again: 2 x 300 - 200
    EXPECT_EQ(zoomed.offsetX, -400);

    const ViewLayout recentred = LayoutView(two, zoomed, ScrollRule::Centre);
    // Centre ignores the previous scroll: (2000-400)/2 = 800.
    EXPECT_EQ(recentred.scrollX, 800);

    ViewInput wider = two;
    wider.client = {1900, 400};
    // A 1900 client leaves a range of 2000-1900 = 100, so Clamp pulls 800 down to 100.
    EXPECT_EQ(LayoutView(wider, recentred, ScrollRule::Clamp).scrollX, 100);
}
