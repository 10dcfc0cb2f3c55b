#include "import/ImportDlg.h"

#include <QShowEvent>

#include "platform/gui/WindowPlacement.h"

TfrmImportDlg::TfrmImportDlg(QWidget* anchor)
    : QDialog(anchor, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmImportDlg"));
    setWindowTitle(tr("Import"));
    setModal(false);
    setFixedSize(ClientSize);
}

void TfrmImportDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QWidget* anchor = parentWidget())
        platform::CentreWindowOver(*this, anchor->frameGeometry());
}
