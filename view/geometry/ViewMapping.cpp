/*
 * Implements the photo/view mapping one axis at a time. Each AxisMap uses the exact ratio
 * drawn/length when both are positive and falls back to its nominal factor otherwise. ViewMapping
 * applies its two axes independently to points, rectangles, pixels and layer locations. fromLayout
 * builds both axes from a layout and the scale mode, and ToPixelRect snaps view rectangles to
 * whole pixels.
 */
#include "view/geometry/ViewMapping.h"

#include "view/geometry/Zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace viewgeo {

namespace {

bool Exact(const AxisMap& a)
{
    return a.drawn > 0 && a.length > 0;
}

// Keeps far-away coordinates inside int before they are converted.
constexpr double PixelLimit = 1 << 30;

int ToPixelEdge(float edge)
{
    // Halves round up: 2.5 gives 3 and -2.5 gives -2. NaN and values beyond ±2^30 are held to
    // those bounds before the int cast.
    const double e = std::floor(static_cast<double>(edge) + 0.5);
    if (!(e > -PixelLimit))  // also NaN
        return -(1 << 30);
    return static_cast<int>(std::min(e, PixelLimit));
}

AxisMap Axis(int offset, int drawn, int length, double nominal)
{
    // A zero, negative, infinite or NaN nominal becomes 1.0, which keeps toImage and toImageLength
    // from dividing by zero.
    return AxisMap{offset, drawn, length, nominal > 0.0 && std::isfinite(nominal) ? nominal : 1.0};
}

}  // namespace

double AxisMap::toView(double photo) const
{
    if (Exact(*this))
        return offset + photo * drawn / length;
    return offset + photo * nominal;
}

double AxisMap::toImage(double view) const
{
    if (Exact(*this))
        return (view - offset) * length / drawn;
    return (view - offset) / nominal;
}

double AxisMap::toImageLength(double view) const
{
    return Exact(*this) ? view * length / drawn : view / nominal;
}

int AxisMap::pixelAt(int view) const
{
    // Without an exact ratio, the floating result is clamped to ±2^30 before the int cast.
    if (!Exact(*this))
        return static_cast<int>(std::clamp(std::floor(toImage(view)), -PixelLimit, PixelLimit));
    // With offset 10, drawn 200 and length 100, view 9 gives num = -100, which truncates to 0 and
    // is lowered to -1 below; view 11 gives 0.
    const std::int64_t num = (static_cast<std::int64_t>(view) - offset) * length;
    std::int64_t q = num / drawn;
    if (num % drawn != 0 && num < 0)
        --q;  // floor, not truncation, left of or above the photo
    return static_cast<int>(std::clamp<std::int64_t>(q, -(1 << 30), 1 << 30));
}

ViewMapping ViewMapping::fromLayout(const ViewLayout& layout, Size photo, ScaleMode mode, float scale)
{
    // In smScale the nominal factor is the stored scale, raised to at least MinViewScale by
    // ViewScale.
    double nominalX = static_cast<double>(ViewScale(scale));
    double nominalY = nominalX;
    if (mode == ScaleMode::smResize) {
        nominalX = nominalY = 1.0;
        // Without a photo, or without viewport area, the smResize factor stays 1.0.
        if (photo.width > 0 && photo.height > 0 && layout.viewport.width > 0 && layout.viewport.height > 0) {
            nominalX = nominalY = std::min(static_cast<double>(layout.viewport.width) / photo.width,
                                           static_cast<double>(layout.viewport.height) / photo.height);
        }
    }
    return ViewMapping{Axis(layout.offsetX, layout.drawn.width, photo.width, nominalX),
                       Axis(layout.offsetY, layout.drawn.height, photo.height, nominalY)};
}

PointF ViewMapping::mapToView(PointF photo) const
{
    return {x.toView(photo.x), y.toView(photo.y)};
}

PointF ViewMapping::mapToImage(PointF view) const
{
    return {x.toImage(view.x), y.toImage(view.y)};
}

FloatRect ViewMapping::mapToView(const FloatRect& r) const
{
    return {static_cast<float>(x.toView(static_cast<double>(r.left))),
            static_cast<float>(y.toView(static_cast<double>(r.top))),
            static_cast<float>(x.toView(static_cast<double>(r.right))),
            static_cast<float>(y.toView(static_cast<double>(r.bottom)))};
}

FloatRect ViewMapping::mapToImage(const FloatRect& r) const
{
    return {static_cast<float>(x.toImage(static_cast<double>(r.left))),
            static_cast<float>(y.toImage(static_cast<double>(r.top))),
            static_cast<float>(x.toImage(static_cast<double>(r.right))),
            static_cast<float>(y.toImage(static_cast<double>(r.bottom)))};
}

PixelPoint ViewMapping::photoPixelAt(PixelPoint view) const
{
    return {x.pixelAt(view.x), y.pixelAt(view.y)};
}

FloatRect ViewMapping::layerToView(const FloatRect& location, LayerSpace space) const
{
    return space == LayerSpace::Photo ? mapToView(location) : location;
}

PointF ViewMapping::layerDelta(PointF view, LayerSpace space) const
{
    // Mouse movement is applied to a view-space location one to one.
    if (space == LayerSpace::View)
        return view;
    return {x.toImageLength(view.x), y.toImageLength(view.y)};
}

PixelRect ToPixelRect(const FloatRect& view)
{
    PixelRect r{ToPixelEdge(view.left), ToPixelEdge(view.top), ToPixelEdge(view.right), ToPixelEdge(view.bottom)};
    // Swapping keeps left <= right and top <= bottom, so a reversed rectangle is not reported
    // empty.
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

}  // namespace viewgeo
