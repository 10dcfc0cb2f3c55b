#include "app/AboutBox.h"

#include <QLabel>
#include <QScreen>
#include <QShowEvent>

#include "app/SvgImageList.h"
#include "platform/gui/WindowPlacement.h"

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(ClientSize);

    ImgIco = new QLabel(this);
    ImgIco->setObjectName(QStringLiteral("ImgIco"));
    ImgIco->setGeometry(8, 8, 57, 57);
    ImgIco->setAlignment(Qt::AlignCenter);
    QPixmap icon = RenderSvg(QStringLiteral(":/icons/rovo-velora.svg"), QSize(96, 96));
    icon.setDevicePixelRatio(2.0);
    ImgIco->setPixmap(icon);

    LabProgramName = new QLabel(QStringLiteral("Rovo Velora"), this);
    LabProgramName->setObjectName(QStringLiteral("LabProgramName"));
    QFont nameFont(QStringLiteral("Comic Sans MS"));
    nameFont.setPixelSize(19);
    LabProgramName->setFont(nameFont);
    LabProgramName->setStyleSheet(QStringLiteral("color: #ff0000;"));
    LabProgramName->setGeometry(73, 8, 182, 57);
    LabProgramName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    LabVer = new QLabel(QStringLiteral("Version:"), this);
    LabVer->setObjectName(QStringLiteral("LabVer"));
    QFont bold = font();
    bold.setBold(true);
    LabVer->setFont(bold);
    LabVer->setGeometry(16, 84, 70, 24);
    LabVer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    LabVerValue = new QLabel(QStringLiteral("1.5.0"), this);
    LabVerValue->setObjectName(QStringLiteral("LabVerValue"));
    QFont larger = bold;
    larger.setPointSizeF(bold.pointSizeF() * 1.4);
    LabVerValue->setFont(larger);
    LabVerValue->setGeometry(90, 84, 150, 24);
    LabVerValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (const QScreen* display = screen())
        platform::CentreWindowOver(*this, display->availableGeometry());
}
