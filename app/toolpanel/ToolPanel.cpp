/*
 * Builds a tool panel: a caption band the panel paints itself over a scrolling column of sections,
 * with a lock button floating in the band's right end. Each section keeps the index it had when
 * added. Clicks on a section's entries come back through its itemClicked and leave as itemClick,
 * carrying the panel, that section index and the entry index. The index-based setters and getters
 * look up the section, then the entry, and do nothing for an index out of range. setLocked and
 * updateLockButton keep the button and the locked flag in step.
 */
#include "app/toolpanel/ToolPanel.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/SvgImageList.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "app/toolpanel/ToolPanelSection.h"
#include "app/toolpanel/ToolPanelStyle.h"

namespace style = toolpanelstyle;

ToolPanel::ToolPanel(const SvgImageList* itemImages, QWidget* parent)
    : QWidget(parent)
    , m_itemImages(itemImages)
    , m_lockButton(new QToolButton(this))
{
    m_lockButton->setObjectName(QStringLiteral("LockButton"));
    m_lockButton->setAutoRaise(true);
    m_lockButton->setCheckable(true);
    m_lockButton->setIconSize(QSize(12, 12));
    m_lockButton->setFixedSize(18, 18);
    m_lockButton->setFocusPolicy(Qt::NoFocus);
    m_lockButton->setCursor(Qt::ArrowCursor);
    // Hidden until setLockable(true); isLockable reads this hidden state, so a new panel is not
    // lockable.
    m_lockButton->hide();
    connect(m_lockButton, &QToolButton::toggled, this, &ToolPanel::setLocked);

    // Sections stack from the top; when the window is too low for them the column scrolls.
    auto* column = new QWidget;
    m_sectionLayout = new QVBoxLayout(column);
    m_sectionLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionLayout->setSpacing(0);
    // The stretch stays last because addSection inserts each section at its own index in front of
    // it, so sections pack at the top.
    m_sectionLayout->addStretch(1);

    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(column);
    // A click on an entry leaves the focus where it was (the home page link names that control).
    scroller->setFocusPolicy(Qt::NoFocus);
    column->setAutoFillBackground(false);  // the panel's own colour shows below the sections
    scroller->viewport()->setAutoFillBackground(false);

    auto* outer = new QVBoxLayout(this);
    // Keeps the scroll area out of the first HeaderHeight (22) pixels, where paintEvent draws the
    // caption band; the lock button is in no layout and is placed by resizeEvent.
    outer->setContentsMargins(0, style::HeaderHeight, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroller);
    updateLockButton();
}

void ToolPanel::setCaption(const QString& caption)
{
    m_caption = caption;
    // Only the caption band is repainted; captionChanged lets the tab strip redraw tabs whose
    // length depends on the caption.
    update(0, 0, width(), style::HeaderHeight);
    emit captionChanged();
}

void ToolPanel::setLockable(bool lockable)
{
    m_lockButton->setVisible(lockable);
}

bool ToolPanel::isLockable() const
{
    // isHidden rather than isVisible, so the answer holds even while the panel itself is off
    // screen, e.g. not the stack's current page.
    return !m_lockButton->isHidden();
}

void ToolPanel::setLocked(bool locked)
{
    // The early return on an unchanged value keeps lockedChanged from firing twice for one state.
    if (m_locked == locked)
        return;
    m_locked = locked;
    updateLockButton();
    emit lockedChanged(locked);
}

void ToolPanel::updateLockButton()
{
    // Blocks toggled while the button is set to match m_locked, so a setLocked from outside does
    // not re-enter itself through the button.
    const QSignalBlocker blocker(m_lockButton);
    m_lockButton->setChecked(m_locked);
    m_lockButton->setToolTip(m_locked ? tr("Unlock panel") : tr("Lock panel"));
    m_lockButton->setIcon(
        QIcon(m_locked ? QStringLiteral(":/icons/lock-closed.svg") : QStringLiteral(":/icons/lock-open.svg")));
}

