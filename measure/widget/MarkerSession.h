#pragma once
// The guide markers of one photo view and the one resize frame shared by them: which marker is
// selected, making, showing and hiding markers, and the frame that follows the selection. The
// rules themselves are widget-free (measure/MarkerRules.h); this class applies them to the layers.
//
// A marker is a picture layer tagged with its item (1..9), in photo coordinates. The frame is made
// at the first selection, kept for the life of the view, never drawn, and takes presses only
// while it is attached to the selected marker.

#include "measure/MarkerRules.h"
#include "measure/MeasureSet.h"
#include "view/geometry/FloatRect.h"
#include "view/widget/ResizeFrame.h"

#include <QObject>
#include <QPointer>
#include <QString>

class PictureLayer;
class TImgView32;
class ViewLayer;

// The guide pictures are blended at this opacity out of 255.
inline constexpr int MarkerOpacity = 70;
inline constexpr float FrameMinimumSize = 1.0f;
inline constexpr int FrameHandleSize = 3;

// Between the view's rectangles and drag states and the measurement's.
SegmentRect ToSegmentRect(const viewgeo::FloatRect& r);
viewgeo::FloatRect ToViewRect(const SegmentRect& r);
MarkerDrag ToMarkerDrag(viewgeo::DragState state);

class MarkerSession : public QObject
{
    Q_OBJECT

public:
    explicit MarkerSession(QObject* parent = nullptr);

    // The view the markers live on; set once, before any other call.
    void setView(TImgView32* view) { m_view = view; }
    TImgView32* view() const { return m_view; }

    // Hides every layer but `item`'s marker and the cross lines (the frame too, which changes
    // nothing for it) and answers the index of `item`'s marker, or -1.
    int FindSegmentMarker(int item);
    // Makes the marker at `index` drawn and taking presses again.
    void showMarker(int index);
    // The marker at `index` of the view's layers, or nullptr when that layer is no marker.
    PictureLayer* markerAt(int index) const;

    // A new marker on top of the layers: `guidePicture` loaded, at its own size centred on the
    // photo pixel under the middle of the viewport, blended at MarkerOpacity. Its tag is left to
    // the caller. When the picture cannot be loaded the layer is destroyed again and the error
    // (PictureError) goes on to the caller.
    PictureLayer* CreateSegmentMarker(const QString& guidePicture);

    // Attaches the frame to `marker` (nullptr: to none). Answers false, changing nothing, when
    // `marker` is already the selection; the frame is made at the first selection of a marker.
    // `resizing` becomes the frame's resizing hook.
    bool SelectSegmentMarker(PictureLayer* marker, ResizeFrame::ResizingHandler resizing);

    const QPointer<PictureLayer>& SelectedMarker() const { return m_selected; }
    const QPointer<ResizeFrame>& frame() const { return m_frame; }

private:
    TImgView32* m_view = nullptr;
    QPointer<PictureLayer> m_selected;
    QPointer<ResizeFrame> m_frame;
};
