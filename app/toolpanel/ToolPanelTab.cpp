/*
 * Builds a panel strip: a narrow column of vertical tabs beside a stack that shows one panel at a
 * time. The tab bar only draws and finds the tab under the mouse. A press goes through onClick to
 * tabClicked, which opens another panel or rolls the strip in to its tab column. Tab lengths come
 * from the panels' captions, so the bar repaints when one changes. openedPanel is null while the
 * strip is rolled in, and the bar's drawing of the open tab and the edge follows it.
 */
#include "app/toolpanel/ToolPanelTab.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QToolTip>

#include <functional>

#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelStyle.h"

namespace style = toolpanelstyle;

// The column of tabs. It draws and hit-tests; the strip decides what a click does.
class ToolPanelTabBar : public QWidget
{
public:
    explicit ToolPanelTabBar(const ToolPanelTab& strip)
        : m_strip(strip)
    {
        setFixedWidth(style::TabColumnWidth);
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
    }

    // Set by the strip to its tabClicked; a press is ignored while it is empty.
    std::function<void(int)> onClick;

    // Tabs stack from the top; each is as long as its icon and caption, blanks included.
    QRect tabRect(int index) const
    {
        int y = 2;
        for (int i = 0; i < m_strip.panelCount(); ++i) {
            // Each tab is 4 + 14 + 4 + caption width + 6 pixels long, with a 1-pixel gap: for
            // captions 60 and 40 wide, tab 0 spans y 2..89 and tab 1 starts at 91 with length 68;
            // an index out of range gives a null rect.
            const int length =
                4 + style::TabIconSize + 4 + fontMetrics().horizontalAdvance(m_strip.panel(i)->caption()) + 6;
            if (i == index)
                return QRect(0, y, width(), length);
            y += length + 1;
        }
        return {};
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const int index = tabAt(help->pos());
            if (index >= 0)
                QToolTip::showText(help->globalPos(), m_strip.panel(index)->caption().trimmed(), this);
            else
                QToolTip::hideText();
            // Returning true consumes every tool-tip event; off the tabs, any tip that is showing
            // is hidden.
            return true;
        }
        return QWidget::event(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        // Mouse tracking makes moves arrive without a button held; the bar repaints only when the
        // hovered tab changes.
        if (index != m_hover) {
            m_hover = index;
            update();
        }
    }

    void leaveEvent(QEvent*) override
    {
        m_hover = -1;
        update();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int index = tabAt(event->position().toPoint());
        // Acts on the press, not the release.
        if (event->button() == Qt::LeftButton && index >= 0 && onClick)
            onClick(index);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), style::StripBackground);
        for (int i = 0; i < m_strip.panelCount(); ++i)
            paintTab(painter, i);
        // The strip's edge towards the panel, broken where the open tab joins its panel.
        painter.setPen(style::Border);
        // The edge line is left open across the current tab only while its panel is shown, so that
        // tab merges into the panel; when the strip is rolled in the line is whole.
        const QRect open = m_strip.openedPanel() != nullptr ? tabRect(m_strip.currentIndex()) : QRect();
        const int x = width() - 1;
        if (open.isNull()) {
            painter.drawLine(x, 0, x, height());
        } else {
            painter.drawLine(x, 0, x, open.top());
            painter.drawLine(x, open.bottom(), x, height());
        }
    }

