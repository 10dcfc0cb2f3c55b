#pragma once
// Placing a marker from the keyboard, apart from any widget. An arrow key moves the marker by one
// photo pixel (Shift: ten). With Alt it moves only one edge along the item's measuring axis: the
// right edge of a width (items 1..5), the bottom edge of a height (items 6..9); Alt+Shift the left
// or top edge instead. An arrow across the measuring axis does nothing with Alt. Ctrl added to an
// edge step makes it symmetric about the centre, with the same floor of 2 photo pixels per half
// extent as the Ctrl drag; without Ctrl an edge stops 1 photo pixel from the opposite one, the
// resize frame's own minimum. A move is the same with or without Ctrl, as a drag is.

#include "measure/MeasureSet.h"

#include <optional>

enum class NudgeArrow { Left, Right, Up, Down };

struct NudgeModifiers
{
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
};

inline constexpr float NudgeStep = 1.0f;
inline constexpr float NudgeBigStep = 10.0f;

// The marker's rectangle after one key press on item `item`'s marker at `rect`, or nothing when
// the key does nothing to it. 32-bit float arithmetic, as the drag.
std::optional<SegmentRect> NudgeMarker(const SegmentRect& rect, int item, NudgeArrow arrow, NudgeModifiers keys);

// The undo history's view of one slot: whether its item has a marker, and the rectangle stored.
struct SlotState
{
    bool placed = false;
    SegmentRect rect{0.0f, 0.0f, 0.0f, 0.0f};
};
bool SameSlotState(const SlotState& a, const SlotState& b);

// One stored change of a slot: a drag, a key step or a first placement of the item's marker.
struct SlotEdit
{
    int item = 0;
    SlotState before;
    SlotState after;
};

// The change to remember when item `item`'s slot goes from `before` to `after`; nothing when the
// two are the same (a click without a drag), so that undo never steps over a change that is not
// there.
std::optional<SlotEdit> SlotEditOf(int item, const SlotState& before, const SlotState& after);
