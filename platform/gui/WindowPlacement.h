#pragma once
// Window sizes and positions. Sizes given for a window are outer sizes (frame and title bar
// included), as the user sees it; Qt's resize() takes the client size, so the frame margins
// the platform reports are taken off. A platform that reports no frame (X11 before the window
// manager has framed the window, the offscreen platform without frames) gets client = outer.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Client size for a wanted outer size, never negative.
QSize ClientSizeForOuter(QSize outer, QMargins frame);

// Top-left corner (of the outer frame) that centres an outer size over an area; when the area is
// smaller the window's top-left stays inside the area, so the title bar can always be reached.
QPoint CentredTopLeft(const QRect& area, QSize outer);

// The frame margins the platform reports for a window (zero before it has a native window).
QMargins FrameMargins(const QWidget& window);

// Moves a window so that its outer frame is centred over the area.
void CentreWindowOver(QWidget& window, const QRect& area);

}  // namespace platform
