#pragma once
// A titled part of a tool panel with a fixed height (its caption band included). It holds either
// a list of entries or any content the caller puts in.
#include <QWidget>

#include <vector>

class QVBoxLayout;
class ToolPanelItem;

class ToolPanelSection : public QWidget
{
    Q_OBJECT

public:
    ToolPanelSection(const QString& caption, int height, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    ToolPanelItem* addItem(const QString& caption);
    int itemCount() const { return static_cast<int>(m_items.size()); }
    ToolPanelItem* item(int index) const;  // nullptr when out of range

    // Puts a widget below the entries; the section takes it over.
    void addContent(QWidget* content, Qt::Alignment alignment = {});

signals:
    void itemClicked(int itemIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QVBoxLayout* m_layout;
    std::vector<ToolPanelItem*> m_items;
};
