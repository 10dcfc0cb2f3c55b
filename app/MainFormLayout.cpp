// The main window's frame: main menu, tool bar, status bar, and the client area with the tool
// panel strip on the left and the photo view filling the rest.
#include "app/MainForm.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "app/toolpanel/ToolPanelTab.h"
#include "platform/gui/GuardedCall.h"
#include "view/widget/TImgView32.h"

namespace {

// Fixed heights in pixels; the bars do not follow their contents' size hints.
constexpr int ToolBarHeight = 42;
constexpr int StatusBarHeight = 19;

QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

}  // namespace

void TMainForm::buildMenus()
{
    // menuBar() creates the window's menu bar on first use. acUndo, acRedo and acAnalysisPanel are
    // read below, so buildUndo and buildAnalysisDock must have run before this; the other actions
    // come from buildActions.
    MainMenu = menuBar();
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    File1 = AddMenu(MainMenu, "File1", QStringLiteral("&File"));
    File1->addAction(acFileOpen);
    File1->addAction(acImportFoto);
    File1->addSeparator();
    File1->addAction(AcGetBeautyIndex);
    File1->addSeparator();
    // The language submenu starts empty here; only its object name is set.
    ItLanguage = File1->addMenu(QStringLiteral("&Language"));  // one entry per language file
    ItLanguage->setObjectName(QStringLiteral("ItLanguage"));
    File1->addSeparator();
    File1->addAction(acExit);

    Edit1 = AddMenu(MainMenu, "Edit1", QStringLiteral("&Edit"));
    Edit1->addAction(acEditCopy);
    Edit1->addAction(acEditPaste);
    Edit1->addSeparator();
    Edit1->addAction(acUndo);
    Edit1->addAction(acRedo);

    View1 = AddMenu(MainMenu, "View1", QStringLiteral("&View"));
    View1->addAction(acFitToScreen);
    View1->addSeparator();
    View1->addAction(acActualPixels);
    View1->addAction(acZoomIn);
    View1->addAction(acZoomOut);
    View1->addSeparator();
    View1->addAction(acHandTool);
    View1->addAction(acCrossCursor);
    View1->addSeparator();
    View1->addAction(acAnalysisPanel);

    Help1 = AddMenu(MainMenu, "Help1", QStringLiteral("&Help"));
    Help1->addAction(AcHelp);
    Help1->addSeparator();
    Help1->addAction(AcGoToHomePage);
    Help1->addSeparator();
    Help1->addAction(acHelpAbout);
}

void TMainForm::buildToolBar()
{
    MainToolBar = new QToolBar(this);
    MainToolBar->setObjectName(QStringLiteral("MainToolBar"));
    MainToolBar->setMovable(false);
    MainToolBar->setFloatable(false);
    // The buttons take the image list's icon size, so the list's pictures show at their own size.
    MainToolBar->setIconSize(ImgListAction.size());
    MainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    MainToolBar->setFixedHeight(ToolBarHeight);
    // With its toggle action disabled, the tool bar cannot be hidden from the window's context
    // menu; with movable and floatable off, it cannot be moved or undocked either.
    MainToolBar->toggleViewAction()->setEnabled(false);
    addToolBar(Qt::TopToolBarArea, MainToolBar);

    // The bar starts with a separator before its first button.
    MainToolBar->addSeparator();
    MainToolBar->addAction(acImportFoto);
    MainToolBar->addSeparator();
    MainToolBar->addAction(acFitToScreen);
    MainToolBar->addAction(acActualPixels);
    MainToolBar->addAction(acZoomIn);
    MainToolBar->addAction(acZoomOut);
    MainToolBar->addSeparator();
    MainToolBar->addAction(acHandTool);
    MainToolBar->addAction(acCrossCursor);
    MainToolBar->addSeparator();
    MainToolBar->addAction(AcGetBeautyIndex);
}

void TMainForm::buildStatusBar()
{
    // One simple panel: Qt shows there the status tip (the long hint) of what is under the mouse.
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(StatusBarHeight);
    setStatusBar(StatusBar);
}

void TMainForm::buildCentre()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // AdvToolPanelTab1 is only set by buildToolPanels, so that call must come before it is added
    // to the row.
    buildToolPanels();
    row->addWidget(AdvToolPanelTab1);

    Image = createPhotoView();
    // Stretch 1 gives all spare width to the photo view; the panel strip keeps its own width.
    row->addWidget(Image, 1);
    setCentralWidget(client);
}

// The photo view: silver around the photo, scroll bars when the photo is larger than the view.
TImgView32* TMainForm::createPhotoView()
{
    // Created without a parent; adding it to the row in buildCentre places it inside the client
    // area.
    auto* view = new TImgView32;
    view->setObjectName(QStringLiteral("Image"));
    view->setBackgroundColor(QColor::fromRgb(TImgView32::Silver));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The same mouse hookup is used for the import wizard's view, so the handlers always get the
    // view the event came from.
    attachImageMouse(view);
    // Wheel events go straight to the zoom handlers, without the error display around them.
    connect(view, &TImgView32::mouseWheelDown, this, [this] { ImgViewMouseWheelDown(); });
    connect(view, &TImgView32::mouseWheelUp, this, [this] { ImgViewMouseWheelUp(); });
    return view;
}

void TMainForm::attachImageMouse(TImgView32* view)
{
    connect(view, &TImgView32::mouseDown, this,
            [this, view](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, ViewLayer* layer) {
                // Capturing by reference is fine here because RunGuarded runs the lambda at once,
                // while the signal's arguments still exist.
                platform::RunGuarded(m_errorDisplay, [&] { ImageMouseDown(view, button, shift, x, y, layer); });
            });
    connect(view, &TImgView32::mouseMove, this,
            [this, view](Qt::KeyboardModifiers shift, int x, int y, ViewLayer* layer) {
                platform::RunGuarded(m_errorDisplay, [&] { ImageMouseMove(view, shift, x, y, layer); });
            });
    connect(view, &TImgView32::mouseUp, this,
            [this, view](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y, ViewLayer* layer) {
                platform::RunGuarded(m_errorDisplay, [&] { ImageMouseUp(view, button, shift, x, y, layer); });
            });
}
