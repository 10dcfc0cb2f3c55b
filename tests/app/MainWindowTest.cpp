// Start-up, the main window's frame, its commands, menus and tool bar, closing, and the way it
// shows errors and the about box.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "view/widget/TImgView32.h"

namespace {

// Names the entries of a menu, menu bar or tool bar so layouts can be compared as strings: "-" for
// a separator, the submenu's object name for an entry that opens a menu, and otherwise the
// action's object name; the File menu's Language entry therefore appears as ItLanguage.
QStringList EntryNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu() != nullptr)
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

using Startup = ShownProgram;
using BuiltIn = CreatedProgram;  // before the first show has applied a language file

TEST_F(Startup, CreatesTheFourWindowsInOrderAndShowsOnlyTheMain)
{
    EXPECT_EQ(m_form->objectName(), QStringLiteral("MainForm"));
    QStringList secondary;
    // Only direct children, in the order they became children of the form, so the list shows the
    // order in which they were made.
    for (const QDialog* dialog : m_form->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        secondary << dialog->objectName();
    EXPECT_EQ(secondary, (QStringList{"AboutBox", "frmImportDlg", "frmErrorMsg"}));

    QStringList visible;
    // Top-level windows that are visible; only the main window may be among them.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            visible << window->objectName();
    EXPECT_EQ(visible, QStringList{"MainForm"});
    EXPECT_EQ(m_windows.AboutBox->windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(m_windows.frmImportDlg->windowTitle(), QStringLiteral("Import"));
    EXPECT_EQ(m_windows.frmErrorMsg->windowTitle(), QStringLiteral("Error"));
}

TEST_F(Startup, FormCreateSizesTheSegmentsAndFindsTheProgramFolder)
{
    // Start-up makes 20 segments, so indices 0 to 19 are valid.
    EXPECT_EQ(m_form->Measure.Segments.size(), 20u);
    const QString folder = QString::fromStdString(m_form->AppFolder);
    // With a trailing separator, file names can be added straight to the folder, as the wizard's
    // sample paths are.
    EXPECT_TRUE(folder.endsWith(QDir::separator()));
    EXPECT_EQ(folder, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator());
}

TEST_F(Startup, MainWindowHasItsOuterSizeTitleAndIsCentred)
{
    EXPECT_EQ(m_form->windowTitle(), QStringLiteral("Rovo Velora"));
    // The offscreen platform reports a frame, so this checks that the frame is taken off.
    EXPECT_EQ(m_form->frameGeometry().size(), QSize(716, 525));
    // Centred within one pixel, which allows for rounding when the sizes are odd.
    const QRect screen = m_form->screen()->availableGeometry();
    const QPoint offset = m_form->frameGeometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

TEST_F(Startup, FrameHasItsBarsAndTheStripBesideThePhotoView)
{
    EXPECT_EQ(m_form->menuBar(), m_form->MainMenu);
    EXPECT_EQ(m_form->MainMenu->objectName(), QStringLiteral("MainMenu"));
    EXPECT_EQ(m_form->MainToolBar->height(), 42);
    EXPECT_EQ(m_form->MainToolBar->iconSize(), QSize(32, 32));
    EXPECT_EQ(m_form->MainToolBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(m_form->StatusBar->objectName(), QStringLiteral("StatusBar"));
    EXPECT_EQ(m_form->StatusBar->height(), 19);

    // Found by its object name; the photo view begins at its right edge, x = 217.
    const QWidget* strip = m_form->findChild<QWidget*>(QStringLiteral("AdvToolPanelTab1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->width(), 217);
    EXPECT_EQ(strip->geometry().top(), 0);  // fills the client area from top to bottom
    EXPECT_EQ(strip->height(), m_form->centralWidget()->height());
    EXPECT_EQ(m_form->Image->objectName(), QStringLiteral("Image"));
    EXPECT_EQ(m_form->Image->geometry().left(), 217);
    EXPECT_EQ(m_form->Image->geometry().right(), m_form->centralWidget()->width() - 1);
    EXPECT_EQ(m_form->Image->backgroundColor(), QColor(0xc0, 0xc0, 0xc0));
}

// One row of the table below: the properties an action must have before a language file is
// applied.
struct ActionCase
{
    const char* name;
    const char* caption;
    const char* shortcut;
    const char* toolTip;  // with no hint Qt answers the caption without "&" and "..."
    const char* statusTip;
    const char* category;
    bool hasIcon;
    bool checkable;
    bool checked;
    bool visible;
};

// 18 rows; acHandTool and acCrossCursor are the only checkable ones, the cross cursor starts
// checked, and the last row is the only invisible action.
const ActionCase Actions[] = {
    {"acFileOpen", "&Open...", "Ctrl+O", "Open", "Opens an existing file", "File", false, false, false, true},
    {"acImportFoto", "Import Foto...", "", "Import Foto", "", "File", true, false, false, true},
    {"AcGetBeautyIndex", "Get Beauty Index", "Ctrl+F9", "Get Beauty Index", "", "File", true, false, false, true},
    {"acExit", "E&xit", "", "Exit", "Exit application", "File", false, false, false, true},
    {"acEditCopy", "&Copy", "Ctrl+C", "Copy", "", "Edit", true, false, false, true},
    {"acEditPaste", "&Past", "Ctrl+V", "Past", "", "Edit", true, false, false, true},
    {"acUndo", "Undo", "Ctrl+Z", "Undo", "", "Edit", false, false, false, true},
    {"acRedo", "Redo", "Ctrl+Y", "Redo", "", "Edit", false, false, false, true},
    {"acFitToScreen", "Fit to screen", "", "Fit to screen", "", "View", true, false, false, true},
    {"acActualPixels", "Actual Pixels", "Ctrl+0", "Actual Pixels", "", "View", true, false, false, true},
    {"acZoomIn", "Zoom In", "Ctrl++", "Zoom In", "", "View", true, false, false, true},
    {"acZoomOut", "Zoom Out", "Ctrl+-", "Zoom Out", "", "View", true, false, false, true},
    {"acHandTool", "Hand Tool", "", "Hand Tool", "", "Tools", true, true, false, true},
    {"acCrossCursor", "Cross cursor", "", "Cross cursor", "", "Tools", true, true, true, true},
    {"AcHelp", "Help", "F1", "Show Help", "Show Help", "Help", false, false, false, true},
    {"AcGoToHomePage", "Go to Home Page", "", "Go to Home Page", "", "Help", false, false, false, true},
    {"acHelpAbout", "&About...", "", "About", "Displays program information, version number, and copyright", "Help",
     false, false, false, true},
    {"actGotoTessomark", "actGotoTessomark", "", "actGotoTessomark", "", "Help", false, false, false, false},
};

TEST_F(BuiltIn, EveryCommandHasItsBuiltInProperties)
{
    for (const ActionCase& c : Actions) {
        SCOPED_TRACE(c.name);
        const QAction* action = m_form->findChild<QAction*>(QString::fromLatin1(c.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromLatin1(c.caption));
        // An empty shortcut string gives an empty key sequence, so actions without a shortcut
        // compare equal too.
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(c.toolTip));
        EXPECT_EQ(action->statusTip(), QString::fromLatin1(c.statusTip));
        EXPECT_EQ(action->property("Category").toString(), QString::fromLatin1(c.category));
        EXPECT_EQ(!action->icon().isNull(), c.hasIcon);
        EXPECT_EQ(action->isCheckable(), c.checkable);
        EXPECT_EQ(action->isChecked(), c.checked);
        EXPECT_EQ(action->isVisible(), c.visible);
    }
    // The table must list every direct child action of the form: an action added without a row
    // here fails this count.
    EXPECT_EQ(m_form->findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly).size(),
              static_cast<qsizetype>(std::size(Actions)));
}

TEST_F(BuiltIn, AHintIsSplitIntoToolTipAndStatusBarText)
{
    QAction* action = m_form->AcGoToHomePage;
    // The text before "|" becomes the tool tip and the rest the status tip.
    TMainForm::setActionHint(*action, "Home page|Opens the product's home page");
    EXPECT_EQ(action->toolTip(), QStringLiteral("Home page"));
    EXPECT_EQ(action->statusTip(), QStringLiteral("Opens the product's home page"));

    // The status bar shows the long part for the command under the mouse.
    m_form->acFileOpen->showStatusText(m_form->MainToolBar);
    // showStatusText sends a status-tip event from the tool bar up to the main window, which shows
    // it on its status bar.
    EXPECT_EQ(m_form->StatusBar->currentMessage(), QStringLiteral("Opens an existing file"));
}

TEST_F(BuiltIn, MenusListTheirEntriesInOrder)
{
    // The menu bar lists the four menus by object name; in each row below the first string is the
    // title and the rest are the entries.
    EXPECT_EQ(EntryNames(m_form->MainMenu->actions()), (QStringList{"File1", "Edit1", "View1", "Help1"}));
    // clang-format off
    const std::pair<QMenu*, QStringList> menus[] = {
        {m_form->File1, {"&File", "acFileOpen", "acImportFoto", "-", "AcGetBeautyIndex", "-", "ItLanguage", "-", "acExit"}},
        {m_form->Edit1, {"&Edit", "acEditCopy", "acEditPaste", "-", "acUndo", "acRedo"}},
        {m_form->View1,
         {"&View", "acFitToScreen", "-", "acActualPixels", "acZoomIn", "acZoomOut", "-", "acHandTool", "acCrossCursor", "-", "acAnalysisPanel"}},
        {m_form->Help1, {"&Help", "AcHelp", "-", "AcGoToHomePage", "-", "acHelpAbout"}},
    };
    // clang-format on
    for (const auto& [menu, expected] : menus) {
        EXPECT_EQ(menu->title(), expected.front());
        // mid(1) drops the title from the expected list.
        EXPECT_EQ(EntryNames(menu->actions()), expected.mid(1)) << expected.front().toStdString();
    }
    EXPECT_EQ(m_form->ItLanguage->title(), QStringLiteral("&Language"));
    // The Language submenu has no entries before a language file has been applied.
    EXPECT_TRUE(m_form->ItLanguage->actions().isEmpty());
}

TEST_F(Startup, ToolBarListsItsButtonsInOrder)
{
    // The tool bar begins with a separator.
    EXPECT_EQ(EntryNames(m_form->MainToolBar->actions()),
              (QStringList{"-", "acImportFoto", "-", "acFitToScreen", "acActualPixels", "acZoomIn", "acZoomOut", "-",
                           "acHandTool", "acCrossCursor", "-", "AcGetBeautyIndex"}));
}

// The parameter is true when Exit closes the window and false when the close box does.
class Closing : public ShownProgram, public ::testing::WithParamInterface<bool>
{
};

TEST_P(Closing, ExitClosesExactlyLikeTheCloseBox)
{
    const bool byExitCommand = GetParam();
    // The spy counts emissions of closed, which must come exactly once either way.
    QSignalSpy closed(m_form, &TMainForm::closed);
    if (byExitCommand)
        m_form->acExit->trigger();
    else
        m_form->close();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(m_form->Image->isHidden());  // FormClose ran
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_errors.shown.empty());
}

// Bool() runs the test once with each value.
INSTANTIATE_TEST_SUITE_P(CloseBoxAndExit, Closing, ::testing::Bool());

TEST_F(Startup, TwoErrorsInARowLeaveOneWindowWithTheSecondText)
{
    m_form->ShowError("Please open the photo before you start taking the measurements.");
    m_form->ShowError("Please finish measuring all parameters.");
    // ShowError reuses one error window: the second call replaces the text rather than opening
    // another window.
    EXPECT_EQ(m_form->findChildren<TfrmErrorMsg*>().size(), 1);
    EXPECT_TRUE(m_windows.frmErrorMsg->isVisible());
    EXPECT_EQ(m_windows.frmErrorMsg->MemError->toPlainText(),
              QStringLiteral("Please finish measuring all parameters."));
    EXPECT_TRUE(m_errors.shown.empty());
}

// The program's texts are UTF-8: a translated message and a hint reach the window unchanged.
TEST_F(Startup, MessagesAndHintsAreUtf8)
{
    // The message is passed as UTF-8 bytes and must reach the window as the matching characters.
    m_form->ShowError(
        "\xD0\x9E\xD1\x82\xD0\xBA\xD1\x80\xD0\xBE\xD0\xB9\xD1\x82\xD0\xB5 \xD1\x84\xD0\xBE\xD1\x82\xD0\xBE \xC3\x97 2");
    EXPECT_EQ(m_windows.frmErrorMsg->MemError->toPlainText(),
              QStringLiteral("\u041E\u0442\u043A\u0440\u043E\u0439\u0442\u0435 \u0444\u043E\u0442\u043E \u00D7 2"));

    QAction action;
    // The "|" is found even within UTF-8 text, and the multi-byte characters on either side of it
    // stay whole.
    TMainForm::setActionHint(action,
                             "\xD0\x9C\xD0\xB0\xD1\x81\xD1\x88\xD1\x82\xD0\xB0\xD0\xB1|"
                             "\xD0\x9A\xD1\x80\xD1\x83\xD0\xBF\xD0\xBD\xD0\xB5\xD0\xB5 \xE2\x80\x94 200 %");
    EXPECT_EQ(action.toolTip(), QStringLiteral("\u041C\u0430\u0441\u0448\u0442\u0430\u0431"));
    EXPECT_EQ(action.statusTip(), QStringLiteral("\u041A\u0440\u0443\u043F\u043D\u0435\u0435 \u2014 200 %"));
}

TEST_F(Startup, TheMainWindowStillTakesInputWhileTheErrorIsShown)
{
    m_form->ShowError("Please finish measuring all parameters.");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_windows.frmErrorMsg));
    // No modal widget while the error window is up, so it does not block the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A click on a panel entry of the main window still runs its command.
    QSignalSpy opened(m_form->acFileOpen, &QAction::triggered);
    const ModalCloser closer;
    // The panel entry whose click triggers acFileOpen, as the spy confirms.
    ToolPanelItem* openFoto = m_form->ToolPanelImport->item(1, 0);
    QTest::mouseClick(openFoto, Qt::LeftButton, {}, openFoto->rect().center());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(m_windows.frmErrorMsg->isVisible());
}

TEST_F(Startup, AboutShowsTheAboutBoxModally)
{
    // Fixed size and version label, checked before the box is shown.
    EXPECT_EQ(m_windows.AboutBox->size(), QSize(263, 268));
    EXPECT_EQ(m_windows.AboutBox->LabVerValue->text(), QStringLiteral("1.5.0"));

    QWidget* modalWhileOpen = nullptr;
    // A zero-delay timer runs inside the about box's modal loop, where it records the modal widget
    // and closes the box, so the trigger below can return.
    QTimer::singleShot(0, m_windows.AboutBox, [&] {
        modalWhileOpen = QApplication::activeModalWidget();
        m_windows.AboutBox->close();
    });
    m_form->acHelpAbout->trigger();  // returns when the box has closed
    EXPECT_EQ(modalWhileOpen, m_windows.AboutBox);
    EXPECT_FALSE(m_windows.AboutBox->isVisible());
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(Startup, TheImportWindowIsAFixedNonModalDialogCentredOnTheMainWindow)
{
    TfrmImportDlg* wizard = m_windows.frmImportDlg;
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(wizard->minimumSize(), QSize(561, 323));
    EXPECT_EQ(wizard->maximumSize(), QSize(561, 323));
    wizard->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));
    // No modal widget while it is shown, so it does not block the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Its centre lies within one pixel of the main window's centre.
    const QPoint offset = wizard->frameGeometry().center() - m_form->frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
}

}  // namespace
