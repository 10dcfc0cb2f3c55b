/*
 * Gives the program's dialogs the fixed-size window flags, a name, a caption and a fixed client
 * size. It also recentres a dialog on the shows the program itself requests.
 */
#include "platform/gui/FixedDialog.h"

#include <QDialog>
#include <QShowEvent>

#include "platform/gui/WindowPlacement.h"

namespace platform {

Qt::WindowFlags FixedDialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

void SetUpFixedDialog(QDialog& dialog, const QString& objectName, const QString& caption, QSize clientSize)
{
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(caption);
    dialog.setFixedSize(clientSize);
}

void CentreAtShow(QWidget& window, const QShowEvent& event, const QRect& area)
{
    // Spontaneous shows come from the window system, such as a restore from minimised; recentring
    // then would move a window the user placed.
    if (!event.spontaneous())
        CentreWindowOver(window, area);
}

}  // namespace platform
