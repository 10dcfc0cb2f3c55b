#pragma once
// A tool panel: a caption band (with an optional lock button) over a column of titled sections.
// The panel shows the state icons of its entries from an image list it is given; captions of
// the panel, its sections and its entries can be changed at any time.
#include <QIcon>
#include <QWidget>

#include <vector>

class QAction;
class QToolButton;
class QVBoxLayout;
class SvgImageList;
class ToolPanelItem;
class ToolPanelSection;

class ToolPanel : public QWidget
{
    Q_OBJECT

public:
    // itemImages may be null when no entry shows an icon; it must outlive the panel.
    explicit ToolPanel(const SvgImageList* itemImages, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon) { m_icon = icon; }

    // A lockable panel has a lock button; a locked panel stays open in its strip.
    void setLockable(bool lockable);
    bool isLockable() const;
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    QToolButton* lockButton() const { return m_lockButton; }

    ToolPanelSection* addSection(const QString& caption, int height);
    int sectionCount() const { return static_cast<int>(m_sections.size()); }
    ToolPanelSection* section(int index) const;  // nullptr when out of range

    // Adds an entry to a section; imageIndex -1 shows no icon.
    ToolPanelItem* addItem(int sectionIndex, const QString& caption, int imageIndex = -1);
    ToolPanelItem* item(int sectionIndex, int itemIndex) const;  // nullptr when out of range

    // Convenience for the owner: each does nothing (or answers -1 / empty) for a missing entry.
    void setSectionCaption(int sectionIndex, const QString& caption);
    QString sectionCaption(int sectionIndex) const;
    void setItemCaption(int sectionIndex, int itemIndex, const QString& caption);
    QString itemCaption(int sectionIndex, int itemIndex) const;
    void setItemImageIndex(int sectionIndex, int itemIndex, int imageIndex);
    int itemImageIndex(int sectionIndex, int itemIndex) const;
    QAction* itemAction(int sectionIndex, int itemIndex) const;

signals:
    void itemClick(QObject* sender, int sectionIndex, int itemIndex);
    void captionChanged();
    void lockedChanged(bool locked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateLockButton();

    const SvgImageList* m_itemImages;
    QString m_caption;
    QIcon m_icon;
    bool m_locked = false;
    QToolButton* m_lockButton;
    QVBoxLayout* m_sectionLayout;
    std::vector<ToolPanelSection*> m_sections;
};
