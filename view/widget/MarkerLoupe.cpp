/*
 * Shows a magnified square of photo pixels around the edge being dragged on a resize frame, and
 * refreshes it at most once per timer interval. follow() either refreshes at once and starts the
 * single-shot timer, or, while the timer runs, stores only the latest call in m_pending;
 * endOfFrame() replays that call and re-arms the timer. refresh() works out the focus, the
 * top-left source pixel, the edge positions and the on-screen area, then does only the work whose
 * inputs changed. A new source recopies the cells, recomposes and repaints the whole square; a
 * moved edge recomposes but repaints only the old and new edge strips; a new area only moves the
 * widget. paintEvent copies the composed picture to the screen.
 */
#include "view/widget/MarkerLoupe.h"

#include "view/widget/ResizeFrame.h"
#include "view/widget/TImgView32.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A strip is 2 * 2 + 1 = 5 pixels wide and is centred on the rounded edge position.
constexpr int StripHalfWidth = 2;
constexpr int PaintBandRows = 24;  // an edge is drawn 3 pixels wide; its strip takes one more

// Rounds a loupe coordinate to the nearest whole pixel, with halves rounded away from zero, so
// 12.5 becomes 13; compose() and edgeStrips() both use it, so a repainted strip always covers the
// drawn line.
int LoupePixel(double position)
{
    return static_cast<int>(std::lround(position));
}

}  // namespace

// The loupe is a child of the view's viewport, so its position is in viewport coordinates and it
// lies over the painted photo.
MarkerLoupe::MarkerLoupe(TImgView32* view, viewgeo::LoupeSettings settings, int frameMs)
    : QWidget(view->viewport())
    , m_view(view)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("MarkerLoupe"));
    // Qt does not erase the widget before paintEvent, which draws the composed square itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse events pass through to the viewport beneath, so the drag keeps reaching the view and
    // its layers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(m_settings.side(), m_settings.side());
    // Stays hidden until a refresh finds something to focus on.
    hide();
    m_frame.setSingleShot(true);
    // A negative frameMs counts as 0; with interval 0, follow() never starts the timer, so every
    // move refreshes at once.
    m_frame.setInterval(std::max(0, frameMs));
    connect(&m_frame, &QTimer::timeout, this, &MarkerLoupe::endOfFrame);
}

void MarkerLoupe::follow(const ResizeFrame* frame, QPoint pointer)
{
    // A running timer means a refresh has already happened in this frame, so the move is deferred.
    if (m_frame.isActive()) {
        m_pending = Pending{frame, pointer};  // the latest move wins
        return;
    }
    // The first move after an idle frame refreshes immediately, and the timer then marks the rest
    // of the frame as taken.
    refresh(frame, pointer);
    if (m_frame.interval() > 0)
        m_frame.start();
}

// Runs when the frame's timer expires. With no deferred move the timer is left stopped, so the
// next follow() refreshes at once.
void MarkerLoupe::endOfFrame()
{
    if (!m_pending)
        return;
    // Copied out before the reset. Because due.frame is a QPointer, a frame destroyed in the
    // meantime arrives as nullptr, and refresh() then ends the loupe.
    const Pending due = *m_pending;
    m_pending.reset();
    refresh(due.frame.data(), due.pointer);
    // Restarted because this refresh takes up the new frame.
    m_frame.start();
}

