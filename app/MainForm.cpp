#include "app/MainForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QShowEvent>

#include "app/AboutBox.h"
#include "app/HintText.h"
#include "app/toolpanel/ToolPanel.h"
#include "import/ErrorMsgForm.h"
#include "lang/CountryCode.h"
#include "platform/core/InstallLayout.h"
#include "platform/gui/ErrorDisplay.h"
#include "platform/gui/GuardedCall.h"
#include "platform/gui/WindowPlacement.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

const std::vector<std::pair<int, QString>>& ActionPictures()
{
    // clang-format off
    static const std::vector<std::pair<int, QString>> pictures{
        {0, QStringLiteral(":/icons/open.svg")},
        {1, QStringLiteral(":/icons/hand.svg")},
        {2, QStringLiteral(":/icons/beauty.svg")},
        {8, QStringLiteral(":/icons/fit.svg")},
        {9, QStringLiteral(":/icons/actual-pixels.svg")},
        {10, QStringLiteral(":/icons/zoom-in.svg")},
        {11, QStringLiteral(":/icons/zoom-out.svg")},
        {12, QStringLiteral(":/icons/import.svg")},
        {13, QStringLiteral(":/icons/cross.svg")},
        {14, QStringLiteral(":/icons/paste.svg")},
        {15, QStringLiteral(":/icons/copy.svg")},
    };
    // clang-format on
    return pictures;
}

const std::vector<std::pair<int, QString>>& MarkPictures()
{
    static const std::vector<std::pair<int, QString>> pictures{
        {0, QStringLiteral(":/icons/mark-untouched.svg")},
        {1, QStringLiteral(":/icons/mark-current.svg")},
        {2, QStringLiteral(":/icons/mark-done.svg")},
    };
    return pictures;
}

}  // namespace

TMainForm::TMainForm(platform::ErrorDisplay& errorDisplay, QWidget* parent)
    : QMainWindow(parent)
    , ImgListAction(QSize(32, 32), ActionPictures())
    , ImgListToolPanel(QSize(8, 8), MarkPictures())
    , SelectedMarker(Markers.SelectedMarker())
    , ResizeFrame(Markers.frame())
    , m_errorDisplay(errorDisplay)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Rovo Velora"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/rovo-velora.svg")));
    setContextMenuPolicy(Qt::NoContextMenu);  // no tool-bar hiding menu
    buildActions();
    buildUndo();
    buildAnalysisDock();
    buildMenus();
    buildToolBar();
    buildCentre();
    attachNudgeKeys();
    attachDragFeedback();
    buildStatusBar();
    acceptPhotoDrops();
    // Until the platform tells the frame (at the first show), the client takes the whole size.
    resize(OuterSize);
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::attachWindows(TAboutBox* aboutBox, TfrmImportDlg* importDlg, TfrmErrorMsg* errorMsg)
{
    m_aboutBox = aboutBox;
    m_importDlg = importDlg;
    m_errorMsg = errorMsg;
}

void TMainForm::FormCreate()
{
    Measure.Segments.assign(MeasureSet::SlotCount, SegmentRect{0.0f, 0.0f, 0.0f, 0.0f});

    // Beside the executable (the build tree, a Windows install) or where an install keeps the data.
    const QString folder = platform::FindDataFolder(QCoreApplication::applicationDirPath());
    AppFolder = QDir::toNativeSeparators(folder).toStdString();
    Markers.setView(Image);
}

void TMainForm::FormShow()
{
    // The steps run in this order; a failure skips the rest of them.
    Translate();
    attachErrorWindowHelp();
    rebuildLanguageMenu();
    if (CrossLayerH == nullptr || CrossLayerV == nullptr)
        CreateCrossCursor();
}

void TMainForm::FormClose()
{
    Image->hide();
    StartMeasure(0);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    placeAtFirstShow();
    // A failure here is reported and the window is shown all the same.
    platform::RunGuarded(m_errorDisplay, [this] { FormShow(); });
}

void TMainForm::placeAtFirstShow()
{
    // The native window exists by now, so platforms that know their frame before mapping
    // (Windows, the offscreen platform) report it and the outer size comes out exact.
    resize(platform::ClientSizeForOuter(OuterSize, platform::FrameMargins(*this)));
    if (const QScreen* display = screen())
        platform::CentreWindowOver(*this, display->availableGeometry());
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    platform::RunGuarded(m_errorDisplay, [this] { FormClose(); });
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void TMainForm::acExitExecute()
{
    close();  // the same path as the title bar's close box
}

void TMainForm::ToolPanelImportItemClick(QObject* Sender, int SectionIndex, int ItemIndex)
{
    Q_UNUSED(Sender);
    // Every entry stands for a command, which runs wherever it is started from.
    if (QAction* command = ToolPanelImport != nullptr ? ToolPanelImport->itemAction(SectionIndex, ItemIndex) : nullptr)
        command->trigger();
    setCursor(Qt::ArrowCursor);
}

std::string TMainForm::GetCountryCode(bool trailingSeparator) const
{
    return CountryCode(MainSectionIndex, trailingSeparator);
}

TBeautyResult TMainForm::GetBeautyResult()
{
    return ::GetBeautyResult(Measure);
}

void TMainForm::ShowError(const std::string& message)
{
    const QString text = QString::fromStdString(message);
    if (m_errorMsg != nullptr)
        m_errorMsg->showMessage(text);
    else
        m_errorDisplay.showError(text);
}

void TMainForm::setActionHint(QAction& action, const std::string& hint)
{
    const HintParts parts = SplitHint(hint);
    action.setToolTip(QString::fromStdString(parts.shortText));
    action.setStatusTip(QString::fromStdString(parts.longText));
}
