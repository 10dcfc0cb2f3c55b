#pragma once
// The main window: owner of the program's state (the measurement, the last score, the language
// in use, the program's folder) and of every command. Life cycle and state live in
// MainForm.cpp, the command list in MainFormActions.cpp, menus, tool bar and status bar in
// MainFormLayout.cpp, the tool panels in MainFormPanels.cpp, and the commands in one file per
// area: MainFormPhoto.cpp, MainFormMeasure.cpp, MainFormReport.cpp, MainFormHelp.cpp,
// MainFormImport.cpp and MainFormTranslate.cpp.
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <string>

#include "app/SvgImageList.h"
#include "measure/MarkerNudge.h"
#include "measure/MeasureSet.h"
#include "measure/widget/MarkerSession.h"
#include "platform/gui/OpenDialog.h"
#include "score/BeautyScore.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;
class QToolBar;
class QDockWidget;
class TAnalysisPanel;
class MarkerLoupe;
class QTimer;
class QUndoStack;
class TAboutBox;
class TfrmErrorMsg;
class TfrmImportDlg;
class TNpsUrl;
class ToolPanel;
class ToolPanelTab;
class PictureLayer;
class TImgView32;
class ViewLayer;

namespace platform {
class ErrorDisplay;
}

class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // Failures escaping a handler go to errorDisplay, which must outlive the window.
    explicit TMainForm(platform::ErrorDisplay& errorDisplay, QWidget* parent = nullptr);
    ~TMainForm() override;

    static constexpr QSize OuterSize{716, 525};  // frame included

    // The secondary windows, created after this one; the handlers reach them from here.
    void attachWindows(TAboutBox* aboutBox, TfrmImportDlg* importDlg, TfrmErrorMsg* errorMsg);
    TAboutBox* AboutBox() const { return m_aboutBox; }
    TfrmImportDlg* frmImportDlg() const { return m_importDlg; }
    TfrmErrorMsg* frmErrorMsg() const { return m_errorMsg; }

    // ---- State, alive as long as the window ----
    std::string AppFolder;            // the data folder (the executable's, or share/rovo-velora/ of an
                                      // install), UTF-8, native separators, trailing separator
    std::string CurrentLanguageFile;  // full path of the language file in use
    int MainSectionIndex = -1;        // this window's section of the language file; -1 = none
    MeasureSet Measure;
    TBeautyResult LastResult;

    // ---- Components ----
    QMenuBar* MainMenu = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* View1 = nullptr;
    QMenu* Help1 = nullptr;
    QMenu* ItLanguage = nullptr;
    QToolBar* MainToolBar = nullptr;
    ToolPanelTab* AdvToolPanelTab1 = nullptr;
    ToolPanel* ToolPanelImport = nullptr;
    ToolPanel* ToolPanelMeasure = nullptr;
    QPlainTextEdit* MemInfo = nullptr;
    TNpsUrl* LabURL = nullptr;
    QLabel* ImgPreview = nullptr;
    TImgView32* Image = nullptr;  // the photo view
    QStatusBar* StatusBar = nullptr;
    SvgImageList ImgListAction;     // 32 x 32 command icons
    SvgImageList ImgListToolPanel;  // 8 x 8 state marks: 0 untouched, 1 current, 2 measured

    QAction* acFileOpen = nullptr;
    QAction* acImportFoto = nullptr;
    QAction* AcGetBeautyIndex = nullptr;
    QAction* acExit = nullptr;
    QAction* acEditCopy = nullptr;
    QAction* acEditPaste = nullptr;
    QAction* acFitToScreen = nullptr;
    QAction* acActualPixels = nullptr;
    QAction* acZoomIn = nullptr;
    QAction* acZoomOut = nullptr;
    QAction* acHandTool = nullptr;
    QAction* acCrossCursor = nullptr;
    QAction* AcHelp = nullptr;
    QAction* AcGoToHomePage = nullptr;
    QAction* acHelpAbout = nullptr;
    QAction* actGotoTessomark = nullptr;

    // The language file's country code ("countryCod"), empty when it has none; with
    // trailingSeparator a "\" follows a non-empty code.
    std::string GetCountryCode(bool trailingSeparator) const;

    // Computes the score of the current measurement.
    TBeautyResult GetBeautyResult();

    // Shows an already translated message (8-bit text in the system's encoding) in the error
    // window, replacing the one shown before; returns at once.
    void ShowError(const std::string& message);

    // Sets a command's hint: the part before "|" becomes the tool tip, the part after it the
    // status-bar text; a hint without "|" serves as both.
    static void setActionHint(QAction& action, const std::string& hint);

    // ---- The photo view (MainFormPhoto.cpp) ----
    static constexpr int MeasureSectionIndex = 1;  // the Measure section of ToolPanelMeasure
    QPointer<PictureLayer> CrossLayerH;            // the cross lines; absent until CreateCrossCursor
    QPointer<PictureLayer> CrossLayerV;
    bool Panning = false;  // the hand tool's drag, shared by both photo views
    QPoint PanLast;        // the last mouse position the drag processed, in view pixels
    platform::OpenDialog OpenDialog{QStringLiteral("All picture files|*.jpg; *.bmp|All files|*.*")};

    // The view the zoom, fit and hand-tool commands act on: the import wizard's while the wizard
    // is the active window, the main view otherwise.
    TImgView32& activeView() const;
    bool isImportDlgActive() const;
    // Opens a picture file as the photo: the measurement is reset and the photo fitted.
    void acFileOpenAccept(const QString& fileName);
    void CreateCrossCursor();
    // Forgets the measurement: markers, state marks, slots and the current item.
    void ResetMeasure();
    // Connects a photo view's mouse to the handlers below (the main view, and the wizard's).
    void attachImageMouse(TImgView32* view);

    void ImageMouseDown(TImgView32* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                        ViewLayer* Layer);
    void ImageMouseMove(TImgView32* Sender, Qt::KeyboardModifiers Shift, int X, int Y, ViewLayer* Layer);
    void ImageMouseUp(TImgView32* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y,
                      ViewLayer* Layer);
    void ImgViewMouseWheelDown();
    void ImgViewMouseWheelUp();

    // ---- Life cycle ----
    void FormCreate();
    void FormShow();  // at the first show, and again whenever the interface language changes
    void FormClose();

