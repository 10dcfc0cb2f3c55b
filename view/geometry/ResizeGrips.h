#pragma once
// The grips of the resize frame: which part of the frame a press takes hold of, and the mouse
// cursor that shows it.

#include "view/geometry/ViewMapping.h"

namespace viewgeo {

// The sides a grip moves, combinable: a corner grip is two sides.
enum Grip : unsigned {
    GripNone = 0,
    GripLeft = 1u << 0,
    GripTop = 1u << 1,
    GripRight = 1u << 2,
    GripBottom = 1u << 3,
};
using GripFlags = unsigned;

// What a drag of the frame does, in this order.
enum class DragState { None, Move, Left, Top, Right, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// The sides a drag state moves (none for None and Move).
GripFlags GripsOf(DragState state);
// The resize state of one side or of two adjacent sides; None for anything else (no side, opposite
// sides, three or four sides).
DragState ResizeStateOf(GripFlags grips);

inline constexpr int DefaultHandleSize = 3;

// The drag state of a press at `p` on a frame shown as `shown` (view pixels). The grips are the
// corners and the middles of the sides of the shown rectangle with its right and bottom edges
// taken one pixel in (the last pixel column and row inside); a grip reacts when |dx| and |dy| to
// its point are both at most handleSize + 1. They are tried in the order bottom-right,
// bottom-left, top-right, top-left, right, bottom, left, top, and the first that reacts wins.
// Elsewhere inside the shown rectangle: Move. Anywhere else: None (the press is not the frame's).
DragState FrameDragStateAt(const PixelRect& shown, PixelPoint p, int handleSize = DefaultHandleSize);

enum class CursorShape {
    Default,
    SizeHorizontal,          // left and right grips
    SizeVertical,            // top and bottom grips
    SizeTopLeftBottomRight,  // top-left and bottom-right grips
    SizeTopRightBottomLeft,  // top-right and bottom-left grips
    SizeAll,                 // panning
};

// The cursor over a part of the frame: the resize direction over a grip, the default cursor
// elsewhere (also for Move).
CursorShape CursorFor(DragState state);

}  // namespace viewgeo
