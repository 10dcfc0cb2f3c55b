#pragma once
// The vertical tab strip at the left of the main window: a column of tabs (icon and caption,
// written downwards) beside the area where the chosen tool panel opens.
//
// Clicking the tab of another panel opens that panel. Clicking the tab of the open panel rolls
// the strip in to its tab column, giving the room to the photo, unless the panel is locked; a
// second click rolls it out again.
#include <QWidget>

#include <vector>

class QStackedWidget;
class ToolPanel;
class ToolPanelTabBar;

class ToolPanelTab : public QWidget
{
    Q_OBJECT

public:
    explicit ToolPanelTab(QWidget* parent = nullptr);

    static constexpr int OpenWidth = 217;  // tab column and an open panel

    void addPanel(ToolPanel* panel);  // the strip takes the panel over
    int panelCount() const { return static_cast<int>(m_panels.size()); }
    ToolPanel* panel(int index) const;  // nullptr when out of range

    void openPanel(ToolPanel* panel);
    ToolPanel* openedPanel() const;  // nullptr while rolled in
    int currentIndex() const { return m_current; }
    bool isRolledIn() const { return m_rolledIn; }

    // What a click on the tab does; the tab's place in the strip, in strip pixels.
    void tabClicked(int index);
    QRect tabRect(int index) const;

private:
    void setRolledIn(bool rolledIn);

    ToolPanelTabBar* m_bar;
    QStackedWidget* m_stack;
    std::vector<ToolPanel*> m_panels;
    int m_current = -1;
    bool m_rolledIn = false;
};