signals:
    void closed();  // the window has closed; the program ends

public slots:
    void acExitExecute();
    void HelpAbout1Execute();
    void ToolPanelImportItemClick(QObject* Sender, int SectionIndex, int ItemIndex);

    // ---- Photo commands (MainFormPhoto.cpp) ----
    void acFileOpenExecute();
    void acEditCopyExecute();
    void acEditPasteExecute();
    void acFitToScreenExecute();
    void acActualPixelsExecute();
    void acZoomInExecute();
    void acZoomOutExecute();
    void acHandToolExecute();
    void acCrossCursorExecute();

    // ---- Measuring on the photo (MainFormMeasure.cpp) ----
    void ToolPanelMeasureItemClick(QObject* Sender, int SectionIndex, int ItemIndex);
    void StartMeasure(int item);  // 1..9 starts measuring that item; 0 stops measuring
public:
    // Hides every marker but the current item's; its layer index, or -1 when it has none.
    int FindSegmentMarker();
    // A new marker for the current item, selected, tagged with the item.
    PictureLayer* CreateSegmentMarker();
    // Attaches the resize frame to `marker` (nullptr: to none).
    void SelectSegmentMarker(PictureLayer* marker);
    // A press on a marker the frame does not cover selects it.
    void LayerMouseDown(ViewLayer* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // The frame's hook before each step of a drag: Ctrl resizes symmetrically.
    void RBResizing(::ResizeFrame* Sender, const viewgeo::FloatRect& OldLocation, viewgeo::FloatRect& NewLocation,
                    viewgeo::DragState State, Qt::KeyboardModifiers Shift);
    // The markers of the main view and the one resize frame; the two fields below read its state.
    MarkerSession Markers;
    const QPointer<PictureLayer>& SelectedMarker;  // the marker the frame is attached to, or none
    const QPointer<::ResizeFrame>& ResizeFrame;    // made at the first selection

    // Placing from the keyboard and the undo history of the slots: every stored change of a slot
    // (a drag, a key step, a first placement) can be undone and redone, slot and marker together.
    // Opening or pasting a photo clears the history.
    QUndoStack* UndoStack = nullptr;
    QAction* acUndo = nullptr;
    QAction* acRedo = nullptr;
    // An arrow key on the photo view: steps the selected marker and stores it as a mouse-up does.
    // False when no marker is there to place (the key then goes on to the view).
    bool imageKeyNudge(NudgeArrow arrow, NudgeModifiers keys);
    // Stores the selected marker's rectangle in the current item's slot (the mouse-up store).
    void storeSelectedMarker();
    // Puts item's slot and marker into `state` (undo and redo).
    void applySlotState(int item, const SlotState& state);
    // The Undo and Redo captions from the language file, English when it has none (the analysis
    // panel's texts too).
    void translateUndoCaptions();
    // The live analysis of the measurement, a dock shown and hidden from the View menu; refreshed
    // on every store while it is shown.
    QDockWidget* AnalysisDock = nullptr;
    TAnalysisPanel* AnalysisPanel = nullptr;
    QAction* acAnalysisPanel = nullptr;
    // Analyses the measurement into the panel, with the dragged marker where it is now while a
    // drag is going on; nothing while the panel is hidden.
    void refreshAnalysis();
    // The loupe of the main view while a grip of the frame is dragged.
    MarkerLoupe* Loupe = nullptr;
    // Each press and move over the main view: the loupe follows the drag, and the panel follows it
    // at most AnalysisFrameMs apart (a panel repaint costs far more than a drag step).
    void followMarkerDrag(int x, int y);
    static constexpr int AnalysisFrameMs = 40;
public slots:
    // ---- end of measuring ----

    // ---- The score and the web report (MainFormReport.cpp) ----
    void AcGetBeautyIndexExecute();

public:
    // The program's version text: the caption of the about box's LabVerValue (UTF-8).
    std::string versionText() const;
    // The decimal separator of the user's locale (UTF-8), for the figure texts.
    static std::string localeDecimalSeparator();

public slots:
    // ---- end of the report ----

    // ---- Help, home page and links (MainFormHelp.cpp) ----
    void AcHelpExecute();
    void AcGoToHomePageExecute();
    void actGotoTessomarkExecute();
    void BtnHelpClick();

public:
    // The home page's query: "?vqk" + version, then "_" + GetActiveTopic() when it is not empty.
    std::string GetSiteQuery() const;
    // Where the user is: "." + the main window's focused control; else the active one of the
    // error window, the import wizard and the about box, with "." + its focused control; else
    // empty. Controls and windows are named by their object names.
    std::string GetActiveTopic() const;

public slots:
    // ---- end of help ----

    // ---- The import wizard (MainFormImport.cpp) ----
    // Starts the wizard on its first page, non-modal; its handlers are attached at the first start.
    void acImportFotoExecute();
    // Builds the page of ImportStep, or finishes at step 4. The pictures a step needs are read
    // before anything changes: when one fails to load, the step goes back to where it was, the
    // page stays as it was, and the failure goes on to the error display.
    void GoToImportStep();
    void BtnBackClick();
    void BtnNextClick();
    void BtnOpenClick();
    void EdFileNameChange();  // Next is enabled exactly when the text names an existing file
    void CheckBoxClick();     // Next is enabled exactly when the box is ticked
    // Shows the picture "pic" + name from the program's folder as the wizard's sample.
    void LoadImportSample(const std::string& name);

public:
    int ImportStep = 0;  // the wizard's step: 0 to 3 are pages, 4 finishes
    // Picture files dropped onto the window open as the photo (MainFormDrop.cpp).
    void acceptPhotoDrops();
    void photoDropped(const QString& fileName);

public slots:
    // ---- end of the import wizard ----

    // ---- Interface translation (MainFormTranslate.cpp) ----
    // Chooses the language file (the stored choice, else the default by the system's language),
    // loads it, finds this window's section and writes every text of every window.
    void Translate();
    // The Language submenu: one entry per file of the language folder, the file in use checked.
    void rebuildLanguageMenu();
    // An entry of the Language submenu: stores its file as the choice and shows the interface in
    // it. A file that is not a valid language file changes nothing.
    void ItLanguageClick(QAction* Sender);

public:
    // Where the default language comes from: the system's user-interface language unless set.
    using LanguageIdSource = int (*)();
    LanguageIdSource SystemLanguageId = nullptr;

public slots:
    // ---- end of translation ----

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();  // MainFormActions.cpp
    void buildMenus();    // MainFormLayout.cpp
    void buildToolBar();
    void buildStatusBar();
    void buildCentre();
    TImgView32* createPhotoView();
    void buildToolPanels();  // MainFormPanels.cpp
    void buildImportPanel();
    void buildMeasurePanel();
    void placeAtFirstShow();

    platform::ErrorDisplay& m_errorDisplay;
    TAboutBox* m_aboutBox = nullptr;
    TfrmImportDlg* m_importDlg = nullptr;
    TfrmErrorMsg* m_errorMsg = nullptr;
    bool m_shown = false;

    // -- measuring state (MainFormMeasure.cpp) --
    void buildUndo();
    void buildAnalysisDock();
    void attachNudgeKeys();             // after the photo view exists
    void attachDragFeedback();          // the loupe and the panel's live refresh; after the photo view
    QTimer* m_analysisFrame = nullptr;  // pending live refresh of the panel during a drag
    SlotState slotState(int item) const;
    PictureLayer* markerOfItem(int item) const;
    // Remembers a change of item's slot for undo; nothing when the slot did not change.
    void rememberSlotChange(int item, const SlotState& before);
    // -- end of measuring state --

    // -- report state (MainFormReport.cpp, MainFormHelp.cpp) --
    bool m_homePageLinkAttached = false;  // the about box's LabHomePage runs actGotoTessomarkExecute
    // -- end of report state --

    // -- import wizard state (MainFormImport.cpp) --
    void attachImportHandlers();
    void finishImport();
    bool m_importAttached = false;  // the wizard's handlers and zoom tool bar are in place
    // -- end of import wizard state --

    // -- translation state (MainFormTranslate.cpp) --
    void chooseLanguageFile();
    void attachErrorWindowHelp();
    QMetaObject::Connection m_errorHelpConnection;
    // -- end of translation state --
};
