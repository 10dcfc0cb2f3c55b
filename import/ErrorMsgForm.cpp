/*
 * Builds the error window once, with each child control at a fixed position, and paints its error
 * picture from an SVG resource. showMessage replaces the text and raises the window. OK, Esc and
 * the close box all end in BtnOKClick, which only hides the window, so the same object and its
 * last text stay for the next call. Each time the window opens, showEvent centres it over the
 * parent and puts focus on OK.
 */
#include "import/ErrorMsgForm.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgRenderer>

#include "platform/gui/FixedDialog.h"

namespace {

constexpr int ErrorPictureSize = 48;

// The fixed error picture, drawn on a transparent ground at its own size (twice that on
// high-density screens).
QPixmap ErrorPicture()
{
    QSvgRenderer renderer(QStringLiteral(":/import/error.svg"));
    // Without an application object the ratio falls back to 1. Any ratio above 1 doubles the side,
    // so screens at 1.25 and at 2.0 both get a 96-pixel picture.
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1.0;
    const int side = static_cast<int>(ErrorPictureSize * (ratio > 1.0 ? 2.0 : 1.0));
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    // 96 / 48 gives a device ratio of 2, so the label lays the picture out at 48 logical pixels
    // either way.
    picture.setDevicePixelRatio(side / qreal(ErrorPictureSize));
    return picture;
}

}  // namespace

TfrmErrorMsg::TfrmErrorMsg(QWidget* anchor)
    : QDialog(anchor, platform::FixedDialogFlags())
{
    platform::SetUpFixedDialog(*this, QStringLiteral("frmErrorMsg"), QStringLiteral("Error"), ClientSize);
    // Non-modal, so the main window stays usable while an error is on screen.
    setModal(false);
    buildControls();
}

void TfrmErrorMsg::buildControls()
{
    // Fixed positions in client pixels, as the window is a fixed-size dialog.
    ImgError = new QLabel(this);
    ImgError->setObjectName(QStringLiteral("ImgError"));
    ImgError->setGeometry(8, 8, 57, 65);
    ImgError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImgError->setAttribute(Qt::WA_TranslucentBackground);
    ImgError->setPixmap(ErrorPicture());

    MemError = new QPlainTextEdit(this);
    MemError->setObjectName(QStringLiteral("MemError"));
    MemError->setGeometry(64, 16, 185, 89);
    MemError->setReadOnly(true);
    MemError->setFrameShape(QFrame::NoFrame);
    MemError->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemError->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    MemError->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemError->viewport()->setAutoFillBackground(false);  // the window's own colour shows through
    MemError->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));

    BtnHelp = new QPushButton(tr("Help"), this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    BtnHelp->setGeometry(96, 120, 75, 25);
    BtnHelp->setAutoDefault(false);

    BtnOK = new QPushButton(tr("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(176, 120, 75, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &TfrmErrorMsg::BtnOKClick);

    setTabOrder(BtnOK, BtnHelp);
    setTabOrder(BtnHelp, MemError);
}

void TfrmErrorMsg::showMessage(const QString& message)
{
    MemError->setPlainText(message);
    // Show runs only when the window is hidden, which avoids another show event and another
    // centring. Raise and activate run every time, so a repeated error comes to the front.
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QString TfrmErrorMsg::message() const
{
    return MemError->toPlainText();
}

void TfrmErrorMsg::BtnOKClick()
{
    hide();
}

void TfrmErrorMsg::reject()
{
    BtnOKClick();
}

void TfrmErrorMsg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QWidget* anchor = parentWidget())
        platform::CentreAtShow(*this, *event, anchor->frameGeometry());
    // Focus goes to OK on every opening, wherever it was when the window was last hidden.
    BtnOK->setFocus(Qt::OtherFocusReason);
}
