/*
 * Sets up what the widget benchmarks measure: a photo view showing a pattern photo, a paint-event
 * counter to install on its viewport, and synthetic mouse events. ShowPhotoView processes events
 * itself, so a counter installed afterwards sees only the paints the benchmark causes.
 */
#include "bench/support/BenchSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWidget>

namespace benchsupport {

QImage PatternPhoto(int width, int height)
{
    QImage photo(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    return photo;
}

void ShowPhotoView(TImgView32& view, int width, int height, TImgView32::ScaleMode mode, float scale)
{
    view.resize(491, 418);
    view.setBackgroundColor(QColor::fromRgb(TImgView32::Silver));
    view.setBitmap(PatternPhoto(width, height));
    view.setScaleMode(mode);
    view.setScale(scale);
    view.show();
    QApplication::processEvents();
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++count;
        for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
            area += static_cast<double>(r.width()) * r.height();
    }
    // Returning false lets the viewport still handle the paint, so the cost measured stays real.
    return false;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers synchronously, so the move is handled before this returns.
    QApplication::sendEvent(target, &event);
}

}  // namespace benchsupport
