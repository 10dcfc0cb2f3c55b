/*
 * Draws one clickable entry: an optional icon in a fixed left column, then the caption, elided to
 * fit the width.
 */
#include "app/toolpanel/ToolPanelItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "app/toolpanel/ToolPanelStyle.h"

namespace {

constexpr int IconColumn = 14;  // room for an 8 x 8 icon and its gap to the caption

}  // namespace

ToolPanelItem::ToolPanelItem(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setCursor(Qt::PointingHandCursor);
    // Tab focus only, so clicking an entry does not take the focus from another control.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ToolPanelItem::setCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void ToolPanelItem::setImage(int index, const QPixmap& picture)
{
    m_imageIndex = index;
    m_image = picture;
    update();
}

QSize ToolPanelItem::sizeHint() const
{
    const int textHeight = fontMetrics().height();
    // The icon column is counted even without a picture; the height is at least 16, e.g. a
    // 13-pixel font gives 16, a 17-pixel one 18.
    return QSize(IconColumn + fontMetrics().horizontalAdvance(m_caption), std::max(16, textHeight + 1));
}

void ToolPanelItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int x = 0;
    if (!m_image.isNull()) {
        const QSize size = m_image.deviceIndependentSize().toSize();
        // The icon sits 2 pixels in and is centred vertically; the caption then starts at
        // IconColumn, or at 0 when there is no picture.
        painter.drawPixmap(QPoint(2, (height() - size.height()) / 2), m_image);
        x = IconColumn;
    }
    QFont captionFont = font();
    // Focus underlines just as hover does; it is the only sign that the entry has the keyboard
    // focus.
    captionFont.setUnderline(m_hovered || hasFocus());
    painter.setFont(captionFont);
    painter.setPen(toolpanelstyle::Link);
    const QRect textRect(x, 0, width() - x, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(m_caption, Qt::ElideRight, textRect.width()));
}

void ToolPanelItem::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ToolPanelItem::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ToolPanelItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Fires only if the release is still inside the entry, so pressing and then dragging off
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    else
        QWidget::mouseReleaseEvent(event);
}

void ToolPanelItem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QWidget::keyPressEvent(event);
}