ToolPanelSection* ToolPanel::addSection(const QString& caption, int height)
{
    // The section has no parent yet; insertWidget reparents it into the scrolled column.
    auto* part = new ToolPanelSection(caption, height);
    const int index = sectionCount();
    m_sectionLayout->insertWidget(index, part);
    m_sections.push_back(part);
    // index is fixed when the section is added, e.g. the third section reports 2 on every later
    // click.
    connect(part, &ToolPanelSection::itemClicked, this,
            [this, index](int itemIndex) { emit itemClick(this, index, itemIndex); });
    return part;
}

ToolPanelSection* ToolPanel::section(int index) const
{
    if (index < 0 || index >= sectionCount())
        return nullptr;
    return m_sections[static_cast<std::size_t>(index)];
}

ToolPanelItem* ToolPanel::addItem(int sectionIndex, const QString& caption, int imageIndex)
{
    ToolPanelSection* part = section(sectionIndex);
    if (part == nullptr)
        return nullptr;
    ToolPanelItem* entry = part->addItem(caption);
    // The new entry is the section's last, so its index is itemCount() - 1: in a section that
    // already had two entries it is 2.
    if (imageIndex >= 0)
        setItemImageIndex(sectionIndex, part->itemCount() - 1, imageIndex);
    return entry;
}

ToolPanelItem* ToolPanel::item(int sectionIndex, int itemIndex) const
{
    const ToolPanelSection* part = section(sectionIndex);
    return part != nullptr ? part->item(itemIndex) : nullptr;
}

void ToolPanel::setSectionCaption(int sectionIndex, const QString& caption)
{
    if (ToolPanelSection* part = section(sectionIndex))
        part->setCaption(caption);
}

QString ToolPanel::sectionCaption(int sectionIndex) const
{
    const ToolPanelSection* part = section(sectionIndex);
    return part != nullptr ? part->caption() : QString();
}

void ToolPanel::setItemCaption(int sectionIndex, int itemIndex, const QString& caption)
{
    if (ToolPanelItem* entry = item(sectionIndex, itemIndex))
        entry->setCaption(caption);
}

QString ToolPanel::itemCaption(int sectionIndex, int itemIndex) const
{
    const ToolPanelItem* entry = item(sectionIndex, itemIndex);
    return entry != nullptr ? entry->caption() : QString();
}

void ToolPanel::setItemImageIndex(int sectionIndex, int itemIndex, int imageIndex)
{
    ToolPanelItem* entry = item(sectionIndex, itemIndex);
    if (entry == nullptr)
        return;
    // Without an image list the entry keeps the index but gets an empty picture, so it paints no
    // icon and its caption starts at the left edge.
    const QPixmap picture = m_itemImages != nullptr ? m_itemImages->pixmap(imageIndex) : QPixmap();
    entry->setImage(imageIndex, picture);
}

int ToolPanel::itemImageIndex(int sectionIndex, int itemIndex) const
{
    const ToolPanelItem* entry = item(sectionIndex, itemIndex);
    return entry != nullptr ? entry->imageIndex() : -1;
}

QAction* ToolPanel::itemAction(int sectionIndex, int itemIndex) const
{
    const ToolPanelItem* entry = item(sectionIndex, itemIndex);
    return entry != nullptr ? entry->action() : nullptr;
}

void ToolPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), style::Body);

    const QRect band(0, 0, width(), style::HeaderHeight);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0.0, style::HeaderTop);
    gradient.setColorAt(1.0, style::HeaderBottom);
    painter.fillRect(band, gradient);

    QFont captionFont = font();
    captionFont.setBold(true);
    painter.setFont(captionFont);
    painter.setPen(style::HeaderText);
    // Keeps the caption clear of the lock button: with the 18-pixel button the text stops 22
    // pixels short of the right edge, otherwise 4.
    const int right = isLockable() ? m_lockButton->width() + 4 : 4;
    painter.drawText(band.adjusted(4, 0, -right, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

void ToolPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Centres the 18-pixel button in the 22-pixel band: margin (22 - 18) / 2 = 2, so in a 200-wide
    // panel it sits at x 180, y 2.
    const int margin = (style::HeaderHeight - m_lockButton->height()) / 2;
    m_lockButton->move(width() - m_lockButton->width() - margin, margin);
}
