#pragma once
// The zoomable, layered photo view: one 32-bit photo drawn at a fixed scale (smScale) or fitted to
// the view (smResize), nearest neighbour, centred where it is smaller than the view and scrolled
// where it is larger, with an ordered list of layers drawn over it.
//
// Coordinates: "view" coordinates are view pixels from the top-left corner of the view's viewport
// (the view less its scroll bars; the bars lie right and below, so this is also the view's own
// top-left corner); "photo" coordinates are photo pixels. viewgeo::ViewMapping states the mapping.
//
// Scroll bars: with ScrollBarPolicy::Automatic both appear together when the drawn photo is larger
// than the view in either direction (see viewgeo::layoutView); with Never none is shown, and the
// photo can still be scrolled with scrollBy. The mouse wheel does not scroll: it only reports.
//
// Painting: only the exposed part is drawn, and only changed areas are repainted; scrollBy
// repaints at once.

#include "view/geometry/ResizeGrips.h"
#include "view/geometry/ViewLayout.h"
#include "view/geometry/ViewMapping.h"
#include "view/widget/LayerHost.h"
#include "view/widget/LayerList.h"
#include "view/widget/PhotoPainter.h"
#include "view/widget/ViewLayer.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QPointer>

class TImgView32 : public QAbstractScrollArea, public LayerHost
{
    Q_OBJECT

public:
    using ScaleMode = viewgeo::ScaleMode;
    static constexpr ScaleMode smScale = ScaleMode::smScale;
    static constexpr ScaleMode smResize = ScaleMode::smResize;
    // clSilver, the main view's background.
    static constexpr QRgb Silver = 0xffc0c0c0;

    explicit TImgView32(QWidget* parent = nullptr);
    ~TImgView32() override;

    // --- The photo ----------------------------------------------------------------------------
    // Replaces the photo (converted to Format_RGB32 and drawn opaque; a Format_RGB32 image is
    // shared, not copied). Scale and scale mode stay; a photo of another size is shown from its
    // middle, one of the same size keeps the scroll positions.
    void setBitmap(const QImage& bitmap);
    const QImage& bitmap() const { return m_photo; }
    bool isEmpty() const { return m_photo.isNull(); }

    // --- Scale and scale mode -----------------------------------------------------------------
    float scale() const { return m_scale; }
    // Values below 0.001 (and NaN) become 0.001; a value equal to the current scale does nothing;
    // otherwise the photo point at the middle of the viewport stays there and the view repaints.
    void setScale(float scale);
    ScaleMode scaleMode() const { return m_mode; }
    // Always brings the middle of the photo to the middle of the view, even for the current mode.
    void setScaleMode(ScaleMode mode);

    // --- Appearance ---------------------------------------------------------------------------
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color);
    viewgeo::ScrollBarPolicy scrollBarPolicy() const { return m_barPolicy; }
    void setScrollBarPolicy(viewgeo::ScrollBarPolicy policy);
    // The lead's cursor for the whole view (SizeAll while panning); Default gives the layers'
    // cursors back.
    void setCursorShape(viewgeo::CursorShape shape);
    viewgeo::CursorShape cursorShape() const { return m_cursorShape; }

    // --- Scrolling and geometry ---------------------------------------------------------------
    QPoint scrollPosition() const { return {m_layout.scrollX, m_layout.scrollY}; }
    // Scrolls by (dx, dy) view pixels, stopping at the photo's edges, and repaints at once.
    void scrollBy(int dx, int dy);
    // The visible part of the view: (0, 0) to the viewport's size, in view coordinates.
    QRect viewportRect() const;
    // Where the drawn photo lies, in view coordinates (may reach outside the viewport).
    QRect photoRect() const;
    const viewgeo::ViewLayout& layout() const { return m_layout; }
    const viewgeo::ViewMapping& mapping() const override { return m_mapping; }
    QPointF viewToPhoto(QPointF view) const;
    QPointF photoToView(QPointF photo) const;
    // The photo pixel drawn at view pixel `view` (outside 0..size-1 off the photo).
    QPoint photoPixelAt(QPoint view) const;

    // --- Layers (created with `new PictureLayer(view)` etc., on top) --------------------------
    int layerCount() const { return m_layers.count(); }
    ViewLayer* layer(int index) const { return m_layers.at(index); }
    const QList<ViewLayer*>& layers() const { return m_layers.all(); }
    int indexOfLayer(const ViewLayer* layer) const override { return m_layers.indexOf(layer); }
    void bringToFront(ViewLayer* layer) override;
    // Destroys `layer` (same as delete).
    void deleteLayer(ViewLayer* layer);
    // The layer a press at `pos` would go to, or nullptr.
    ViewLayer* pressTargetAt(QPoint pos) const { return m_layers.pressTargetAt(pos); }

    // Repaints the whole view at the next paint cycle.
    void requestRepaint();

signals:
    // Every press, move and release over the view, in view coordinates, after the layers had
    // them. `layer` is the layer that won the press (and holds the mouse until the release), or
    // for a move without a held layer the press target under the mouse; nullptr when none.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y, ViewLayer* layer);
    void mouseMove(Qt::KeyboardModifiers modifiers, int x, int y, ViewLayer* layer);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y, ViewLayer* layer);
    // One per wheel notch: towards the user (down) and away from the user (up). The event is left
    // unhandled for the parent.
    void mouseWheelDown(Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseWheelUp(Qt::KeyboardModifiers modifiers, QPoint pos);
    // A layer won a press and did not handle it itself (every layer but the resize frame).
    void layerMouseDown(ViewLayer* layer, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // `layer` is being destroyed and has left the list; only its identity may be used.
    void layerRemoved(ViewLayer* layer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The layers' calls (LayerHost).
    void addLayer(ViewLayer* layer) override;
    void removeLayer(ViewLayer* layer) override;
    void invalidateArea(const QRect& area) override;
    void layerPressed(ViewLayer* layer, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) override;

    viewgeo::ViewInput layoutInput() const;
    // Lays the view out again, carrying the scroll positions over by `rule`.
    void relayout(viewgeo::ScrollRule rule);
    void applyScrollBars();
    void updateCursor(QPoint pos);

    QImage m_photo;
    float m_scale = 1.0f;
    ScaleMode m_mode = ScaleMode::smScale;
    QColor m_background;
    viewgeo::ScrollBarPolicy m_barPolicy = viewgeo::ScrollBarPolicy::Automatic;
    viewgeo::ViewLayout m_layout;
    viewgeo::ViewMapping m_mapping;
    bool m_inLayout = false;

    LayerList m_layers;
    PhotoPainter m_painter;
    QPointer<ViewLayer> m_mouseHolder;  // the layer that won the press, until the release
    viewgeo::CursorShape m_cursorShape = viewgeo::CursorShape::Default;
    viewgeo::CursorShape m_shownCursor = viewgeo::CursorShape::Default;
    int m_wheelRest = 0;  // wheel angle not yet reported, in eighths of a degree
};