void MarkerLoupe::refresh(const ResizeFrame* frame, QPoint pointer)
{
    // Counts every refresh, including those that only hide the loupe.
    ++m_refreshes;
    const PositionedLayer* layer = frame != nullptr ? frame->attachedLayer() : nullptr;
    const viewgeo::DragState state = frame != nullptr ? frame->dragState() : viewgeo::DragState::None;
    // Adding 0.5 maps the centre of the pointer's view pixel rather than its corner.
    const QPointF under = m_view->viewToPhoto(QPointF(pointer) + QPointF(0.5, 0.5));
    // A focus is computed only when the frame has an attached layer in photo space and the view
    // has a photo; in every other case the loupe ends.
    const std::optional<viewgeo::PointF> focus =
        layer != nullptr && layer->space() == viewgeo::LayerSpace::Photo && !m_view->isEmpty()
        ? viewgeo::LoupeFocus(state, layer->location(), {under.x(), under.y()})
        : std::nullopt;
    if (!focus) {
        end();
        return;
    }

    const viewgeo::PixelPoint source = viewgeo::LoupeSource(*focus, m_settings.span, m_source);
    const viewgeo::LoupeEdges edges = viewgeo::LoupeEdgesOf(state, layer->location(), source, m_settings.zoom);
    const QRect viewport = m_view->viewportRect();
    const viewgeo::PixelRect area =
        viewgeo::LoupeArea({pointer.x(), pointer.y()}, {viewport.width(), viewport.height()}, m_settings, m_area);

    // m_source is empty after end(), so the first refresh of a drag always recopies and fully
    // repaints.
    if (source != m_source) {
        m_source = source;
        m_edges = edges;
        copyCells();
        compose();
        update();
    } else if (edges != m_edges) {
        // QRect's | operator gives the bounding rectangle of the old and new strips, so both the
        // erased line and the newly drawn line are repainted in one update.
        const QRect changed = edgeStrips(m_edges) | edgeStrips(edges);
        m_edges = edges;
        compose();
        update(changed);
    }
    // m_area is also cleared by end(), so the first refresh of a drag always moves the widget.
    if (area != m_area) {
        m_area = area;
        move(area.left, area.top);
    }
    if (isHidden()) {
        // Raised above the viewport's other children before being shown.
        raise();
        show();
    }
}

// Stopping the timer lets the next follow() refresh at once. Clearing the source and area forces
// that refresh to recopy, recompose and move the widget.
void MarkerLoupe::end()
{
    m_frame.stop();
    m_pending.reset();
    hide();
    m_source.reset();
    m_area.reset();
    m_edges = {};
}

// Fills m_cells with span x span photo pixels, with m_source as the top-left pixel, so m_source
// must be set. Pixels outside the photo take the view's background colour; for example, with x =
// -2, columns 0 and 1 are background.
void MarkerLoupe::copyCells()
{
    const int span = m_settings.span;
    m_cells.resize(static_cast<std::size_t>(span) * static_cast<std::size_t>(span));
    const QImage& photo = m_view->bitmap();
    const int width = photo.width(), height = photo.height();
    const QRgb background = m_view->backgroundColor().rgb();
    QRgb* out = m_cells.data();
    for (int row = 0; row < span; ++row, out += span) {
        const int y = m_source->y + row;
        // A row above or below the photo is background across its whole width.
        if (y < 0 || y >= height) {
            std::fill_n(out, span, background);
            continue;
        }
        // The photo's rows are read as 32-bit pixels.
        const auto* in = reinterpret_cast<const QRgb*>(photo.constScanLine(y));
        for (int column = 0; column < span; ++column) {
            const int x = m_source->x + column;
            out[column] = x >= 0 && x < width ? in[x] : background;
        }
    }
}

// Returns the 5-pixel-wide bands, in loupe coordinates, that cover the given vertical and
// horizontal edge lines. The result is empty when neither edge is set.
QRect MarkerLoupe::edgeStrips(const viewgeo::LoupeEdges& edges) const
{
    QRect strips;
    const int side = m_settings.side();
    if (edges.x)
        strips |= QRect(LoupePixel(*edges.x) - StripHalfWidth, 0, 2 * StripHalfWidth + 1, side);
    if (edges.y)
        strips |= QRect(0, LoupePixel(*edges.y) - StripHalfWidth, side, 2 * StripHalfWidth + 1);
    return strips;
}

