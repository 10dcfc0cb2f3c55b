/*
 * Turns left-button presses and drags on the attached layer's shown rectangle into moves and
 * resizes of that layer. mousePress() records the drag state under the pointer, the layer's
 * location and the press position. Each mouseDrag() maps the pointer's offset from the press into
 * layer units and has FrameDragStep compute the next location, with the resizing handler allowed
 * to change the proposal. mouseRelease() ends the drag.
 */
#include "view/widget/ResizeFrame.h"

#include "view/widget/TImgView32.h"

using viewgeo::DragState;

ResizeFrame::ResizeFrame(TImgView32* view)
    : ViewLayer(view)
{}

void ResizeFrame::attach(PositionedLayer* layer)
{
    m_layer = layer;
    // Any drag in progress ends, so a drag never continues on a newly attached layer.
    m_dragging = false;
    m_state = DragState::None;
}

DragState ResizeFrame::dragStateAt(QPoint pos) const
{
    const PositionedLayer* layer = m_layer.data();
    if (layer == nullptr)
        return DragState::None;
    return viewgeo::FrameDragStateAt(layer->shownRect(), {pos.x(), pos.y()}, m_handleSize);
}

bool ResizeFrame::hitTest(QPoint pos) const
{
    return dragStateAt(pos) != DragState::None;
}

viewgeo::CursorShape ResizeFrame::cursorAt(QPoint pos) const
{
    return viewgeo::CursorFor(dragStateAt(pos));
}

viewgeo::CursorShape ResizeFrame::dragCursor() const
{
    return viewgeo::CursorFor(dragState());
}

void ResizeFrame::mousePress(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    // The frame handles its presses itself: no press notification. Only the left button drags.
    const PositionedLayer* layer = m_layer.data();
    if (button != Qt::LeftButton || layer == nullptr)
        return;
    // A press that hits no grip and not the inside gives None, and no drag starts.
    m_state = dragStateAt(pos);
    m_dragging = m_state != DragState::None;
    // Each step is computed from this start location and the total offset since the press, so the
    // steps do not accumulate rounding.
    m_startLocation = layer->location();
    m_startPos = pos;
}

void ResizeFrame::mouseDrag(Qt::KeyboardModifiers modifiers, QPoint pos)
{
    const PositionedLayer* layer = m_layer.data();
    if (!m_dragging || layer == nullptr)
        return;
    const QPoint moved = pos - m_startPos;
    const viewgeo::PointF delta =
        view()->mapping().layerDelta({static_cast<double>(moved.x()), static_cast<double>(moved.y())}, layer->space());
    // Lets the code detect whether the handler called below destroyed this frame.
    const QPointer<ResizeFrame> self(this);
    const std::optional<viewgeo::FloatRect> next =
        viewgeo::FrameDragStep(m_startLocation, layer->location(), m_state, delta, m_limits,
                               [&](const viewgeo::FloatRect& start, viewgeo::FloatRect& proposed, DragState state) {
                                   if (m_resizing)
                                       m_resizing(this, start, proposed, state, modifiers);
                               });
    // The hook may have destroyed the frame, detached it or destroyed the layer.
    if (!self || !m_dragging || !next)
        return;
    // m_layer is read again because the hook may have attached another layer.
    if (PositionedLayer* target = m_layer.data())
        target->setLocation(*next);
}

void ResizeFrame::mouseRelease(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    // Releasing other buttons leaves a left-button drag running.
    if (button == Qt::LeftButton) {
        m_dragging = false;
        m_state = DragState::None;
    }
}
