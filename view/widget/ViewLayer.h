#pragma once
// The layers of a photo view (TImgView32): an ordered list drawn over the photo, later ones on top.
//
// ViewLayer is the base: tag, drawn flag, takes-presses flag (independent of each other), the
// layer's place in its view's list, and the mouse calls the view makes. A layer is created on top
// of its view's list, drawn and taking presses; `delete layer` (or TImgView32::deleteLayer)
// removes it from the view, which emits layerRemoved, and QObject::destroyed fires as usual, so a
// QPointer to a layer clears itself. A layer reaches its view through LayerHost.

#include "view/geometry/ResizeGrips.h"
#include "view/widget/LayerHost.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QPainter;

class ViewLayer : public QObject
{
    Q_OBJECT

public:
    ~ViewLayer() override;

    // The view the layer lies on (a TImgView32), as far as a layer needs it.
    LayerHost* view() const { return m_view; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Drawn over the photo. Independent of takesPresses.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    // Takes part in the view's hit-testing of mouse presses. Independent of isVisible.
    bool takesPresses() const { return m_takesPresses; }
    void setTakesPresses(bool takes) { m_takesPresses = takes; }

    // Its place in the view's list, 0 at the bottom.
    int index() const;
    void bringToFront();

    // --- Called by the view -----------------------------------------------------------------
    // Positions are view coordinates (view pixels from the view's top-left corner).

    // Whether a press at `pos` is this layer's (asked only of layers that take presses).
    virtual bool hitTest(QPoint pos) const;
    // The cursor over `pos` while no button is down.
    virtual viewgeo::CursorShape cursorAt(QPoint pos) const;
    // The cursor while this layer holds the mouse after a press.
    virtual viewgeo::CursorShape dragCursor() const;
    // A press this layer won. The default emits mouseDown and the view's layerMouseDown.
    virtual void mousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A move while this layer holds the mouse (a button is down).
    virtual void mouseDrag(Qt::KeyboardModifiers modifiers, QPoint pos);
    // A release while this layer holds the mouse.
    virtual void mouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // Draws the layer (asked only of drawn layers); the painter is clipped to the exposed area.
    virtual void paint(QPainter& painter) const;
    // The view pixels the layer's drawing may touch: repainted when it changes.
    virtual QRect viewArea() const;

signals:
    // The layer won a press; sender() is the layer.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    explicit ViewLayer(LayerHost* view);

    // Repaints `area` of the view if the layer is drawn.
    void invalidate(const QRect& area) const;

private:
    LayerHost* m_view;
    int m_tag = 0;
    bool m_visible = true;
    bool m_takesPresses = true;
};
