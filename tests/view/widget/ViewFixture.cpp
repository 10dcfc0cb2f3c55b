/*
 * Builds the test view and drives it. `makeView` puts a `TImgView32` inside a fresh top-level
 * window, shows it and waits until it is exposed. `CodedPhoto` and `SolidPicture` make the
 * pictures the tests load. `press`, `move`, `release` and `drag` build Qt mouse events and send
 * them straight to the view's viewport, so no real pointer is involved. `PaintCounter` watches a
 * widget's paint events through an event filter without swallowing them.
 */
#include "ViewFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>

QImage CodedPhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            photo.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) << 4 | (y >> 8)));
    return photo;
}

QImage SolidPicture(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    // ARGB32 keeps the colour's alpha, so a translucent colour stays translucent when the layer is
    // drawn.
    picture.fill(colour);
    return picture;
}

void ViewFixture::SetUp()
{
    makeView(DesignSize);
}

void ViewFixture::makeView(QSize size)
{
    // Replacing the unique_ptr deletes the previous window and, as its child, the previous view.
    m_window = std::make_unique<QWidget>();
    m_window->resize(size);
    m_view = new TImgView32(m_window.get());
    m_view->setGeometry(QRect(QPoint(0, 0), size));
    // Tests compare shot() pixels against silver(), so the background must be that exact colour.
    m_view->setBackgroundColor(QColor::fromRgb(TImgView32::Silver));
    m_window->show();
    // Events and grabs need a mapped window; a fatal failure here ends only makeView, which leaves
    // the test to fail on its own checks.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
}

QImage ViewFixture::shot() const
{
    return m_view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods)
{
    // The global position is derived from the local one, so both agree with the viewport's real
    // place on screen.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void ViewFixture::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    // On a press the held-button set equals the pressed button; on a release it is empty because
    // the button has just come up.
    SendMouse(m_view->viewport(), QEvent::MouseButtonPress, pos, button, button, mods);
}

void ViewFixture::move(QPoint pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    // A move changes no button, so `button` is NoButton and only `buttons` says whether a drag is
    // under way.
    SendMouse(m_view->viewport(), QEvent::MouseMove, pos, Qt::NoButton, buttons, mods);
}

void ViewFixture::release(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    SendMouse(m_view->viewport(), QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

void ViewFixture::drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods)
{
    press(from, Qt::LeftButton, mods);
    move(to, Qt::LeftButton, mods);
    release(to, Qt::LeftButton, mods);
}

PaintCounter::PaintCounter(QWidget* widget)
    : QObject(widget)
{
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++count;
        // Regions are united, so `painted` covers everything repainted since the counter was made.
        painted += static_cast<QPaintEvent*>(event)->region();
    }
    // Returning false lets the widget still receive and handle its paint event.
    return false;
}
