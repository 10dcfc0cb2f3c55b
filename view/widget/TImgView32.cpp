/*
 * A scroll-area photo view. Every change to the photo, scale, mode, bar policy, size or scroll
 * position goes through relayout(), which computes the layout and the view mapping from the
 * current inputs and syncs the scroll bars. paintEvent paints the photo through PhotoPainter and
 * then the visible layers in list order. Mouse events go to the layer under the press, which holds
 * the mouse until every button is up, and each event is also emitted as a signal. Wheel notches
 * are emitted as signals and never scroll the view.
 */
#include "view/widget/TImgView32.h"

#include "view/geometry/Zoom.h"
#include "view/widget/ViewLayer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

using viewgeo::ScrollRule;

namespace {

// Any shape without a match, including Default, becomes the arrow cursor.
Qt::CursorShape QtCursor(viewgeo::CursorShape shape)
{
    switch (shape) {
    case viewgeo::CursorShape::SizeHorizontal: return Qt::SizeHorCursor;
    case viewgeo::CursorShape::SizeVertical: return Qt::SizeVerCursor;
    case viewgeo::CursorShape::SizeTopLeftBottomRight: return Qt::SizeFDiagCursor;
    case viewgeo::CursorShape::SizeTopRightBottomLeft: return Qt::SizeBDiagCursor;
    case viewgeo::CursorShape::SizeAll: return Qt::SizeAllCursor;
    case viewgeo::CursorShape::Default: break;
    }
    return Qt::ArrowCursor;
}

constexpr int WheelNotch = 120;       // angle delta of one notch, eighths of a degree
constexpr int MaxLayerClipRects = 8;  // beyond this many, one clip region costs less than painting each part

}  // namespace

// The background starts as the palette's Window colour.
TImgView32::TImgView32(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_background(palette().color(QPalette::Window))
{
    setFrameShape(QFrame::NoFrame);
    setViewportMargins(0, 0, 0, 0);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);  // every exposed pixel is painted
    // Lays out the view with no photo, so the layout and mapping are valid before any photo is
    // set.
    relayout(ScrollRule::Centre);
}

TImgView32::~TImgView32()
{
    // The owner may be half destroyed already: no signals from here on.
    blockSignals(true);
    // Deletes from the last layer backwards; the loop ends only because each deleted layer leaves
    // m_layers.
    while (m_layers.count() > 0)
        delete m_layers.at(m_layers.count() - 1);
}

void TImgView32::setBitmap(const QImage& bitmap)
{
    const QSize before = m_photo.size();
    // Any other format is converted to RGB32, which PhotoPainter reads as 32-bit pixels.
    m_photo = bitmap.format() == QImage::Format_RGB32 || bitmap.isNull() ? bitmap
                                                                         : bitmap.convertToFormat(QImage::Format_RGB32);
    // A photo of another size shows its middle; one of the same size keeps the scroll positions.
    relayout(m_photo.size() == before ? ScrollRule::Clamp : ScrollRule::Centre);
    viewport()->update();
}

void TImgView32::setScale(float scale)
{
    // The scale is passed through ViewScale before the comparison, so a value it maps to the
    // current scale does nothing.
    scale = viewgeo::ViewScale(scale);
    if (scale == m_scale)
        return;
    m_scale = scale;
    const viewgeo::ViewMapping before = m_mapping;
    relayout(ScrollRule::KeepMiddle);
    // Repaints only when the mapping actually changed.
    if (!(before == m_mapping))
        viewport()->update();
}

void TImgView32::setScaleMode(ScaleMode mode)
{
    m_mode = mode;
    relayout(ScrollRule::Centre);
    viewport()->update();
}

void TImgView32::setBackgroundColor(const QColor& color)
{
    m_background = color;
    viewport()->update();
}

void TImgView32::setScrollBarPolicy(viewgeo::ScrollBarPolicy policy)
{
    m_barPolicy = policy;
    relayout(ScrollRule::Clamp);
    viewport()->update();
}

void TImgView32::setCursorShape(viewgeo::CursorShape shape)
{
    m_cursorShape = shape;
    // Re-evaluates the cursor at the pointer's current position at once, without waiting for a
    // mouse move.
    updateCursor(viewport()->mapFromGlobal(QCursor::pos()));
}

void TImgView32::scrollBy(int dx, int dy)
{
    // Each delta is clamped to plus or minus MaxDrawnLength before it is added to the scroll
    // position.
    const auto limited = [](int d) { return std::clamp(d, -viewgeo::MaxDrawnLength, viewgeo::MaxDrawnLength); };
    const viewgeo::ViewMapping before = m_mapping;
    m_layout.scrollX += limited(dx);
    m_layout.scrollY += limited(dy);
    relayout(ScrollRule::Clamp);
    if (!(before == m_mapping))
        viewport()->repaint();
}

QRect TImgView32::viewportRect() const
{
    return {0, 0, m_layout.viewport.width, m_layout.viewport.height};
}

