#pragma once
// The arithmetic of dragging the resize frame, in the units of its location (photo pixels for a
// frame on a photo-space layer).

#include "measure/MeasureSet.h"
#include "view/geometry/ResizeGrips.h"
#include "view/geometry/ViewMapping.h"

#include <optional>

namespace viewgeo {

struct FrameLimits
{
    float minWidth = 1.0f;   // no maximum
    float minHeight = 1.0f;
};

// The location a drag proposes: `start` (the location at the press) with the sides of `state`
// moved by `delta` (the mouse movement since the press, already in location units), or the whole
// rectangle for Move. A moved side stops where the rectangle would become narrower (lower) than
// the limit, so the opposite side never moves. None proposes `start`.
SegmentRect proposeFrameDrag(const SegmentRect& start, DragState state, PointF delta, FrameLimits limits);

// The Ctrl resize of the measure markers: with Ctrl held and a resizing state, the rectangle is
// resized symmetrically about the centre `start` had: each dragged direction takes its half
// extent from the distance of the dragged edge of `proposed` to that centre, the other direction
// keeps the half extent of `start`, and neither half extent falls below 2. A move, or any drag
// without Ctrl, returns `proposed` unchanged. Float arithmetic throughout.
SegmentRect symmetricResize(const SegmentRect& start, const SegmentRect& proposed, DragState state,
                            bool ctrlHeld);

// True when all four edges are equal (the frame applies a step only when it changes something).
bool sameRect(const SegmentRect& a, const SegmentRect& b);

// One step of a drag, the contract of the frame's resizing hook: the step is proposed from `start`
// (the location at the press), then `hook(start, proposed, state)` is called and may change the
// proposal in place; the result is the location to apply, or nothing when it equals `current`.
template <class Hook>
std::optional<SegmentRect> frameDragStep(const SegmentRect& start, const SegmentRect& current,
                                         DragState state, PointF delta, FrameLimits limits, Hook&& hook)
{
    SegmentRect proposed = proposeFrameDrag(start, state, delta, limits);
    hook(start, proposed, state);
    if (sameRect(proposed, current))
        return std::nullopt;
    return proposed;
}

} // namespace viewgeo
