#pragma once
// The loupe shown while a grip of the resize frame is dragged: a square of photo pixels around the
// dragged edge, drawn magnified (nearest neighbour) in a small square near the pointer, with the
// edge drawn across it, so that the edge can be put on a landmark's exact pixel.
//
// Units: the focus and the source are in photo pixels, the loupe's area and the pointer in view
// pixels (see ViewMapping.h), edge positions in loupe pixels from the loupe's top-left corner.
//
// Both the source and the area have some give: the magnified picture stays put while the edge
// moves through the middle half of it, and the loupe stays where it is while the pointer stays
// clear of it and near it. A still picture with a moving edge is easier to read than one that
// swims, and an unchanged picture costs nothing to keep.

#include "view/geometry/FloatRect.h"
#include "view/geometry/ResizeGrips.h"
#include "view/geometry/ViewLayout.h"
#include "view/geometry/ViewMapping.h"

#include <optional>

namespace viewgeo {

inline constexpr int LoupeZoom = 4;   // loupe pixels per photo pixel
inline constexpr int LoupeSpan = 31;  // photo pixels across and down (odd: a middle pixel)
inline constexpr int LoupeGap = 24;   // view pixels between the pointer and the loupe

struct LoupeSettings
{
    int zoom = LoupeZoom;
    int span = LoupeSpan;
    int gap = LoupeGap;
    int side() const { return zoom * span; }  // the loupe's side in view pixels
};

// The photo point a drag in `state` of a frame at `location` (photo pixels) is about: the moved
// vertical side's x and the moved horizontal side's y; the pointer's photo coordinate stands in for
// a direction whose sides stay. Nothing for a state that moves no side (None, Move).
std::optional<PointF> LoupeFocus(DragState state, const FloatRect& location, PointF pointerPhoto);

// The photo pixel shown in the loupe's top-left cell: `previous` while the focus lies in the
// middle half of the span it shows (in both directions), otherwise the span centred on the
// focus's pixel.
PixelPoint LoupeSource(PointF focus, int span, const std::optional<PixelPoint>& previous);

// Where the loupe lies in the viewport (view pixels). `previous` is kept while it lies inside the
// viewport, the pointer is at least gap / 2 clear of it and at most 2 x gap away from it. Else it
// goes gap below and right of the pointer, flipped to the other side of the pointer in a
// direction where it would leave the viewport, and moved in where even that does not fit.
PixelRect LoupeArea(PixelPoint pointer, Size viewport, const LoupeSettings& settings,
                    const std::optional<PixelRect>& previous);

// The dragged sides of the loupe's picture, in loupe pixels from its top-left corner.
struct LoupeEdges
{
    std::optional<double> x;  // a vertical side (left or right) at this x
    std::optional<double> y;  // a horizontal side (top or bottom) at this y
    friend bool operator==(const LoupeEdges&, const LoupeEdges&) = default;
};
LoupeEdges LoupeEdgesOf(DragState state, const FloatRect& location, PixelPoint source, int zoom);

}  // namespace viewgeo
