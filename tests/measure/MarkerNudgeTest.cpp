// Placing a marker from the keyboard: arrow keys x modifiers x widths and heights, and what the
// undo history remembers of a slot.
#include "measure/MarkerNudge.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace {

using A = NudgeArrow;

constexpr NudgeModifiers None{};
constexpr NudgeModifiers Shift{true, false, false};
constexpr NudgeModifiers Alt{false, true, false};
constexpr NudgeModifiers AltShift{true, true, false};
constexpr NudgeModifiers CtrlAlt{false, true, true};
constexpr NudgeModifiers CtrlAltShift{true, true, true};
constexpr NudgeModifiers Ctrl{false, false, true};

// A width marker 20 x 6 and a height marker 6 x 20, both centred on (50, 40).
constexpr SegmentRect Wide{40.0f, 37.0f, 60.0f, 43.0f};
constexpr SegmentRect Tall{47.0f, 30.0f, 53.0f, 50.0f};

struct NudgeCase
{
    const char* what;
    SegmentRect start;
    int item;
    NudgeArrow arrow;
    NudgeModifiers keys;
    std::optional<SegmentRect> expected;
};

class Nudge : public ::testing::TestWithParam<NudgeCase>
{
};

TEST_P(Nudge, GivesTheStoredRectangle)
{
    const NudgeCase& c = GetParam();
    const std::optional<SegmentRect> got = NudgeMarker(c.start, c.item, c.arrow, c.keys);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got)
        return;
    EXPECT_EQ(got->left, c.expected->left);
    EXPECT_EQ(got->top, c.expected->top);
    EXPECT_EQ(got->right, c.expected->right);
    EXPECT_EQ(got->bottom, c.expected->bottom);
}

const NudgeCase Cases[] = {
    // Moves: the same for widths and heights, Ctrl changes nothing.
    {"left 1", Wide, 1, A::Left, None, SegmentRect{39, 37, 59, 43}},
    {"right 1", Wide, 5, A::Right, None, SegmentRect{41, 37, 61, 43}},
    {"up 1", Tall, 6, A::Up, None, SegmentRect{47, 29, 53, 49}},
    {"down 1", Tall, 9, A::Down, None, SegmentRect{47, 31, 53, 51}},
    {"shift left 10", Wide, 2, A::Left, Shift, SegmentRect{30, 37, 50, 43}},
    {"shift down 10 on a height", Tall, 7, A::Down, Shift, SegmentRect{47, 40, 53, 60}},
    {"shift up 10 on a width", Wide, 3, A::Up, Shift, SegmentRect{40, 27, 60, 33}},
    {"ctrl right is a move", Wide, 1, A::Right, Ctrl, SegmentRect{41, 37, 61, 43}},
    // Alt: the measuring edge, right of a width, bottom of a height.
    {"alt right widens", Wide, 1, A::Right, Alt, SegmentRect{40, 37, 61, 43}},
    {"alt left narrows", Wide, 4, A::Left, Alt, SegmentRect{40, 37, 59, 43}},
    {"alt down lengthens", Tall, 6, A::Down, Alt, SegmentRect{47, 30, 53, 51}},
    {"alt up shortens", Tall, 8, A::Up, Alt, SegmentRect{47, 30, 53, 49}},
    {"alt across a width does nothing", Wide, 2, A::Up, Alt, std::nullopt},
    {"alt across a height does nothing", Tall, 9, A::Left, Alt, std::nullopt},
    // Alt+Shift: the other edge, left of a width, top of a height.
    {"alt shift left widens leftwards", Wide, 1, A::Left, AltShift, SegmentRect{39, 37, 60, 43}},
    {"alt shift right narrows from the left", Wide, 5, A::Right, AltShift, SegmentRect{41, 37, 60, 43}},
    {"alt shift up lengthens upwards", Tall, 6, A::Up, AltShift, SegmentRect{47, 29, 53, 50}},
    {"alt shift down shortens from the top", Tall, 7, A::Down, AltShift, SegmentRect{47, 31, 53, 50}},
    // Ctrl: symmetric about the centre, the other extent kept unless below the floor.
    {"ctrl alt right widens both sides", Wide, 1, A::Right, CtrlAlt, SegmentRect{39, 37, 61, 43}},
    {"ctrl alt shift right narrows both sides", Wide, 1, A::Right, CtrlAltShift, SegmentRect{41, 37, 59, 43}},
    {"ctrl alt down lengthens both ends", Tall, 6, A::Down, CtrlAlt, SegmentRect{47, 29, 53, 51}},
    {"ctrl alt shift down shortens both ends", Tall, 6, A::Down, CtrlAltShift, SegmentRect{47, 31, 53, 49}},
    {"ctrl floor of 2 per half extent", SegmentRect{48, 30, 52, 31}, 1, A::Left, CtrlAlt,
     SegmentRect{48, 28.5f, 52, 32.5f}},
    // Without Ctrl an edge stops one pixel before the opposite one.
    {"alt left stops at 1 wide", SegmentRect{40, 37, 41, 43}, 1, A::Left, Alt, SegmentRect{40, 37, 41, 43}},
    {"alt shift right stops at 1 wide", SegmentRect{40, 37, 41, 43}, 1, A::Right, AltShift,
     SegmentRect{40, 37, 41, 43}},
    {"alt up stops at 1 high", SegmentRect{47, 30, 53, 30.5f}, 6, A::Up, Alt, SegmentRect{47, 30, 53, 31}},
    // Fractional positions keep their fraction.
    {"fraction kept", SegmentRect{10.25f, 5.5f, 30.25f, 9.5f}, 3, A::Right, None,
     SegmentRect{11.25f, 5.5f, 31.25f, 9.5f}},
};

INSTANTIATE_TEST_SUITE_P(KeysModifiersItems, Nudge, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<NudgeCase>& param) {
                             std::string name = param.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(SlotHistory, RemembersOnlyAChange)
{
    const SlotState empty;
    const SlotState placed{true, Wide};
    const SlotState moved{true, SegmentRect{41, 37, 61, 43}};
    EXPECT_FALSE(SlotEditOf(1, placed, placed).has_value()) << "a click without a drag";
    EXPECT_FALSE(SlotEditOf(1, empty, empty).has_value());
    const auto first = SlotEditOf(2, empty, placed);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->item, 2);
    EXPECT_FALSE(first->before.placed);
    EXPECT_TRUE(first->after.placed);
    EXPECT_TRUE(SlotEditOf(1, placed, moved).has_value());
    // A marker made over a rectangle the slot already held is still a change: it was not there.
    EXPECT_TRUE(SlotEditOf(1, SlotState{false, Wide}, placed).has_value());
}

}  // namespace
