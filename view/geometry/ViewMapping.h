#pragma once
// The one mapping between photo coordinates and view coordinates.
//
// Photo coordinates: photo pixels, origin at the photo's top-left corner, x right, y down,
// fractional; the photo pixel (i, j) covers [i, i+1) x [j, j+1).
// View coordinates: view (screen) pixels, origin at the view's top-left corner, x right, y down;
// the view pixel (u, v) covers [u, u+1) x [v, v+1).
//
// Per direction, with the placement offset o (view pixels), the drawn length d (view pixels) and
// the photo length n (photo pixels):
//     mapToView(p)  = o + p * d / n      photo pixels -> view pixels
//     mapToImage(v) = (v - o) * n / d    view pixels  -> photo pixels
// The photo drawn at view pixel v is the photo pixel floor(mapToImage(v)), so what is drawn and
// what a click maps to always agree. When d or n is 0 (empty photo, photo shrunk to nothing) the
// nominal factor of the scale mode stands in for d / n, so the mapping stays invertible.
//
// Layers whose location is in photo coordinates go through this mapping and so follow zoom and
// scrolling; layers whose location is in view coordinates are used as they are.

#include "view/geometry/FloatRect.h"
#include "view/geometry/ViewLayout.h"

#include <cstdint>

namespace viewgeo {

struct PointF
{
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct PixelPoint
{
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// One direction of the mapping.
struct AxisMap
{
    int offset = 0;        // o: view pixel where photo coordinate 0 lies
    int drawn = 0;         // d: drawn length in view pixels
    int length = 0;        // n: photo length in photo pixels
    double nominal = 1.0;  // view pixels per photo pixel when d or n is 0; always > 0

    double toView(double photo) const;
    double toImage(double view) const;
    // A length of `view` view pixels in photo pixels: view * n / d.
    double toImageLength(double view) const;
    // floor(toImage(v)), in exact integer arithmetic: the photo pixel drawn at view pixel v (it may
    // lie outside 0 .. n-1 when v is outside the drawn photo).
    int pixelAt(int view) const;

    friend bool operator==(const AxisMap&, const AxisMap&) = default;
};

enum class LayerSpace { Photo, View };

struct ViewMapping
{
    AxisMap x;
    AxisMap y;

    // The mapping of a laid-out view. `mode` and `scale` give the nominal factor (smScale: the
    // scale, at least MinViewScale; smResize: the fit ratio min(rx, ry), or 1 without a photo).
    static ViewMapping fromLayout(const ViewLayout& layout, Size photo, ScaleMode mode, float scale);

    PointF mapToView(PointF photo) const;
    PointF mapToImage(PointF view) const;
    FloatRect mapToView(const FloatRect& photo) const;
    FloatRect mapToImage(const FloatRect& view) const;
    PixelPoint photoPixelAt(PixelPoint view) const;

    // A layer's location in view coordinates.
    FloatRect layerToView(const FloatRect& location, LayerSpace space) const;
    friend bool operator==(const ViewMapping&, const ViewMapping&) = default;

    // A mouse movement of `view` view pixels in the units of a layer's location: divided by the
    // drawn/photo ratio of each axis for photo-space layers, unchanged for view-space ones.
    PointF layerDelta(PointF view, LayerSpace space) const;
};

// A rectangle of whole view pixels: [left, right) x [top, bottom).
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(PixelPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A float rectangle in view coordinates as shown on screen: each edge rounded to the nearest pixel
// boundary (halves up), the pixels whose centres lie inside; reversed edges are put in order.
PixelRect ToPixelRect(const FloatRect& view);

}  // namespace viewgeo
