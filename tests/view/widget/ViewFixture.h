#pragma once
// A shown (offscreen) photo view of the main window's design size, with helpers to look at what it
// drew and to drive it with the mouse.

#include "view/widget/TImgView32.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A photo whose every pixel has its own colour.
QImage CodedPhoto(int width, int height);
QImage SolidPicture(int width, int height, QColor colour);

class ViewFixture : public ::testing::Test
{
protected:
    static constexpr QSize DesignSize{491, 418};

    void SetUp() override;

    // Shows a view of `size` (replacing the one made by SetUp).
    void makeView(QSize size);
    // What the viewport shows, as RGB32.
    QImage shot() const;
    QRgb silver() const { return TImgView32::Silver; }

    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    void move(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers mods = {});
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {});
    // Press, one move, release: a drag of the left button.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {});

    std::unique_ptr<QWidget> m_window;
    TImgView32* m_view = nullptr;
};

// Counts the paint events of a widget and unites their regions.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget);
    int count = 0;
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
