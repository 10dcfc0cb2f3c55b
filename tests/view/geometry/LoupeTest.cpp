// The loupe's arithmetic: what it centres on for each drag state, when its picture and its place
// stay and when they move, and where the dragged edges cross it.
#include "view/geometry/Loupe.h"

#include <gtest/gtest.h>

namespace {

using namespace viewgeo;

// Marker's edges are fractional, and the focus table shows they are used unrounded; Pointer lies
// below the marker.
const FloatRect Marker{100.25f, 40.0f, 180.75f, 46.5f};
const PointF Pointer{150.0, 70.0};

// For each state, the focus LoupeFocus should return: the dragged edge's coordinate on its axis
// and the pointer's on the other, both edges for corners, and none for None and Move.
struct FocusCase
{
    DragState state;
    std::optional<PointF> focus;
};

class LoupeFocusOf : public ::testing::TestWithParam<FocusCase>
{
};

TEST_P(LoupeFocusOf, MovedSidesAndThePointerForTheRest)
{
    const FocusCase& c = GetParam();
    EXPECT_EQ(LoupeFocus(c.state, Marker, Pointer), c.focus);
}

INSTANTIATE_TEST_SUITE_P(AllStates, LoupeFocusOf,
                         ::testing::Values(FocusCase{DragState::None, std::nullopt},
                                           FocusCase{DragState::Move, std::nullopt},
                                           FocusCase{DragState::Left, PointF{100.25, 70.0}},
                                           FocusCase{DragState::Right, PointF{180.75, 70.0}},
                                           FocusCase{DragState::Top, PointF{150.0, 40.0}},
                                           FocusCase{DragState::Bottom, PointF{150.0, 46.5}},
                                           FocusCase{DragState::TopLeft, PointF{100.25, 40.0}},
                                           FocusCase{DragState::TopRight, PointF{180.75, 40.0}},
                                           FocusCase{DragState::BottomLeft, PointF{100.25, 46.5}},
                                           FocusCase{DragState::BottomRight, PointF{180.75, 46.5}}));

struct SourceCase
{
    const char* what;
    PointF focus;
    std::optional<PixelPoint> previous;
    PixelPoint source;
};

class LoupeSourceOf : public ::testing::TestWithParam<SourceCase>
{
};

TEST_P(LoupeSourceOf, KeepsItsPictureWhileTheFocusStaysInTheMiddleHalf)
{
    const SourceCase& c = GetParam();
    // With 31 loupe cells, the source is the floored focus minus 15 on each axis: 180.75 floors to
    // 180, giving 165; -2.5 floors to -3, giving -18, so negatives round down, not toward zero.
    // Once the focus leaves the middle half, both axes re-centre: 172.5 gives 172-15=157, and in
    // the last case y 90 gives 75 while x 180 gives 165 again.
    EXPECT_EQ(LoupeSource(c.focus, 31, c.previous), c.source) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoupeSourceOf,
    ::testing::Values(
        // The focus's pixel is the middle cell (15 of 0..30).
        SourceCase{"fresh", {180.75, 70.0}, std::nullopt, {165, 55}},
        SourceCase{"fresh, a negative focus", {-2.5, -0.5}, std::nullopt, {-18, -16}},
        SourceCase{"kept in the middle", {185.0, 70.0}, PixelPoint{165, 55}, {165, 55}},
        // The middle half of 165..196 is 172.75 .. 188.25.
        SourceCase{"kept at the low end of the middle half", {172.75, 70.0}, PixelPoint{165, 55}, {165, 55}},
        SourceCase{"left below it", {172.5, 70.0}, PixelPoint{165, 55}, {157, 55}},
        SourceCase{"kept at the high end", {188.25, 70.0}, PixelPoint{165, 55}, {165, 55}},
        SourceCase{"left above it", {188.5, 70.0}, PixelPoint{165, 55}, {173, 55}},
        SourceCase{"one direction leaving re-centres both", {180.0, 90.0}, PixelPoint{165, 55}, {165, 75}}));

struct AreaCase
{
    const char* what;
    PixelPoint pointer;
    Size viewport;
    // When set, this is the area to keep if the pointer stays near it. It is replaced by a fresh
    // placement when the pointer comes close (120+24=144) or goes far (60+24=84). It is also
    // replaced when it would reach past a viewport that shrank to 200 wide: there 100+24+124=248
    // overflows and 100-24-124 is negative, so the area moves in to 200-124=76.
    std::optional<PixelRect> previous;
    PixelRect area;
};

class LoupeAreaOf : public ::testing::TestWithParam<AreaCase>
{
};

TEST_P(LoupeAreaOf, NearThePointerInsideTheViewport)
{
    const AreaCase& c = GetParam();
    // A fresh area starts 24 past the pointer (100+24=124, 50+24=74) and is 124 across. If that
    // passes the viewport's right or bottom, it flips to end 24 before the pointer (700-24=676, so
    // left 552). If neither side fits, it is pushed against the far edge (150-124=26), and in a
    // viewport smaller than 124 it starts at 0.
    const LoupeSettings settings;  // 4 x 31 = 124 view pixels, gap 24
    EXPECT_EQ(LoupeArea(c.pointer, c.viewport, settings, c.previous), c.area) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoupeAreaOf,
    ::testing::Values(
        AreaCase{"below right of the pointer", {100, 50}, {800, 600}, std::nullopt, {124, 74, 248, 198}},
        AreaCase{"flipped left at the right edge", {700, 50}, {800, 600}, std::nullopt, {552, 74, 676, 198}},
        AreaCase{"flipped up at the bottom", {100, 550}, {800, 600}, std::nullopt, {124, 402, 248, 526}},
        AreaCase{"moved in when neither side fits", {60, 60}, {150, 150}, std::nullopt, {26, 26, 150, 150}},
        AreaCase{
            "a viewport smaller than the loupe: from its corner", {10, 10}, {100, 100}, std::nullopt, {0, 0, 124, 124}},
        AreaCase{"kept while the pointer stays near",
                 {110, 60},
                 {800, 600},
                 PixelRect{124, 74, 248, 198},
                 {124, 74, 248, 198}},
        AreaCase{"left when the pointer comes too close",
                 {120, 70},
                 {800, 600},
                 PixelRect{124, 74, 248, 198},
                 {144, 94, 268, 218}},
        AreaCase{"left when the pointer goes too far",
                 {60, 60},
                 {800, 600},
                 PixelRect{124, 74, 248, 198},
                 {84, 84, 208, 208}},
        AreaCase{"left when the viewport shrank under it",
                 {100, 50},
                 {200, 600},
                 PixelRect{124, 74, 248, 198},
                 {76, 74, 200, 198}}));

TEST(LoupeEdges, TheDraggedSidesInLoupePixels)
{
    const PixelPoint source{165, 30};
    // Each dragged edge is given relative to the source, times 4: right (180.75-165)*4=63, left
    // (100.25-165)*4=-259, bottom (46.5-30)*4=66, top (40-30)*4=40. Values may lie outside the
    // loupe, a side drag fills only its own axis, and Move gives neither.
    EXPECT_EQ(LoupeEdgesOf(DragState::Right, Marker, source, 4), (LoupeEdges{63.0, std::nullopt}));
    EXPECT_EQ(LoupeEdgesOf(DragState::Left, Marker, source, 4), (LoupeEdges{-259.0, std::nullopt}));
    EXPECT_EQ(LoupeEdgesOf(DragState::Bottom, Marker, source, 4), (LoupeEdges{std::nullopt, 66.0}));
    EXPECT_EQ(LoupeEdgesOf(DragState::TopRight, Marker, source, 4), (LoupeEdges{63.0, 40.0}));
    EXPECT_EQ(LoupeEdgesOf(DragState::Move, Marker, source, 4), LoupeEdges{});
}

}  // namespace
