#include "app/AboutBox.h"

#include <QBitmap>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

#include "app/SiteAddresses.h"
#include "app/SvgImageList.h"
#include "platform/gui/FixedDialog.h"
#include "platform/gui/NpsUrl.h"

namespace {

// The site's name as the user knows it: the address without its scheme and trailing "/".
QString SiteName(QString address)
{
    const qsizetype scheme = address.indexOf(QStringLiteral("://"));
    if (scheme >= 0)
        address = address.mid(scheme + 3);
    // Removes every trailing slash, not only one; an address made only of slashes comes out empty.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

// The parent owns each label, so no caller deletes it; every label is left-aligned and vertically
// centred inside its fixed rectangle.
QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* owner)
    : QDialog(owner, platform::FixedDialogFlags())
{
    platform::SetUpFixedDialog(*this, QStringLiteral("AboutBox"), QStringLiteral("About"), ClientSize);

    // When the resource fails to load the pixmap is null: the label stays empty and no mask is
    // set, so the window keeps its full rectangle.
    const QPixmap background(QStringLiteral(":/pictures/about.png"));
    ImgBackground = new QLabel(this);
    ImgBackground->setObjectName(QStringLiteral("ImgBackground"));
    ImgBackground->setGeometry(QRect(QPoint(0, 0), ClientSize));
    ImgBackground->setScaledContents(true);
    ImgBackground->setPixmap(background);
    if (!background.isNull()) {
        // Scaled without smoothing, so maroon stays exactly maroon.
        const QPixmap fitted = background.size() == ClientSize
            ? background
            : background.scaled(ClientSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The mask is built from a copy at ClientSize because the label stretches the picture to
        // that size, and the holes must line up with what is drawn.
        setMask(fitted.createMaskFromColor(QColor::fromRgb(TransparentColor), Qt::MaskInColor));
    }

    ImgIco = new QLabel(this);
    ImgIco->setObjectName(QStringLiteral("ImgIco"));
    ImgIco->setGeometry(10, 9, 57, 57);
    ImgIco->setAlignment(Qt::AlignCenter);
    QPixmap icon = RenderSvg(QStringLiteral(":/icons/rovo-velora.svg"), QSize(96, 96));
    // At a ratio of 2 the 96 x 96 render takes 48 x 48 logical pixels, centred in the 57 x 57
    // label and sharp on double-density screens.
    icon.setDevicePixelRatio(2.0);
    ImgIco->setPixmap(icon);

    LabProgramName = Label(this, "LabProgramName", QStringLiteral("Rovo Velora"), QRect(75, 9, 180, 57));
    QFont nameFont(QStringLiteral("Comic Sans MS"));
    nameFont.setPixelSize(19);
    LabProgramName->setFont(nameFont);
    LabProgramName->setStyleSheet(QStringLiteral("color: #ff0000;"));

    QFont bold = font();
    bold.setBold(true);
    LabVer = Label(this, "LabVer", QStringLiteral("Version:"), QRect(18, 86, 72, 24));
    LabVer->setFont(bold);
    LabVerValue = Label(this, "LabVerValue", QString::fromUtf8(ProgramVersion), QRect(92, 86, 150, 24));
    QFont larger = bold;
    larger.setPointSizeF(bold.pointSizeF() * 1.4);
    LabVerValue->setFont(larger);

    LabCopyright = Label(this, "LabCopyright", QStringLiteral("\u00a9 2026 VeloraLab"), QRect(18, 206, 230, 20));

    LabHomePage = new TNpsUrl(this);
    LabHomePage->setObjectName(QStringLiteral("LabHomePage"));
    LabHomePage->Protocol = TProtocol::ptNONE;
    LabHomePage->Url = MakerSiteUrl;
    LabHomePage->setOpener({});  // the attached handler opens the site
    LabHomePage->setText(SiteName(QString::fromUtf8(MakerSiteUrl)));
    LabHomePage->setGeometry(18, 228, 230, 24);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // screen() can be null; the dialog is then shown where it is, without centring.
    if (const QScreen* display = screen())
        platform::CentreAtShow(*this, *event, display->availableGeometry());
}
