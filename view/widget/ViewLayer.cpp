/*
 * Implements the layer base: each call either reports to the owning view through LayerHost or is
 * an empty default for a subclass to override. The layer joins its view's list when constructed
 * and leaves it when destroyed, so its lifetime equals its place in the list.
 */
#include "view/widget/ViewLayer.h"

#include <QPointer>

ViewLayer::ViewLayer(LayerHost* view)
    : m_view(view)
{
    // Runs in the base constructor, so the view lists the layer before any subclass part is built.
    m_view->addLayer(this);
}

ViewLayer::~ViewLayer()
{
    m_view->removeLayer(this);
}

void ViewLayer::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Invalidated on both showing and hiding, so the layer's area is repainted either way.
    m_view->invalidateArea(viewArea());
}

int ViewLayer::index() const
{
    return m_view->indexOfLayer(this);
}

void ViewLayer::bringToFront()
{
    m_view->bringToFront(this);
}

bool ViewLayer::hitTest(QPoint) const
{
    return false;
}

viewgeo::CursorShape ViewLayer::cursorAt(QPoint) const
{
    return viewgeo::CursorShape::Default;
}

viewgeo::CursorShape ViewLayer::dragCursor() const
{
    return viewgeo::CursorShape::Default;
}

void ViewLayer::mousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos)
{
    // A handler may delete this layer; the view's signal then carries no layer.
    const QPointer<ViewLayer> self(this);
    emit mouseDown(button, modifiers, pos.x(), pos.y());
    if (self)
        m_view->layerPressed(this, button, modifiers, pos.x(), pos.y());
}

void ViewLayer::mouseDrag(Qt::KeyboardModifiers, QPoint) {}

void ViewLayer::mouseRelease(Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {}

void ViewLayer::paint(QPainter&) const {}

QRect ViewLayer::viewArea() const
{
    return {};
}

void ViewLayer::invalidate(const QRect& area) const
{
    // A hidden layer's changes cannot be seen, so they cause no repaint.
    if (m_visible)
        m_view->invalidateArea(area);
}
