#pragma once
// The program's fixed-size dialogs (the about box, the error window, the import wizard): a title
// bar with a close box, no resizing, placed again each time the program shows them.
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

class QDialog;
class QShowEvent;
class QWidget;

namespace platform {

// The window flags of a fixed-size dialog.
Qt::WindowFlags FixedDialogFlags();

// Names the dialog, gives it its built-in caption and fixes its client size.
void SetUpFixedDialog(QDialog& dialog, const QString& objectName, const QString& caption, QSize clientSize);

// At a show the program asked for (not one the window system makes, such as a restore), centres
// the window over the area.
void CentreAtShow(QWidget& window, const QShowEvent& event, const QRect& area);

}  // namespace platform