private:
    int tabAt(QPoint point) const
    {
        for (int i = 0; i < m_strip.panelCount(); ++i)
            if (tabRect(i).contains(point))
                return i;
        return -1;
    }

    void paintTab(QPainter& painter, int index) const
    {
        const ToolPanel* panel = m_strip.panel(index);
        const QRect tab = tabRect(index);
        const bool open = m_strip.openedPanel() == panel;
        // The open tab also covers the last column, in the panel's body colour; other tabs leave
        // that column to the edge line.
        painter.fillRect(tab.adjusted(0, 0, open ? 0 : -1, 0),
                         open ? style::Body : (index == m_hover ? style::TabHover : style::StripBackground));
        painter.setPen(style::Border);
        painter.drawLine(tab.topLeft(), tab.topRight());
        painter.drawLine(tab.bottomLeft(), tab.bottomRight());
        painter.drawLine(tab.topLeft(), tab.bottomLeft());

        // (17 - 14) / 2 = 1 pixel from the tab's left edge.
        const int iconLeft = (tab.width() - style::TabIconSize) / 2;
        panel->icon().paint(&painter,
                            QRect(tab.left() + iconLeft, tab.top() + 4, style::TabIconSize, style::TabIconSize));

        // The caption reads downwards, turned a quarter to the right.
        painter.save();
        // The origin is on the tab's centre line just below the icon; after the 90-degree turn the
        // x axis runs down the tab, so the text rect's width lies along the tab and its height is
        // centred on that line.
        painter.translate(tab.left() + tab.width() / 2.0, tab.top() + 4 + style::TabIconSize + 4);
        painter.rotate(90);
        QFont captionFont = font();
        captionFont.setBold(open);
        painter.setFont(captionFont);
        painter.setPen(open ? style::SectionText : style::SectionText.lighter(130));
        const QFontMetrics metrics(captionFont);
        const int textHeight = metrics.height();
        painter.drawText(QRect(0, -textHeight / 2, tab.height(), textHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         panel->caption());
        painter.restore();
    }

    const ToolPanelTab& m_strip;
    int m_hover = -1;
};

ToolPanelTab::ToolPanelTab(QWidget* parent)
    : QWidget(parent)
    , m_bar(new ToolPanelTabBar(*this))
    , m_stack(new QStackedWidget)
{
    // The bar keeps a reference to this strip, which becomes its parent through the layout, so the
    // strip outlives the bar.
    m_bar->onClick = [this](int index) { tabClicked(index); };
    m_stack->setFixedWidth(style::PanelWidth);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_bar);
    row->addWidget(m_stack);
    // Opens at full width; setRolledIn switches between OpenWidth and the tab column's width.
    setFixedWidth(OpenWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void ToolPanelTab::addPanel(ToolPanel* panel)
{
    m_panels.push_back(panel);
    m_stack->addWidget(panel);
    connect(panel, &ToolPanel::captionChanged, m_bar, qOverload<>(&QWidget::update));
    // A panel added while none is current is opened, so the first panel added shows.
    if (m_current < 0)
        openPanel(panel);
    m_bar->update();
}

ToolPanel* ToolPanelTab::panel(int index) const
{
    if (index < 0 || index >= panelCount())
        return nullptr;
    return m_panels[static_cast<std::size_t>(index)];
}

void ToolPanelTab::openPanel(ToolPanel* panel)
{
    // A panel not in the strip is ignored; opening one also unrolls the strip.
    for (int i = 0; i < panelCount(); ++i) {
        if (m_panels[static_cast<std::size_t>(i)] == panel) {
            m_current = i;
            m_stack->setCurrentWidget(panel);
            setRolledIn(false);
            return;
        }
    }
}

ToolPanel* ToolPanelTab::openedPanel() const
{
    return m_rolledIn ? nullptr : panel(m_current);
}

void ToolPanelTab::tabClicked(int index)
{
    ToolPanel* clicked = panel(index);
    if (clicked == nullptr)
        return;
    // Another tab, or any tab while rolled in, opens its panel; a click on the open tab rolls the
    // strip in, but does nothing when that panel is locked.
    if (index != m_current || m_rolledIn)
        openPanel(clicked);
    else if (!clicked->isLocked())
        setRolledIn(true);
}

QRect ToolPanelTab::tabRect(int index) const
{
    // Maps from the bar's coordinates to the strip's.
    return m_bar->tabRect(index).translated(m_bar->pos());
}

void ToolPanelTab::setRolledIn(bool rolledIn)
{
    m_rolledIn = rolledIn;
    m_stack->setVisible(!rolledIn);
    // Rolled in, only the 17-pixel tab column remains; the bar repaints because the open tab's
    // fill and the break in the edge depend on openedPanel.
    setFixedWidth(rolledIn ? style::TabColumnWidth : OpenWidth);
    m_bar->update();
}
