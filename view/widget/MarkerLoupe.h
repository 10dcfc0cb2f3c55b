#pragma once
// The loupe of a photo view: while a grip of a resize frame is dragged, a small square near the
// pointer shows the photo around the dragged edge, magnified with nearest neighbour, the edge
// drawn across it (see viewgeo's Loupe.h for where it looks and where it lies).
//
// It costs its own pixels at most, at any photo size: it copies only the span of photo pixels it
// shows, and only when that span moves; when only the edge moves it repaints the edge's two
// strips. It never takes the mouse and never draws on the view itself.

#include "view/geometry/Loupe.h"

#include <QImage>
#include <QWidget>

#include <optional>

class ResizeFrame;
class TImgView32;

class MarkerLoupe : public QWidget
{
    Q_OBJECT

public:
    explicit MarkerLoupe(TImgView32* view, viewgeo::LoupeSettings settings = {});

    // Shows the loupe for the drag of `frame` with the pointer at `pointer` (view pixels), or hides
    // it when no grip of a photo-space frame is being dragged.
    void follow(const ResizeFrame* frame, QPoint pointer);
    // Hides the loupe; the next drag places it afresh.
    void end();

    // What it shows, for tests: the photo pixel of the top-left cell and the edges.
    std::optional<viewgeo::PixelPoint> source() const { return m_source; }
    const viewgeo::LoupeEdges& edges() const { return m_edges; }
    const QImage& cells() const { return m_cells; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void copyCells();
    QRect edgeStrips(const viewgeo::LoupeEdges& edges) const;

    TImgView32* m_view;
    viewgeo::LoupeSettings m_settings;
    std::optional<viewgeo::PixelPoint> m_source;
    std::optional<viewgeo::PixelRect> m_area;
    viewgeo::LoupeEdges m_edges;
    QImage m_cells;  // span x span photo pixels, background off the photo
};
