/*
 * Stores a layer's location and coordinate space, maps them to view coordinates through the view's
 * mapping, and repaints both the old and the new view area whenever either one changes.
 */
#include "view/widget/PositionedLayer.h"

#include "view/geometry/FrameDrag.h"
#include "view/widget/TImgView32.h"

PositionedLayer::PositionedLayer(TImgView32* view)
    : ViewLayer(view)
{}

PositionedLayer::~PositionedLayer()
{
    // Repaints the place where the layer was, so nothing of it is left on screen.
    invalidate(viewArea());
}

void PositionedLayer::setLocation(const viewgeo::FloatRect& location)
{
    // An equal location neither repaints nor emits locationChanged.
    if (viewgeo::SameRect(location, m_location))
        return;
    const QRect before = viewArea();
    m_location = location;
    invalidate(before.united(viewArea()));
    emit locationChanged();
}

void PositionedLayer::setSpace(viewgeo::LayerSpace space)
{
    if (space == m_space)
        return;
    const QRect before = viewArea();
    // Changing the space moves the layer on screen but does not emit locationChanged.
    m_space = space;
    invalidate(before.united(viewArea()));
}

viewgeo::FloatRect PositionedLayer::viewLocation() const
{
    return view()->mapping().layerToView(m_location, m_space);
}

viewgeo::PixelRect PositionedLayer::shownRect() const
{
    return viewgeo::ToPixelRect(viewLocation());
}

bool PositionedLayer::hitTest(QPoint pos) const
{
    return shownRect().contains({pos.x(), pos.y()});
}

QRect PositionedLayer::viewArea() const
{
    const viewgeo::PixelRect r = shownRect();
    if (r.isEmpty())
        return {};
    // One pixel more on each side for the edges of a stretched picture.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)).adjusted(-1, -1, 1, 1);
}
