#include "view/geometry/FrameDrag.h"

namespace viewgeo {

namespace {

float shifted(float edge, double by)
{
    return static_cast<float>(static_cast<double>(edge) + by);
}

} // namespace

SegmentRect proposeFrameDrag(const SegmentRect& start, DragState state, PointF delta, FrameLimits limits)
{
    SegmentRect r = start;
    if (state == DragState::Move) {
        r.left = shifted(start.left, delta.x);
        r.right = shifted(start.right, delta.x);
        r.top = shifted(start.top, delta.y);
        r.bottom = shifted(start.bottom, delta.y);
        return r;
    }
    const GripFlags grips = gripsOf(state);
    if (grips & GripLeft) {
        r.left = shifted(start.left, delta.x);
        if (r.right - r.left < limits.minWidth)
            r.left = r.right - limits.minWidth;
    }
    if (grips & GripRight) {
        r.right = shifted(start.right, delta.x);
        if (r.right - r.left < limits.minWidth)
            r.right = r.left + limits.minWidth;
    }
    if (grips & GripTop) {
        r.top = shifted(start.top, delta.y);
        if (r.bottom - r.top < limits.minHeight)
            r.top = r.bottom - limits.minHeight;
    }
    if (grips & GripBottom) {
        r.bottom = shifted(start.bottom, delta.y);
        if (r.bottom - r.top < limits.minHeight)
            r.bottom = r.top + limits.minHeight;
    }
    return r;
}

SegmentRect symmetricResize(const SegmentRect& start, const SegmentRect& proposed, DragState state,
                            bool ctrlHeld)
{
    const GripFlags grips = gripsOf(state);
    if (!ctrlHeld || grips == GripNone)
        return proposed;
    const float cx = (start.left + start.right) / 2.0f;
    const float cy = (start.top + start.bottom) / 2.0f;
    float hw = (start.right - start.left) / 2.0f;
    float hh = (start.bottom - start.top) / 2.0f;
    if (grips & GripLeft)
        hw = cx - proposed.left;
    if (grips & GripRight)
        hw = proposed.right - cx;
    if (grips & GripTop)
        hh = cy - proposed.top;
    if (grips & GripBottom)
        hh = proposed.bottom - cy;
    if (hw < 2.0f)
        hw = 2.0f;
    if (hh < 2.0f)
        hh = 2.0f;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

bool sameRect(const SegmentRect& a, const SegmentRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace viewgeo