// Rebuilds the whole side x side picture from m_cells and m_edges: the magnified cells first, then
// the edge lines, then the border on top.
void MarkerLoupe::compose()
{
    const int span = m_settings.span, zoom = m_settings.zoom, side = m_settings.side();
    m_picture.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    QRgb* const picture = m_picture.data();
    // Nearest neighbour: each cell becomes a zoom x zoom block.
    for (int row = 0; row < span; ++row) {
        // Cell row `row` starts at picture row row * zoom; for example, with zoom 4, cell row 1
        // fills picture rows 4 to 7.
        QRgb* first = picture + static_cast<std::ptrdiff_t>(row * zoom) * side;
        const QRgb* cells = m_cells.data() + static_cast<std::ptrdiff_t>(row) * span;
        for (int column = 0; column < span; ++column)
            std::fill_n(first + column * zoom, zoom, cells[column]);
        // Only the first picture row of each block is filled cell by cell; the remaining zoom - 1
        // rows are copied from it.
        for (int copy = 1; copy < zoom; ++copy)
            std::copy_n(first, side, first + static_cast<std::ptrdiff_t>(copy) * side);
    }
    const auto pixel = [&](int x, int y) -> QRgb& { return picture[static_cast<std::ptrdiff_t>(y) * side + x]; };
    // The edge: a bright line on a darkened band, readable on any photo, on the boundary between
    // the pixels it separates.
    const auto darken = [](QRgb& c) { c = qRgb(qRed(c) * 3 / 8, qGreen(c) * 3 / 8, qBlue(c) * 3 / 8); };
    const QRgb line = qRgb(255, 64, 64);
    if (m_edges.x) {
        const int x = LoupePixel(*m_edges.x);
        for (int y = 0; y < side; ++y) {
            // dx takes only the values -1 and +1, which darkens the columns on both sides of the
            // line.
            for (int dx = -1; dx <= 1; dx += 2)
                if (x + dx >= 0 && x + dx < side)
                    darken(pixel(x + dx, y));
            // The edge may lie outside the square, so each write is bounds-checked and any part
            // outside is skipped.
            if (x >= 0 && x < side)
                pixel(x, y) = line;
        }
    }
    if (m_edges.y) {
        const int y = LoupePixel(*m_edges.y);
        for (int x = 0; x < side; ++x) {
            for (int dy = -1; dy <= 1; dy += 2)
                if (y + dy >= 0 && y + dy < side)
                    darken(pixel(x, y + dy));
            if (y >= 0 && y < side)
                pixel(x, y) = line;
        }
    }
    // The one-pixel grey border is drawn last, so it covers the ends of the edge lines.
    const QRgb border = qRgb(64, 64, 64);
    for (int i = 0; i < side; ++i)
        pixel(i, 0) = pixel(i, side - 1) = pixel(0, i) = pixel(side - 1, i) = border;
}

void MarkerLoupe::paintEvent(QPaintEvent* event)
{
    // A plain copy of the composed picture, in bands of a few rows: Qt hands larger blits to its
    // thread pool, whose hand-over costs more than copying so few pixels.
    const int side = m_settings.side();
    // Paints nothing until compose() has built a picture of the current side.
    if (m_picture.size() != static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
        return;
    // The QImage wraps m_picture's memory without copying it, and it lives only for this paint.
    const QImage picture(reinterpret_cast<const uchar*>(m_picture.data()), side, side,
                         static_cast<qsizetype>(side) * static_cast<qsizetype>(sizeof(QRgb)), QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect& part : event->region()) {
        // Splits each exposed rectangle into bands of at most 24 rows; for example, a 60-row part
        // is drawn as 24, 24 and 12 rows.
        for (int top = part.top(); top <= part.bottom(); top += PaintBandRows) {
            const QRect band(part.left(), top, part.width(), std::min(PaintBandRows, part.bottom() + 1 - top));
            painter.drawImage(band.topLeft(), picture, band);
        }
    }
}
