/*
 * Turns one arrow key press into a new marker rectangle, and records slot changes for undo.
 * NudgeMarker first maps the arrow to a unit direction. Without Alt it shifts all four edges. With
 * Alt it moves one edge, chosen by the item's axis and by Shift, then either hands the result to
 * CtrlSymmetricResize or holds the extent at one pixel. SameSlotState and SlotEditOf compare slot
 * snapshots so that only real changes become edits.
 */
#include "measure/MarkerNudge.h"

#include "measure/MarkerRules.h"

std::optional<SegmentRect> NudgeMarker(const SegmentRect& rect, int item, NudgeArrow arrow, NudgeModifiers keys)
{
    int dx = 0, dy = 0;
    switch (arrow) {
    case NudgeArrow::Left: dx = -1; break;
    case NudgeArrow::Right: dx = 1; break;
    case NudgeArrow::Up: dy = -1; break;
    case NudgeArrow::Down: dy = 1; break;
    }
    // A move, e.g. Shift+Left: mx = -10 and my = 0, so left 5 and right 25 become -5 and 15; the
    // extent is unchanged, so nothing is clamped.
    if (!keys.alt) {
        const float step = keys.shift ? NudgeBigStep : NudgeStep;
        const float mx = step * static_cast<float>(dx), my = step * static_cast<float>(dy);
        return SegmentRect{rect.left + mx, rect.top + my, rect.right + mx, rect.bottom + my};
    }
    const bool vertical = IsVerticalFaceValue(item);
    const int along = vertical ? dy : dx;
    // Alt with an arrow across the axis, e.g. Up on width item 2 (along = dx = 0), changes
    // nothing, and the caller gets nullopt.
    if (along == 0)
        return std::nullopt;
    const float d = static_cast<float>(along) * NudgeStep;
    SegmentRect proposed = rect;
    MarkerDrag drag = MarkerDrag::None;
    if (!vertical && !keys.shift) {
        proposed.right = rect.right + d;
        drag = MarkerDrag::Right;
    } else if (!vertical) {
        proposed.left = rect.left + d;
        drag = MarkerDrag::Left;
    } else if (!keys.shift) {
        proposed.bottom = rect.bottom + d;
        drag = MarkerDrag::Bottom;
    } else {
        proposed.top = rect.top + d;
        drag = MarkerDrag::Top;
    }
    // The untouched rect, not proposed, is the start of the Ctrl resize, so the centre stays where
    // it was before this press.
    if (keys.ctrl)
        return CtrlSymmetricResize(rect, proposed, drag, true);
    // An edge stops one photo pixel from the opposite edge, as the frame's drag does.
    switch (drag) {
    case MarkerDrag::Right:
        // Example: left 10 and right 10.5 with Alt+Left give right 9.5, a width of -0.5 < 1, so
        // right becomes 11.
        if (proposed.right - proposed.left < 1.0f)
            proposed.right = proposed.left + 1.0f;
        break;
    case MarkerDrag::Left:
        if (proposed.right - proposed.left < 1.0f)
            proposed.left = proposed.right - 1.0f;
        break;
    case MarkerDrag::Bottom:
        if (proposed.bottom - proposed.top < 1.0f)
            proposed.bottom = proposed.top + 1.0f;
        break;
    // Only Top reaches here, since drag is one of the four single edges by now.
    default:
        if (proposed.bottom - proposed.top < 1.0f)
            proposed.top = proposed.bottom - 1.0f;
        break;
    }
    return proposed;
}

bool SameSlotState(const SlotState& a, const SlotState& b)
{
    // Exact float equality: any difference in a stored edge, however small, counts as a change.
    return a.placed == b.placed && a.rect.left == b.rect.left && a.rect.top == b.rect.top
        && a.rect.right == b.rect.right && a.rect.bottom == b.rect.bottom;
}

std::optional<SlotEdit> SlotEditOf(int item, const SlotState& before, const SlotState& after)
{
    if (SameSlotState(before, after))
        return std::nullopt;
    return SlotEdit{item, before, after};
}
