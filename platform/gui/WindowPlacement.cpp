/*
 * Converts between a window's outer and client sizes using the frame margins the platform reports,
 * and centres a window's outer frame over a rectangle.
 */
#include "platform/gui/WindowPlacement.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace platform {

QSize ClientSizeForOuter(QSize outer, QMargins frame)
{
    // For example, outer 800x600 with frame 8,31,8,8 gives 784x561; a frame larger than the size
    // gives 0.
    return QSize(std::max(0, outer.width() - frame.left() - frame.right()),
                 std::max(0, outer.height() - frame.top() - frame.bottom()));
}

QPoint CentredTopLeft(const QRect& area, QSize outer)
{
    const int x = area.left() + (area.width() - outer.width()) / 2;
    const int y = area.top() + (area.height() - outer.height()) / 2;
    // For example, an outer width of 1200 over an area 1024 wide gives an offset of -88, which is
    // clamped to area.left().
    return QPoint(std::max(area.left(), x), std::max(area.top(), y));
}

QMargins FrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void CentreWindowOver(QWidget& window, const QRect& area)
{
    const QMargins frame = FrameMargins(window);
    const QSize outer = window.size().grownBy(frame);
    // move() places the outer frame of a top-level window.
    window.move(CentredTopLeft(area, outer));
}

}  // namespace platform
