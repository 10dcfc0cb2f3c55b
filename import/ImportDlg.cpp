/*
 * Builds the import wizard window once, with every control at a fixed client position, then lets
 * the import steps decide which controls each page shows. Pages are sets of importsteps::Control
 * values: pageControl maps each value to its widget, and showPageControls shows or hides the
 * widgets. Files dragged in from outside are accepted only while the file-name field is on the
 * page, and the chosen path goes into EdFileName. Cancel, Esc and the close box only hide the
 * window, so the object and its state survive for the next opening.
 */
#include "import/ImportDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <QToolBar>
#include <QVBoxLayout>

#include "import/FileDrop.h"
#include "platform/gui/FixedDialog.h"
#include "platform/gui/NpsUrl.h"
#include "view/widget/TImgView32.h"

namespace {

constexpr QSize BorderPictureSize{93, 265};

// The first page's decorative band, drawn at its own size (twice that on high-density screens).
QPixmap BorderPicture()
{
    QSvgRenderer renderer(QStringLiteral(":/import/import-border.svg"));
    // The ratio is snapped to 1 or 2. On a 1.25 screen it becomes 2, giving a 186 by 530 pixmap
    // with device ratio 2 that still covers 93 by 265 logical pixels.
    const qreal ratio = qApp != nullptr && qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
    QPixmap picture(BorderPictureSize * ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
    painter.end();
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// A read-only note without a border, on the window's own colour.
QPlainTextEdit* Note(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Turning off the viewport fill and setting a transparent background together let the window's
    // colour show behind the note.
    memo->viewport()->setAutoFillBackground(false);
    memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    return memo;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(QString::fromLatin1(name));
    push->setGeometry(geometry);
    return push;
}

}  // namespace

TfrmImportDlg::TfrmImportDlg(QWidget* anchor)
    : QDialog(anchor, platform::FixedDialogFlags())
{
    platform::SetUpFixedDialog(*this, QStringLiteral("frmImportDlg"), QStringLiteral("Import"), ClientSize);
    setModal(false);
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setStyleHint(QFont::SansSerif);
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    // The window itself takes drops. EdFileName refuses them further down, so drops over the field
    // reach the window's handlers.
    setAcceptDrops(true);
    // The controls must exist before the tab order and the page set use their pointers.
    buildControls();
    buildTabOrder();
    // The window starts on the page of ChooseStep.
    showPageControls(importsteps::PageOf(importsteps::ChooseStep).shown);
}

void TfrmImportDlg::buildControls()
{
    // Fixed positions in client pixels, as the window is a fixed-size dialog.
    ImgBorder = new QLabel(this);
    ImgBorder->setObjectName(QStringLiteral("ImgBorder"));
    ImgBorder->setGeometry(8, 16, 105, 273);
    ImgBorder->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImgBorder->setPixmap(BorderPicture());

    MemBeginInfo = Note(this, "MemBeginInfo", QRect(112, 56, 385, 105));

    LabFileOpen = new QLabel(QStringLiteral("To start the measurement, select a photo."), this);
    LabFileOpen->setObjectName(QStringLiteral("LabFileOpen"));
    LabFileOpen->setGeometry(112, 168, 408, 16);
    LabFileOpen->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    EdFileName = new QLineEdit(this);
    EdFileName->setObjectName(QStringLiteral("EdFileName"));
    EdFileName->setGeometry(112, 184, 377, 19);
    EdFileName->setAcceptDrops(false);  // a dropped file goes to the window, which takes its path

    BtnOpen = Button(this, "BtnOpen", QStringLiteral("..."), QRect(495, 183, 25, 22));

    ImgSample = new QLabel(this);
    ImgSample->setObjectName(QStringLiteral("ImgSample"));
    ImgSample->setGeometry(32, 16, 145, 161);
    // The sample picture is stretched to the label's 145 by 161 rectangle.
    ImgSample->setScaledContents(true);

    // The requirement text as designed, until a page sets it from the language file.
    MemInfo = Note(this, "MemInfo", QRect(32, 192, 241, 65));
    MemInfo->setPlainText(QStringLiteral(
        u"\u0424\u043e\u0442\u043e\u0433\u0440\u0430\u0444\u0438\u044f \u0434\u043e\u043b\u0436\u043d\u0430 \n"
        u"\u0443\u0434\u043e\u0432\u043b\u0435\u0442\u0432\u043e\u0440\u044f\u0442\u044c "
        u"\u043e\u043f\u0440\u0435\u0434\u0435\u043b\u0451\u043d\u043d\u044b\u043c \n"
        u"\u0442\u0440\u0435\u0431\u043e\u0432\u0430\u043d\u0438\u044f\u043c"));

    Image = new TImgView32(this);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setScrollBarPolicy(viewgeo::ScrollBarPolicy::Never);
    Image->setGeometry(ImageGeometry);

    PanelToolBar = new QWidget(this);
    PanelToolBar->setObjectName(QStringLiteral("PanelToolBar"));
    PanelToolBar->setGeometry(513, 16, 46, 241);
    auto* panelLayout = new QVBoxLayout(PanelToolBar);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    ImportToolBarZoom = new QToolBar(PanelToolBar);
    ImportToolBarZoom->setObjectName(QStringLiteral("ImportToolBarZoom"));
    ImportToolBarZoom->setOrientation(Qt::Vertical);
    ImportToolBarZoom->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ImportToolBarZoom->setIconSize(QSize(32, 32));
    ImportToolBarZoom->setMovable(false);
    ImportToolBarZoom->setFloatable(false);
    panelLayout->addWidget(ImportToolBarZoom);

    CheckBox = new QCheckBox(QStringLiteral("CheckBox"), this);
    CheckBox->setObjectName(QStringLiteral("CheckBox"));
    CheckBox->setGeometry(32, 264, 489, 16);

    LabURL = new TNpsUrl(this);
    LabURL->setObjectName(QStringLiteral("LabURL"));
    LabURL->Protocol = TProtocol::ptFILE;
    LabURL->setText(QStringLiteral("Help..."));
    LabURL->move(18, 294);
    // The width is fixed at 280, while the height follows the label's own size hint.
    LabURL->resize(280, LabURL->sizeHint().height());

    BtnCancel = Button(this, "BtnCancel", QStringLiteral("Cancel"), QRect(304, 288, 75, 25));
    BtnBack = Button(this, "BtnBack", QStringLiteral("&Back"), QRect(384, 288, 75, 25));
    BtnNext = Button(this, "BtnNext", QStringLiteral("&Next"), QRect(464, 288, 75, 25));
    // Only Cancel is connected in this constructor path. Back, Next, Open and LabURL get no
    // handlers here.
    connect(BtnCancel, &QPushButton::clicked, this, &TfrmImportDlg::BtnCancelClick);
}

void TfrmImportDlg::buildTabOrder()
{
    // Tab moves through this chain in order. Qt skips hidden widgets, so on each page Tab passes
    // over the controls that page hides.
    const QWidget* const chain[] = {BtnBack,    BtnNext, BtnCancel, Image,        MemInfo,
                                    EdFileName, BtnOpen, CheckBox,  MemBeginInfo, PanelToolBar};
    // Each neighbouring pair is linked, so ten widgets give nine calls, and i + 1 stays inside the
    // array.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i)
        setTabOrder(const_cast<QWidget*>(chain[i]), const_cast<QWidget*>(chain[i + 1]));
}

QWidget* TfrmImportDlg::pageControl(importsteps::Control control) const
{
    using importsteps::Control;
    // Every Control in PageControls must have a case here, because showPageControls calls show or
    // hide on the result without a null check.
    switch (control) {
    case Control::ImgBorder: return ImgBorder;
    case Control::MemBeginInfo: return MemBeginInfo;
    case Control::LabFileOpen: return LabFileOpen;
    case Control::EdFileName: return EdFileName;
    case Control::BtnOpen: return BtnOpen;
    case Control::ImgSample: return ImgSample;
    case Control::MemInfo: return MemInfo;
    case Control::Image: return Image;
    case Control::PanelToolBar: return PanelToolBar;
    case Control::CheckBox: return CheckBox;
    }
    return nullptr;
}

void TfrmImportDlg::showPageControls(importsteps::ControlSet shown)
{
    // The new page's controls come first, so the keyboard focus leaving a hidden control finds
    // the next one of the new page in the tab order (the check box after the file name).
    const auto onPage = [shown](importsteps::Control control) {
        // A control is on the page when its value shares a bit with the shown set.
        return (shown & static_cast<importsteps::ControlSet>(control)) != 0;
    };
    for (importsteps::Control control : importsteps::PageControls)
        if (onPage(control))
            pageControl(control)->show();
    for (importsteps::Control control : importsteps::PageControls)
        if (!onPage(control))
            pageControl(control)->hide();
}

bool TfrmImportDlg::isChoosingFile() const
{
    // isHidden reflects only the field's own hide call, so the answer stays right while the whole
    // window is hidden, where isVisible would be false.
    return !EdFileName->isHidden();
}

void TfrmImportDlg::BtnCancelClick()
{
    // Hiding, not closing, keeps the object, its page and its file name for the next opening.
    hide();
}

void TfrmImportDlg::reject()
{
    // Esc and the close box take the same path as Cancel.
    BtnCancelClick();
}

void TfrmImportDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The anchor's current frame is read on every opening, so the window follows a main window
    // that has moved.
    if (const QWidget* anchor = parentWidget())
        platform::CentreAtShow(*this, *event, anchor->frameGeometry());
}

void TfrmImportDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // The drag is refused unless the file page is showing and the drop holds a picture file, so
    // the cursor shows no drop over other pages.
    if (isChoosingFile() && DroppedPictureFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmImportDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (isChoosingFile() && DroppedPictureFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TfrmImportDlg::dropEvent(QDropEvent* event)
{
    // Both conditions are checked again at drop time, because the page may have changed during the
    // drag.
    const auto file = isChoosingFile() ? DroppedPictureFile(event->mimeData()) : std::nullopt;
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    EdFileName->setText(QDir::toNativeSeparators(*file));  // the text change decides about Next
}
