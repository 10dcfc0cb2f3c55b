// Which grip of the resize frame a press takes, and the cursor over it.
#include "view/geometry/ResizeGrips.h"

#include <gtest/gtest.h>

using namespace viewgeo;
using DS = DragState;

TEST(ViewDragStateOrder, IsNoneMoveSidesThenCorners)
{
    const DS order[] = {DS::None,   DS::Move,    DS::Left,     DS::Top,        DS::Right,
                        DS::Bottom, DS::TopLeft, DS::TopRight, DS::BottomLeft, DS::BottomRight};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(static_cast<int>(order[i]), i);
}

TEST(ViewGripFlags, StatesAndSidesConvertBothWays)
{
    // clang-format off
    const struct { DS state; GripFlags grips; } cases[] = {
        {DS::Left, GripLeft}, {DS::Top, GripTop}, {DS::Right, GripRight}, {DS::Bottom, GripBottom},
        {DS::TopLeft, GripTop | GripLeft}, {DS::TopRight, GripTop | GripRight},
        {DS::BottomLeft, GripBottom | GripLeft}, {DS::BottomRight, GripBottom | GripRight},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(GripsOf(c.state), c.grips);
        EXPECT_EQ(ResizeStateOf(c.grips), c.state);
    }
    EXPECT_EQ(GripsOf(DS::None), GripNone);
    EXPECT_EQ(GripsOf(DS::Move), GripNone);
    const GripFlags invalid[] = {GripNone, GripLeft | GripRight, GripTop | GripBottom, GripLeft | GripTop | GripRight,
                                 GripLeft | GripTop | GripRight | GripBottom};
    for (GripFlags bad : invalid)
        EXPECT_EQ(ResizeStateOf(bad), DS::None) << bad;
}

// A frame shown over view pixels 100..200 x 100..150: the right and bottom grips lie on the last
// column (200) and row (150) inside, the middles at x 150 and y 125.
TEST(ViewFrameDragStateAt, GripsToleranceAndOrder)
{
    const PixelRect shown{100, 100, 201, 151};
    // clang-format off
    const struct { PixelPoint p; DS state; } cases[] = {
        {{200, 150}, DS::BottomRight}, {{204, 154}, DS::BottomRight}, {{196, 146}, DS::BottomRight},
        {{205, 150}, DS::None},         // 5 pixels right of the corner and outside
        {{195, 150}, DS::Move},         // 5 pixels left of the corner, on the bottom row
        {{100, 150}, DS::BottomLeft}, {{200, 100}, DS::TopRight}, {{100, 100}, DS::TopLeft},
        {{96, 96}, DS::TopLeft},        // outside the rectangle, still within the grip's reach
        {{95, 100}, DS::None},
        {{200, 125}, DS::Right}, {{204, 121}, DS::Right}, {{200, 130}, DS::Move},
        {{150, 150}, DS::Bottom}, {{154, 146}, DS::Bottom}, {{150, 145}, DS::Move},
        {{100, 125}, DS::Left}, {{150, 100}, DS::Top}, {{146, 104}, DS::Top},
        {{150, 125}, DS::Move}, {{105, 144}, DS::Move}, {{110, 140}, DS::Move},
        {{300, 125}, DS::None}, {{150, 151 + 4}, DS::None},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(FrameDragStateAt(shown, c.p), c.state) << c.p.x << "," << c.p.y;
}

TEST(ViewFrameDragStateAt, OverlappingGripsGoInOrder)
{
    // A frame two pixels wide and high: every grip reaches everywhere; bottom-right is tried first.
    EXPECT_EQ(FrameDragStateAt({10, 10, 12, 12}, {10, 10}), DS::BottomRight);
    // 20 pixels high: near the top-left corner but also within reach of the left middle (y 19).
    EXPECT_EQ(FrameDragStateAt({10, 10, 100, 30}, {10, 14}), DS::TopLeft);
    EXPECT_EQ(FrameDragStateAt({10, 10, 100, 30}, {10, 15}), DS::Left);
    // Corner grips come before side grips, bottom before top.
    EXPECT_EQ(FrameDragStateAt({10, 10, 100, 16}, {99, 12}), DS::BottomRight);
}

TEST(ViewFrameDragStateAt, ReachFollowsTheHandleSize)
{
    const PixelRect shown{100, 100, 201, 151};
    EXPECT_EQ(FrameDragStateAt(shown, {202, 152}, 1), DS::BottomRight);
    EXPECT_EQ(FrameDragStateAt(shown, {203, 150}, 1), DS::None);
    EXPECT_EQ(FrameDragStateAt(shown, {207, 150}, 6), DS::BottomRight);
}

TEST(ViewCursorFor, ShowsTheResizeDirection)
{
    // clang-format off
    const struct { DS state; CursorShape cursor; } cases[] = {
        {DS::None, CursorShape::Default}, {DS::Move, CursorShape::Default},
        {DS::Left, CursorShape::SizeHorizontal}, {DS::Right, CursorShape::SizeHorizontal},
        {DS::Top, CursorShape::SizeVertical}, {DS::Bottom, CursorShape::SizeVertical},
        {DS::TopLeft, CursorShape::SizeTopLeftBottomRight},
        {DS::BottomRight, CursorShape::SizeTopLeftBottomRight},
        {DS::TopRight, CursorShape::SizeTopRightBottomLeft},
        {DS::BottomLeft, CursorShape::SizeTopRightBottomLeft},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(CursorFor(c.state), c.cursor) << static_cast<int>(c.state);
}
