/*
 * Computes the loupe's geometry while a grip is dragged. LoupeFocus picks the photo point from the
 * moved edges, LoupeSource picks the top-left photo pixel shown, LoupeArea places the loupe in the
 * viewport, and LoupeEdgesOf maps the moved edges into loupe pixels. Source and area are kept from
 * the previous call while they still fit.
 */
#include "view/geometry/Loupe.h"

#include <algorithm>
#include <cmath>

namespace viewgeo {

namespace {

// The moved vertical side's x, if the state moves one.
std::optional<double> MovedX(GripFlags grips, const FloatRect& r)
{
    if ((grips & GripLeft) != 0)
        return r.left;
    if ((grips & GripRight) != 0)
        return r.right;
    return std::nullopt;
}

std::optional<double> MovedY(GripFlags grips, const FloatRect& r)
{
    if ((grips & GripTop) != 0)
        return r.top;
    if ((grips & GripBottom) != 0)
        return r.bottom;
    return std::nullopt;
}

// One direction of LoupeSource.
int SourceStart(double focus, int span, std::optional<int> previous)
{
    if (previous) {
        // With span 31 the quarter is 7.75, so a previous start of 100 is kept while the focus
        // lies between 107.75 and 123.25.
        const double quarter = span / 4.0;
        if (focus >= *previous + quarter && focus <= *previous + span - quarter)
            return *previous;
    }
    // Otherwise the span is centred on the focus pixel: focus 50.4 with span 31 gives 50 − 15 =
    // 35, so pixels 35 to 65 are shown with 50 in the middle.
    return static_cast<int>(std::floor(focus)) - span / 2;
}

// One direction of a fresh LoupeArea: after the pointer, before it, or moved in.
int AreaStart(int pointer, int side, int gap, int length)
{
    // Tries after the pointer, then before it, then clamps into the viewport; when the side is
    // longer than the viewport, the start becomes 0.
    if (pointer + gap + side <= length)
        return pointer + gap;
    if (pointer - gap - side >= 0)
        return pointer - gap - side;
    return std::max(0, std::min(pointer + gap, length - side));
}

// Distance from p to [low, high) along one direction, 0 inside.
int DistanceTo(int p, int low, int high)
{
    if (p < low)
        return low - p;
    // high is exclusive, so the pixel at high is already 1 away.
    if (p >= high)
        return p - high + 1;
    return 0;
}

}  // namespace

std::optional<PointF> LoupeFocus(DragState state, const FloatRect& location, PointF pointerPhoto)
{
    const GripFlags grips = GripsOf(state);
    if (grips == GripNone)
        return std::nullopt;
    return PointF{MovedX(grips, location).value_or(pointerPhoto.x), MovedY(grips, location).value_or(pointerPhoto.y)};
}

PixelPoint LoupeSource(PointF focus, int span, const std::optional<PixelPoint>& previous)
{
    return {SourceStart(focus.x, span, previous ? std::optional<int>(previous->x) : std::nullopt),
            SourceStart(focus.y, span, previous ? std::optional<int>(previous->y) : std::nullopt)};
}

PixelRect LoupeArea(PixelPoint pointer, Size viewport, const LoupeSettings& settings,
                    const std::optional<PixelRect>& previous)
{
    const int side = settings.side();
    if (previous) {
        const PixelRect& r = *previous;
        const bool inside = r.left >= 0 && r.top >= 0 && r.right <= viewport.width && r.bottom <= viewport.height;
        const int away = std::max(DistanceTo(pointer.x, r.left, r.right), DistanceTo(pointer.y, r.top, r.bottom));
        if (inside && away >= settings.gap / 2 && away <= 2 * settings.gap)
            return r;
    }
    const int left = AreaStart(pointer.x, side, settings.gap, viewport.width);
    const int top = AreaStart(pointer.y, side, settings.gap, viewport.height);
    return {left, top, left + side, top + side};
}

LoupeEdges LoupeEdgesOf(DragState state, const FloatRect& location, PixelPoint source, int zoom)
{
    const GripFlags grips = GripsOf(state);
    LoupeEdges edges;
    // For example, an edge at x 102.5 with source x 87 and zoom 4 lands at (102.5 − 87) × 4 = 62
    // loupe pixels.
    if (const std::optional<double> x = MovedX(grips, location))
        edges.x = (*x - source.x) * zoom;
    if (const std::optional<double> y = MovedY(grips, location))
        edges.y = (*y - source.y) * zoom;
    return edges;
}

}  // namespace viewgeo
