#include "view/widget/MarkerLoupe.h"

#include "view/widget/ResizeFrame.h"
#include "view/widget/TImgView32.h"

#include <QPainter>
#include <QPaintEvent>

#include <cmath>

namespace {

constexpr int StripHalfWidth = 2;  // an edge is drawn 3 pixels wide; its strip takes one more

int loupePixel(double position)
{
    return static_cast<int>(std::lround(position));
}

} // namespace

MarkerLoupe::MarkerLoupe(TImgView32* view, viewgeo::LoupeSettings settings)
    : QWidget(view->viewport())
    , m_view(view)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("MarkerLoupe"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(m_settings.side(), m_settings.side());
    hide();
}

void MarkerLoupe::follow(const ResizeFrame* frame, QPoint pointer)
{
    const PositionedLayer* layer = frame != nullptr ? frame->attachedLayer() : nullptr;
    const viewgeo::DragState state = frame != nullptr ? frame->dragState() : viewgeo::DragState::None;
    const QPointF under = m_view->viewToPhoto(QPointF(pointer) + QPointF(0.5, 0.5));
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

    if (source != m_source) {
        m_source = source;
        copyCells();
        update();
    } else if (edges != m_edges) {
        update(edgeStrips(m_edges) | edgeStrips(edges));
    }
    m_edges = edges;
    if (area != m_area) {
        m_area = area;
        move(area.left, area.top);
    }
    if (isHidden()) {
        raise();
        show();
    }
}

void MarkerLoupe::end()
{
    hide();
    m_source.reset();
    m_area.reset();
    m_edges = {};
}

void MarkerLoupe::copyCells()
{
    const int span = m_settings.span;
    if (m_cells.width() != span)
        m_cells = QImage(span, span, QImage::Format_RGB32);
    const QImage& photo = m_view->bitmap();
    const QRgb background = m_view->backgroundColor().rgb();
    for (int row = 0; row < span; ++row) {
        auto* out = reinterpret_cast<QRgb*>(m_cells.scanLine(row));
        const int y = m_source->y + row;
        const QRgb* in = y >= 0 && y < photo.height() ? reinterpret_cast<const QRgb*>(photo.constScanLine(y)) : nullptr;
        for (int column = 0; column < span; ++column) {
            const int x = m_source->x + column;
            out[column] = in != nullptr && x >= 0 && x < photo.width() ? in[x] : background;
        }
    }
}

QRect MarkerLoupe::edgeStrips(const viewgeo::LoupeEdges& edges) const
{
    QRect strips;
    const int side = m_settings.side();
    if (edges.x)
        strips |= QRect(loupePixel(*edges.x) - StripHalfWidth, 0, 2 * StripHalfWidth + 1, side);
    if (edges.y)
        strips |= QRect(0, loupePixel(*edges.y) - StripHalfWidth, side, 2 * StripHalfWidth + 1);
    return strips;
}

void MarkerLoupe::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const int side = m_settings.side();
    painter.drawImage(QRect(0, 0, side, side), m_cells);  // nearest neighbour: no smoothing asked
    // The edge: a light line on a dark one, readable on any photo; it lies on the boundary
    // between the pixels it separates.
    const auto drawEdges = [&](const QColor& color, int width) {
        painter.setPen(QPen(color, width));
        if (m_edges.x)
            painter.drawLine(loupePixel(*m_edges.x), 0, loupePixel(*m_edges.x), side);
        if (m_edges.y)
            painter.drawLine(0, loupePixel(*m_edges.y), side, loupePixel(*m_edges.y));
    };
    drawEdges(QColor(0, 0, 0, 160), 3);
    drawEdges(QColor(255, 64, 64), 1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(0, 0, side - 1, side - 1);
}