QRect TImgView32::photoRect() const
{
    return {m_layout.offsetX, m_layout.offsetY, m_layout.drawn.width, m_layout.drawn.height};
}

QPointF TImgView32::viewToPhoto(QPointF view) const
{
    const viewgeo::PointF p = m_mapping.mapToImage(viewgeo::PointF{view.x(), view.y()});
    return {p.x, p.y};
}

QPointF TImgView32::photoToView(QPointF photo) const
{
    const viewgeo::PointF p = m_mapping.mapToView(viewgeo::PointF{photo.x(), photo.y()});
    return {p.x, p.y};
}

QPoint TImgView32::photoPixelAt(QPoint view) const
{
    const viewgeo::PixelPoint p = m_mapping.photoPixelAt({view.x(), view.y()});
    return {p.x, p.y};
}

void TImgView32::bringToFront(ViewLayer* layer)
{
    // Repaints only if the layer order actually changed and the layer is visible.
    if (m_layers.bringToFront(layer) && layer->isVisible())
        invalidateArea(layer->viewArea());
}

void TImgView32::deleteLayer(ViewLayer* layer)
{
    // Deletes only layers that belong to this view; nullptr and foreign layers are ignored.
    if (layer != nullptr && layer->view() == this)
        delete layer;
}

void TImgView32::requestRepaint()
{
    viewport()->update();
}

void TImgView32::addLayer(ViewLayer* layer)
{
    // With the view as parent, Qt also deletes any layer still present. Appended layers are
    // painted last, on top.
    layer->setParent(this);
    m_layers.append(layer);
}

void TImgView32::removeLayer(ViewLayer* layer)
{
    m_layers.remove(layer);
    emit layerRemoved(layer);
}

void TImgView32::invalidateArea(const QRect& area)
{
    // Areas outside the viewport are dropped, and an empty result schedules nothing.
    const QRect visible = area.intersected(viewportRect());
    if (!visible.isEmpty())
        viewport()->update(visible);
}

void TImgView32::layerPressed(ViewLayer* layer, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    emit layerMouseDown(layer, button, modifiers, x, y);
}

viewgeo::ViewInput TImgView32::layoutInput() const
{
    const QRect client = contentsRect();
    // The bars' room comes from their size hints, plus the style's spacing when the frame
    // surrounds only the contents.
    int barWidth = verticalScrollBar()->sizeHint().width();
    int barHeight = horizontalScrollBar()->sizeHint().height();
    if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this)) {
        const int spacing = style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this);
        barWidth += spacing;
        barHeight += spacing;
    }
    return {{m_photo.width(), m_photo.height()},
            {client.width(), client.height()},
            m_mode,
            m_scale,
            m_barPolicy,
            barWidth,
            barHeight};
}

void TImgView32::relayout(ScrollRule rule)
{
    // The guard stops re-entry: applyScrollBars() changes bar policies and values, which can call
    // scrollContentsBy() or resizeEvent() from inside this call.
    if (m_inLayout)
        return;
    m_inLayout = true;
    viewgeo::ViewInput input = layoutInput();
    // The old layout is passed in so that the scroll rule can start from the previous scroll
    // positions.
    const viewgeo::ViewLayout previous = m_layout;
    m_layout = viewgeo::LayoutView(input, previous, rule);
    applyScrollBars();
    // A style may take more or less room for the bars than their size hints say: once they are
    // laid out, take the room they really took.
    const QSize real = viewport()->size();
    // Only while visible, because the viewport's size is the one actually laid out only then. A
    // second pass replaces the size-hint bar room with the measured room.
    if (isVisible() && m_layout.barsShown && real != QSize(m_layout.viewport.width, m_layout.viewport.height)) {
        input.verticalBarWidth = input.client.width - real.width();
        input.horizontalBarHeight = input.client.height - real.height();
        m_layout = viewgeo::LayoutView(input, previous, rule);
        applyScrollBars();
    }
    // The mapping is derived once, from the final layout.
    m_mapping = viewgeo::ViewMapping::fromLayout(m_layout, input.photo, m_mode, m_scale);
    m_inLayout = false;
}

void TImgView32::applyScrollBars()
{
    // Both bars are shown or hidden together.
    const Qt::ScrollBarPolicy policy = m_layout.barsShown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    const auto sync = [](QScrollBar* bar, int drawn, int viewport, int position) {
        bar->setRange(0, viewgeo::ScrollMaximum(drawn, viewport));
        bar->setPageStep(std::max(1, viewport));
        // The single step is a twentieth of the viewport, at least 1; for example, 500 pixels
        // gives 25.
        bar->setSingleStep(std::max(1, viewport / 20));
        bar->setValue(position);
    };
    sync(horizontalScrollBar(), m_layout.drawn.width, m_layout.viewport.width, m_layout.scrollX);
    sync(verticalScrollBar(), m_layout.drawn.height, m_layout.viewport.height, m_layout.scrollY);
}

