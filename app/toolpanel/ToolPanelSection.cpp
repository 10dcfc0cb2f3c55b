/*
 * Lays out a section as a vertical list under a caption band it paints itself: entries first, then
 * any added content, then a stretch that takes the rest of the fixed height. Entry clicks are
 * re-emitted as itemClicked with the entry's index.
 */
#include "app/toolpanel/ToolPanelSection.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "app/toolpanel/ToolPanelItem.h"
#include "app/toolpanel/ToolPanelStyle.h"

namespace style = toolpanelstyle;

ToolPanelSection::ToolPanelSection(const QString& caption, int height, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_layout(new QVBoxLayout(this))
{
    setFixedHeight(height);
    // The top margin, 20 + 3 = 23, keeps entries below the caption band, which counts toward the
    // fixed height.
    m_layout->setContentsMargins(10, style::SectionTitleHeight + 3, 6, 2);
    m_layout->setSpacing(0);
    m_layout->addStretch(1);
}

void ToolPanelSection::setCaption(const QString& caption)
{
    m_caption = caption;
    update(0, 0, width(), style::SectionTitleHeight);
}

ToolPanelItem* ToolPanelSection::addItem(const QString& caption)
{
    auto* entry = new ToolPanelItem(caption, this);
    const int index = itemCount();
    // Entries go above any content and above the closing stretch.
    m_layout->insertWidget(index, entry);
    m_items.push_back(entry);
    // The lambda keeps the index the entry had when it was added.
    connect(entry, &ToolPanelItem::clicked, this, [this, index] { emit itemClicked(index); });
    return entry;
}

ToolPanelItem* ToolPanelSection::item(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

void ToolPanelSection::addContent(QWidget* content, Qt::Alignment alignment)
{
    // count() - 1 is the stretch's position, so content lands after the entries and any earlier
    // content, and the stretch stays last.
    m_layout->insertWidget(m_layout->count() - 1, content, 0, alignment);
}

void ToolPanelSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), style::Body);

    const QRect band(0, 0, width(), style::SectionTitleHeight);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0.0, style::SectionTop);
    gradient.setColorAt(1.0, style::SectionBottom);
    painter.fillRect(band, gradient);
    painter.setPen(style::Border);
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    // Lines under the caption band and along the bottom edge separate the sections, which the
    // panel stacks with no spacing.
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    QFont captionFont = font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(style::SectionText);
    painter.drawText(band.adjusted(8, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}
