#pragma once
// What the widget benchmarks share: a photo view showing a photo, a count of the viewport's repaints, and a main()
// that runs Google Benchmark inside a QApplication (offscreen unless QT_QPA_PLATFORM says otherwise).

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPoint>

#include "view/widget/TImgView32.h"

class QWidget;

namespace benchsupport {

// A photo whose pixels all differ from their neighbours, so no repaint can skip work.
QImage PatternPhoto(int width, int height);

// Shows a pattern photo of width x height in view, the size of the main window's photo view
// (491 x 418), with the program's background, and lets it paint once.
void ShowPhotoView(TImgView32& view, int width, int height, TImgView32::ScaleMode mode, float scale);

// Counts the paint events of the object it filters and adds up the area they paint.
class PaintCounter : public QObject
{
public:
    long long count = 0;
    double area = 0.0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Sends one mouse event to target, as the window system would deliver it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons);

}  // namespace benchsupport