void TImgView32::scrollContentsBy(int, int)
{
    // The user moved a scroll bar (the view's own changes are made with m_inLayout set).
    if (m_inLayout)
        return;
    // Both bars are read, whichever one moved, and relayout() clamps the result.
    m_layout.scrollX = horizontalScrollBar()->value();
    m_layout.scrollY = verticalScrollBar()->value();
    relayout(ScrollRule::Clamp);
    viewport()->update();
}

void TImgView32::resizeEvent(QResizeEvent*)
{
    relayout(ScrollRule::Clamp);
    viewport()->update();
}

void TImgView32::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRegion exposed = event->region();
    m_painter.paint(painter, exposed, m_photo, photoRect().intersected(viewportRect()), m_mapping, m_background);
    // Layers are clipped to one rectangle at a time: a clip region with a hole (the loupe over the
    // view leaves one) sends Qt's scaled and blended drawing to its slower, threaded paths.
    const auto paintLayers = [&] {
        for (ViewLayer* layer : m_layers.all()) {
            if (layer->isVisible())
                layer->paint(painter);
        }
    };
    // With more than 8 rectangles, one clip region is used; otherwise every layer is painted once
    // per exposed rectangle, each clipped to a single rectangle.
    if (exposed.rectCount() > MaxLayerClipRects) {
        painter.setClipRegion(exposed);
        paintLayers();
        return;
    }
    for (const QRect& part : exposed) {
        painter.setClipRect(part);
        paintLayers();
    }
}

void TImgView32::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // While a layer holds the mouse, a press of another button goes to no new layer, and the
    // holder stays.
    if (!m_mouseHolder) {
        ViewLayer* target = m_layers.pressTargetAt(pos);
        m_mouseHolder = target;
        if (target != nullptr)
            target->mousePress(event->button(), event->modifiers(), pos);
    }
    // The signal names the holder, which may be null when no layer was hit.
    emit mouseDown(event->button(), event->modifiers(), pos.x(), pos.y(), m_mouseHolder.data());
    updateCursor(pos);
}

void TImgView32::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    ViewLayer* holder = m_mouseHolder.data();
    // A layer receives drag steps only while a button is down; plain hovering does not drag.
    if (holder != nullptr && event->buttons() != Qt::NoButton)
        holder->mouseDrag(event->modifiers(), pos);
    // The signal names the holder or, when there is none, the layer under the pointer.
    ViewLayer* layer = m_mouseHolder ? m_mouseHolder.data() : m_layers.pressTargetAt(pos);
    emit mouseMove(event->modifiers(), pos.x(), pos.y(), layer);
    updateCursor(pos);
}

void TImgView32::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    ViewLayer* holder = m_mouseHolder.data();
    // Kept as a QPointer because mouseRelease() may delete the layer, in which case the signal
    // gets nullptr.
    const QPointer<ViewLayer> layer = holder != nullptr ? holder : m_layers.pressTargetAt(pos);
    if (holder != nullptr)
        holder->mouseRelease(event->button(), event->modifiers(), pos);
    // The mouse is let go only after every button is up.
    if (event->buttons() == Qt::NoButton)
        m_mouseHolder = nullptr;
    emit mouseUp(event->button(), event->modifiers(), pos.x(), pos.y(), layer.data());
    updateCursor(pos);
}

bool TImgView32::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QAbstractScrollArea::viewportEvent(event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint pos = wheel->position().toPoint();
    // Partial deltas add up across events; for example, three events of 40 make one notch, and a
    // delta of 240 emits two signals.
    m_wheelRest += wheel->angleDelta().y();
    while (m_wheelRest >= WheelNotch) {
        m_wheelRest -= WheelNotch;
        emit mouseWheelUp(wheel->modifiers(), pos);
    }
    while (m_wheelRest <= -WheelNotch) {
        m_wheelRest += WheelNotch;
        emit mouseWheelDown(wheel->modifiers(), pos);
    }
    // Left unhandled: it goes on to this view (wheelEvent) and from there to the parent.
    wheel->ignore();
    // Returning false passes the event on to wheelEvent().
    return false;
}

void TImgView32::wheelEvent(QWheelEvent* event)
{
    // The wheel zooms through the owner's handlers; the view itself never scrolls with it.
    event->ignore();
}

void TImgView32::updateCursor(QPoint pos)
{
    viewgeo::CursorShape shape = m_cursorShape;
    // A shape set with setCursorShape() overrides the layers; Default lets the holder's drag
    // cursor decide first, then the layer under the pointer.
    if (shape == viewgeo::CursorShape::Default) {
        if (const ViewLayer* holder = m_mouseHolder.data())
            shape = holder->dragCursor();
        else if (const ViewLayer* layer = m_layers.pressTargetAt(pos))
            shape = layer->cursorAt(pos);
    }
    // The cursor is set only when the shape changes.
    if (shape != m_shownCursor) {
        m_shownCursor = shape;
        viewport()->setCursor(QtCursor(shape));
    }
}
