/*
 * Converts between drag states and the sides they move, finds which grip of the frame a press
 * hits, and picks the cursor for a drag state. GripsOf and ResizeStateOf are inverses for the
 * eight resize states, while None and Move carry no sides.
 */
#include "view/geometry/ResizeGrips.h"

#include <array>
#include <cstdlib>

namespace viewgeo {

GripFlags GripsOf(DragState state)
{
    switch (state) {
    case DragState::Left: return GripLeft;
    case DragState::Top: return GripTop;
    case DragState::Right: return GripRight;
    case DragState::Bottom: return GripBottom;
    case DragState::TopLeft: return GripTop | GripLeft;
    case DragState::TopRight: return GripTop | GripRight;
    case DragState::BottomLeft: return GripBottom | GripLeft;
    case DragState::BottomRight: return GripBottom | GripRight;
    case DragState::None:
    case DragState::Move: break;
    }
    return GripNone;
}

DragState ResizeStateOf(GripFlags grips)
{
    // Only a single side or an adjacent pair of sides matches a case; GripLeft | GripRight, for
    // example, falls through to None.
    switch (grips) {
    case GripLeft: return DragState::Left;
    case GripTop: return DragState::Top;
    case GripRight: return DragState::Right;
    case GripBottom: return DragState::Bottom;
    case GripTop | GripLeft: return DragState::TopLeft;
    case GripTop | GripRight: return DragState::TopRight;
    case GripBottom | GripLeft: return DragState::BottomLeft;
    case GripBottom | GripRight: return DragState::BottomRight;
    default: return DragState::None;
    }
}

DragState FrameDragStateAt(const PixelRect& shown, PixelPoint p, int handleSize)
{
    const int l = shown.left;
    const int t = shown.top;
    // The right and bottom edges are exclusive, so the grips lie on the last pixel column and row
    // inside the rectangle.
    const int r = shown.right - 1;
    const int b = shown.bottom - 1;
    const int midX = (l + r) / 2;
    const int midY = (t + b) / 2;
    // With the default handle size of 3 the reach is 4: on a frame {0, 0, 100, 50}, r = 99 and b =
    // 49, so a press at (96, 46) takes the bottom-right grip.
    const int reach = handleSize + 1;
    const auto near = [reach](int a, int grip) { return std::abs(a - grip) <= reach; };

    struct GripPoint
    {
        int x;
        int y;
        DragState state;
    };
    // clang-format off
    const std::array<GripPoint, 8> grips{{
        {r, b, DragState::BottomRight}, {l, b, DragState::BottomLeft},
        {r, t, DragState::TopRight},    {l, t, DragState::TopLeft},
        {r, midY, DragState::Right},    {midX, b, DragState::Bottom},
        {l, midY, DragState::Left},     {midX, t, DragState::Top},
    }};
    // clang-format on
    for (const GripPoint& g : grips) {
        // Corners are tried first, so where grips overlap on a small frame a corner beats a side
        // middle, and bottom-right beats the other corners.
        if (near(p.x, g.x) && near(p.y, g.y))
            return g.state;
    }
    // A press close to a grip but just outside the rectangle still takes that grip; only Move
    // needs the point inside.
    return shown.contains(p) ? DragState::Move : DragState::None;
}

CursorShape CursorFor(DragState state)
{
    switch (state) {
    case DragState::Left:
    case DragState::Right: return CursorShape::SizeHorizontal;
    case DragState::Top:
    case DragState::Bottom: return CursorShape::SizeVertical;
    case DragState::TopLeft:
    case DragState::BottomRight: return CursorShape::SizeTopLeftBottomRight;
    case DragState::TopRight:
    case DragState::BottomLeft: return CursorShape::SizeTopRightBottomLeft;
    case DragState::None:
    case DragState::Move: break;
    }
    return CursorShape::Default;
}

}  // namespace viewgeo
