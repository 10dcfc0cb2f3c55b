#pragma once
// The loupe of a photo view: while a grip of a resize frame is dragged, a small square near the
// pointer shows the photo around the dragged edge, magnified with nearest neighbour, the edge
// drawn across it (see viewgeo's Loupe.h for where it looks and where it lies).
//
// It costs its own pixels at most, at any photo size: it copies only the span of photo pixels it
// shows, and magnifies it once, only when that span moves; when only the edge moves it repaints
// the edge's two strips. It refreshes at most once a display frame (FrameMs): the first move of a
// drag at once, later moves within the frame at its end, with the latest pointer. It never takes
// the mouse and never draws on the view itself.

#include "view/geometry/Loupe.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class ResizeFrame;
class TImgView32;

class MarkerLoupe : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FrameMs = 16;  // one frame of a 60 Hz display

    // frameMs 0: a refresh on every move.
    explicit MarkerLoupe(TImgView32* view, viewgeo::LoupeSettings settings = {}, int frameMs = FrameMs);

    // Shows the loupe for the drag of `frame` with the pointer at `pointer` (view pixels), or hides
    // it when no grip of a photo-space frame is being dragged: at once when the loupe has not
    // refreshed in this frame, otherwise at the frame's end.
    void follow(const ResizeFrame* frame, QPoint pointer);
    // Hides the loupe at once and drops a refresh still due; the next drag places it afresh.
    void end();

    // False while a follow() waits for the end of the frame.
    bool isCurrent() const { return !m_pending; }
    // How many times it has looked at the photo and the frame (for the benchmarks).
    long long refreshCount() const { return m_refreshes; }

    // What it shows, for tests: the photo pixel of the top-left cell and the edges.
    std::optional<viewgeo::PixelPoint> source() const { return m_source; }
    const viewgeo::LoupeEdges& edges() const { return m_edges; }
    // The photo pixel shown in cell (column, row), 0..span-1; the background off the photo.
    QRgb cell(int column, int row) const { return m_cells[static_cast<std::size_t>(row * m_settings.span + column)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Pending
    {
        QPointer<const ResizeFrame> frame;
        QPoint pointer;
    };

    void refresh(const ResizeFrame* frame, QPoint pointer);
    void endOfFrame();
    void copyCells();
    void compose();
    QRect edgeStrips(const viewgeo::LoupeEdges& edges) const;

    TImgView32* m_view;
    viewgeo::LoupeSettings m_settings;
    std::optional<viewgeo::PixelPoint> m_source;
    std::optional<viewgeo::PixelRect> m_area;
    viewgeo::LoupeEdges m_edges;
    std::vector<QRgb> m_cells;    // span x span photo pixels, background off the photo
    std::vector<QRgb> m_picture;  // side x side: the cells magnified, the edges and the border
                                  // drawn; painting is a plain copy
    QTimer m_frame;               // runs from a refresh to the end of its frame
    std::optional<Pending> m_pending;
    long long m_refreshes = 0;
};
