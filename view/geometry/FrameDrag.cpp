/*
 * Computes the rectangle a frame drag proposes, shifting every edge for Move or only the gripped
 * edges otherwise, and compares two rectangles edge by edge.
 */
#include "view/geometry/FrameDrag.h"

namespace viewgeo {

namespace {

float Shifted(float edge, double by)
{
    // The sum is taken in double and rounded once to float.
    return static_cast<float>(static_cast<double>(edge) + by);
}

}  // namespace

FloatRect ProposeFrameDrag(const FloatRect& start, DragState state, PointF delta, FrameLimits limits)
{
    FloatRect r = start;
    if (state == DragState::Move) {
        r.left = Shifted(start.left, delta.x);
        r.right = Shifted(start.right, delta.x);
        r.top = Shifted(start.top, delta.y);
        r.bottom = Shifted(start.bottom, delta.y);
        return r;
    }
    const GripFlags grips = GripsOf(state);
    if (grips & GripLeft) {
        r.left = Shifted(start.left, delta.x);
        // A moved left edge that leaves less than minWidth is pulled back to right − minWidth:
        // with right 100 and minimum 1, a drag that puts left at 120 gives left 99.
        if (r.right - r.left < limits.minWidth)
            r.left = r.right - limits.minWidth;
    }
    if (grips & GripRight) {
        r.right = Shifted(start.right, delta.x);
        if (r.right - r.left < limits.minWidth)
            r.right = r.left + limits.minWidth;
    }
    if (grips & GripTop) {
        r.top = Shifted(start.top, delta.y);
        if (r.bottom - r.top < limits.minHeight)
            r.top = r.bottom - limits.minHeight;
    }
    if (grips & GripBottom) {
        r.bottom = Shifted(start.bottom, delta.y);
        if (r.bottom - r.top < limits.minHeight)
            r.bottom = r.top + limits.minHeight;
    }
    return r;
}

bool SameRect(const FloatRect& a, const FloatRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace viewgeo
