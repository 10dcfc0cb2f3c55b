#pragma once
// One entry of a tool-panel section: an optional small state icon and a link-like caption. Blue
// text, underlined while the mouse is over it, hand cursor; a click (or Space/Return when it
// has the focus) emits clicked().
#include <QPixmap>
#include <QWidget>

class QAction;

class ToolPanelItem : public QWidget
{
    Q_OBJECT

public:
    explicit ToolPanelItem(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

    // The state icon's index in the panel's image list (-1: none) and its picture.
    int imageIndex() const { return m_imageIndex; }
    void setImage(int index, const QPixmap& picture);

    // The command the entry stands for, if any.
    QAction* action() const { return m_action; }
    void setAction(QAction* action) { m_action = action; }

    bool isHovered() const { return m_hovered; }
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_caption;
    QPixmap m_image;
    int m_imageIndex = -1;
    QAction* m_action = nullptr;
    bool m_hovered = false;
};
