/*
 * Applies the measuring rules to the layers of a TImgView32 and keeps the one resize frame
 * following the selected marker. FindSegmentMarker collects the layer tags, lets ScanMarkerLayers
 * decide, then hides the layers it answers; showMarker reverses that for one index.
 * CreateSegmentMarker builds a picture layer placed by ViewportMiddle and InitialMarkerRect.
 * SelectSegmentMarker moves the frame, made on first use, between markers. The view is used
 * without a null check, so setView must come first.
 */
#include "measure/widget/MarkerSession.h"

#include "view/decode/PictureFormats.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

#include <vector>

using viewgeo::DragState;

// Field-for-field copies: both types hold left, top, right and bottom in photo pixels, so no
// conversion is needed.
SegmentRect ToSegmentRect(const viewgeo::FloatRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

viewgeo::FloatRect ToViewRect(const SegmentRect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

MarkerDrag ToMarkerDrag(DragState state)
{
    switch (state) {
    case DragState::None: return MarkerDrag::None;
    case DragState::Move: return MarkerDrag::Move;
    case DragState::Left: return MarkerDrag::Left;
    case DragState::Top: return MarkerDrag::Top;
    case DragState::Right: return MarkerDrag::Right;
    case DragState::Bottom: return MarkerDrag::Bottom;
    case DragState::TopLeft: return MarkerDrag::TopLeft;
    case DragState::TopRight: return MarkerDrag::TopRight;
    case DragState::BottomLeft: return MarkerDrag::BottomLeft;
    case DragState::BottomRight: return MarkerDrag::BottomRight;
    }
    // Reached only for a DragState value outside the listed ones.
    return MarkerDrag::None;
}

MarkerSession::MarkerSession(QObject* parent)
    : QObject(parent)
{}

int MarkerSession::FindSegmentMarker(int item)
{
    const QList<ViewLayer*> layers = m_view->layers();
    std::vector<int> tags;
    // Tags are copied in layer order, so the indices ScanMarkerLayers answers are indices into
    // layers.
    tags.reserve(static_cast<std::size_t>(layers.size()));
    for (const ViewLayer* layer : layers)
        tags.push_back(layer->tag());
    const MarkerScan scan = ScanMarkerLayers(tags, item);
    for (int index : scan.hidden) {
        // A hidden marker is neither drawn nor takes presses. The frame is never drawn, and
        // whether it takes presses follows the selection alone.
        ViewLayer* layer = layers.at(index);
        layer->setVisible(false);
        if (layer != m_frame.data())
            layer->setTakesPresses(false);
    }
    return scan.found;
}

void MarkerSession::showMarker(int index)
{
    // Nothing happens when the view answers no layer for index.
    if (ViewLayer* layer = m_view->layer(index)) {
        layer->setVisible(true);
        layer->setTakesPresses(true);
    }
}

PictureLayer* MarkerSession::markerAt(int index) const
{
    // qobject_cast answers nullptr for any layer that is not a PictureLayer.
    return qobject_cast<PictureLayer*>(m_view->layer(index));
}

PictureLayer* MarkerSession::CreateSegmentMarker(const QString& guidePicture)
{
    auto* marker = new PictureLayer(m_view);
    // The layer exists before the picture is loaded; on any exception it is deleted and the
    // exception rethrown, so a failed load leaves no empty layer behind.
    try {
        const QImage picture = LoadPictureFile(guidePicture);
        marker->setPicture(picture);
        const QRect viewport = m_view->viewportRect();
        // Right and bottom are left + width and top + height; e.g. a viewport at 0,0 of 800x600
        // gives the middle (400, 300).
        const ViewPixel middle = ViewportMiddle(viewport.left(), viewport.top(), viewport.left() + viewport.width(),
                                                viewport.top() + viewport.height());
        const QPoint under = m_view->photoPixelAt(QPoint(middle.x, middle.y));
        marker->setLocation(ToViewRect(InitialMarkerRect(under.x(), under.y(), picture.width(), picture.height())));
    } catch (...) {
        delete marker;
        throw;
    }
    // The opacity is set only once loading and placement have succeeded, outside the try.
    marker->setMasterOpacity(MarkerOpacity);
    return marker;
}

bool MarkerSession::SelectSegmentMarker(PictureLayer* marker, ResizeFrame::ResizingHandler resizing)
{
    if (marker == m_selected.data())
        return false;
    ResizeFrame* frame = m_frame.data();
    if (frame != nullptr) {
        // The old attachment is dropped and presses are turned off before m_selected changes, so a
        // selection of nullptr leaves the frame detached and inert.
        frame->detach();
        frame->setTakesPresses(false);
        m_view->requestRepaint();
    }
    m_selected = marker;
    if (marker == nullptr)
        return true;
    // The frame is first made here, with the one-pixel minimum and the handle size; later
    // selections reuse it and call bringToFront on it.
    if (frame == nullptr) {
        frame = new ResizeFrame(m_view);
        frame->setMinimumSize(FrameMinimumSize, FrameMinimumSize);
        frame->setHandleSize(FrameHandleSize);
        m_frame = frame;
    } else {
        frame->bringToFront();
    }
    frame->attach(marker);
    frame->setTakesPresses(true);
    // The hook is replaced on each selection, so the one given for the previous marker is not
    // kept.
    frame->setResizingHandler(std::move(resizing));
    return true;
}
