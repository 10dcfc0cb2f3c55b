#pragma once
// The resize frame: an undrawn layer attached to one positioned layer, through which the user
// moves and resizes that layer. It uses the attached layer's location and coordinate space, and
// every step of a drag is written to that layer at once.
//
// A press on one of its grips (see viewgeo::frameDragStateAt) resizes, a press elsewhere inside
// moves; the cursor shows the grip's direction. Before each step the resizing handler may change
// the proposed location; the step is applied only if the result differs from the current
// location. The drag arithmetic is in location units (photo pixels for a photo-space layer), with
// a minimum width and height and no maximum.
//
// The frame takes presses only while it is attached and takes presses; being hidden changes
// nothing (it is never drawn). When the attached layer is destroyed, the frame detaches itself.

#include "view/geometry/FrameDrag.h"
#include "view/widget/PositionedLayer.h"

#include <QPointer>

#include <functional>

class ResizeFrame : public ViewLayer
{
    Q_OBJECT

public:
    // sender, location at the press, proposed location (may be changed), drag state, modifiers.
    using ResizingHandler =
        std::function<void(ResizeFrame* sender, const viewgeo::FloatRect& startLocation,
                           viewgeo::FloatRect& newLocation, viewgeo::DragState state, Qt::KeyboardModifiers modifiers)>;

    explicit ResizeFrame(TImgView32* view);

    // Attaches to `layer` (nullptr detaches); ends any drag in progress.
    void attach(PositionedLayer* layer);
    void detach() { attach(nullptr); }
    PositionedLayer* attachedLayer() const { return m_layer.data(); }

    void setResizingHandler(ResizingHandler handler) { m_resizing = std::move(handler); }

    viewgeo::FrameLimits limits() const { return m_limits; }
    void setMinimumSize(float width, float height) { m_limits = {width, height}; }

    int handleSize() const { return m_handleSize; }
    void setHandleSize(int size) { m_handleSize = size; }

    // The state of the drag in progress (None when there is none).
    viewgeo::DragState dragState() const { return m_dragging ? m_state : viewgeo::DragState::None; }
    // What a press at `pos` would do.
    viewgeo::DragState dragStateAt(QPoint pos) const;

    bool hitTest(QPoint pos) const override;
    viewgeo::CursorShape cursorAt(QPoint pos) const override;
    viewgeo::CursorShape dragCursor() const override;
    void mousePress(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) override;
    void mouseDrag(Qt::KeyboardModifiers modifiers, QPoint pos) override;
    void mouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) override;

private:
    QPointer<PositionedLayer> m_layer;
    ResizingHandler m_resizing;
    viewgeo::FrameLimits m_limits;
    int m_handleSize = viewgeo::DefaultHandleSize;

    bool m_dragging = false;
    viewgeo::DragState m_state = viewgeo::DragState::None;
    viewgeo::FloatRect m_startLocation{0.0f, 0.0f, 0.0f, 0.0f};
    QPoint m_startPos;
};
