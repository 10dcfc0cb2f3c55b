#include "import/ImportDlg.h"

#include <QShowEvent>

#include "platform/gui/WindowPlacement.h"
#include "view/widget/TImgView32.h"

TfrmImportDlg::TfrmImportDlg(QWidget* anchor)
    : QDialog(anchor, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmImportDlg"));
    setWindowTitle(tr("Import"));
    setModal(false);
    setFixedSize(ClientSize);

    Image = new TImgView32(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setScrollBarPolicy(viewgeo::ScrollBarPolicy::Never);
    Image->setGeometry(ImageGeometry);
}

void TfrmImportDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QWidget* anchor = parentWidget())
        platform::CentreWindowOver(*this, anchor->frameGeometry());
}
