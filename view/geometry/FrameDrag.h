#pragma once
// The arithmetic of dragging the resize frame, in the units of its location (photo pixels for a
// frame on a photo-space layer).

#include "view/geometry/FloatRect.h"
#include "view/geometry/ResizeGrips.h"
#include "view/geometry/ViewMapping.h"

#include <optional>

namespace viewgeo {

struct FrameLimits
{
    float minWidth = 1.0f;  // no maximum
    float minHeight = 1.0f;
};

// The location a drag proposes: `start` (the location at the press) with the sides of `state`
// moved by `delta` (the mouse movement since the press, already in location units), or the whole
// rectangle for Move. A moved side stops where the rectangle would become narrower (lower) than
// the limit, so the opposite side never moves. None proposes `start`.
FloatRect ProposeFrameDrag(const FloatRect& start, DragState state, PointF delta, FrameLimits limits);

// True when all four edges are equal (the frame applies a step only when it changes something).
bool SameRect(const FloatRect& a, const FloatRect& b);

// One step of a drag, the contract of the frame's resizing hook: the step is proposed from `start`
// (the location at the press), then `hook(start, proposed, state)` is called and may change the
// proposal in place; the result is the location to apply, or nothing when it equals `current`.
template <class Hook>
std::optional<FloatRect> FrameDragStep(const FloatRect& start, const FloatRect& current, DragState state, PointF delta,
                                       FrameLimits limits, Hook&& hook)
{
    FloatRect proposed = ProposeFrameDrag(start, state, delta, limits);
    hook(start, proposed, state);
    if (SameRect(proposed, current))
        return std::nullopt;
    return proposed;
}

}  // namespace viewgeo
