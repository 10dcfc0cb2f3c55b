// The import wizard driven as a user would: the tool bar command, the buttons, the check box, the
// file name, the zoom tool bar and drops, over the program's real windows and a small language
// table of the test's own.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <string>
#include <vector>

#include "app/toolpanel/ToolPanel.h"
#include "import/ImportDlg.h"
#include "lang/LanguageStore.h"
#include "tests/app/AppTestSupport.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

// The language table each test starts with: a MainForm section holding the wizard's Next and
// Finish captions and, for pages 1 to 3, one information text and one check-box text whose key
// ends in the page number, so page 2 shows ReqInfo2 and ReqText2.
const std::vector<std::string> Texts{
    "[MainForm]",
    "frmImportDlg.BtnNext.Caption=&Next >",
    "frmImportDlg.BtnFinish.Caption=&Finish!",
    "frmImportDlg.ReqInfo1=Requirement one",
    "frmImportDlg.ReqInfo2=Requirement two",
    "frmImportDlg.ReqInfo3=Requirement three",
    "frmImportDlg.CheckBox.ReqText1=Confirm one",
    "frmImportDlg.CheckBox.ReqText2=Confirm two",
    "frmImportDlg.CheckBox.ReqText3=Confirm three",
};

// Each test gets the shown main window, the wizard dialog taken from it, the table above, and a
// temporary folder holding photo.bmp of 300 by 200 pixels; the helpers drive the wizard through
// its real controls and read the results back from the form and the dialog.
class ImportWizard : public ShownProgram
{
protected:
    void SetUp() override
    {
        // m_form is read on the lines below, so the base set-up has to run first.
        ShownProgram::SetUp();
        // All photo files are written into this folder, so the test stops here if it could not be
        // made.
        ASSERT_TRUE(m_folder.isValid());
        useTexts(Texts);
        m_dlg = m_form->frmImportDlg();
        // The fixed 300 by 200 size lets the page-one and finish checks compare bitmap sizes with
        // QSize(300, 200).
        m_photo = photoFile(300, 200, "photo.bmp");
    }

    void TearDown() override
    {
        // A test may end with the wizard open on any page; it is hidden and the language table
        // emptied after each test.
        m_dlg->hide();
        ClearLanguageTable();
    }

    // Replaces the whole language table with the given lines, so a key left out is simply absent;
    // tests also call it while the wizard is open to switch texts. An ASSERT that fails here ends
    // only this helper, not the calling test.
    void useTexts(const std::vector<std::string>& lines)
    {
        ClearLanguageTable();
        ASSERT_TRUE(ParseLanguageLines(lines));
        // The table has just been rebuilt, so the section index is looked up again and stored in
        // the form.
        m_form->MainSectionIndex = FindSection("MainForm");
    }

    // Writes a solid-colour BMP of the given size into the temporary folder and returns its path.
    // A second call with the same name overwrites the file, which BackFromPageTwo uses to change
    // the photo on disk while the wizard is open.
    QString photoFile(int width, int height, const char* name, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return
        // void.
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    // Leaves the file in place with a few bytes of text that start like a bitmap, so the name
    // still counts as an existing file and Next stays enabled, but the picture no longer loads.
    void breakFile(const QString& path)
    {
        QFile file(path);
        // Truncate drops the whole earlier bitmap, so only the short text remains.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("BM not a bitmap");
    }

    // Opens the wizard through the main window's import command, as the user would, then waits
    // until it is exposed and makes it the active window so key presses such as the Escape in
    // CancelOnPageThree reach it.
    void start()
    {
        m_form->acImportFoto->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_dlg));
        QApplication::setActiveWindow(m_dlg);
        ASSERT_TRUE(m_dlg->isActiveWindow());
    }

    // Starts the wizard with the photo named and goes to the page, ticking the box on each.
    void goToPage(int page)
    {
        start();
        // The native form of the path, as the file dialog itself puts into the box; page 0 enables
        // Next only for the name of an existing file.
        m_dlg->EdFileName->setText(QDir::toNativeSeparators(m_photo));
        // For goToPage(3): step 1 clicks Next straight from the file page, and steps 2 and 3 tick
        // the box first, since Next on pages 1 and 2 is enabled only by the tick. ImportStep must
        // equal the step after each click, and the box is left unticked on the last page reached.
        for (int step = 1; step <= page; ++step) {
            if (step > 1)
                m_dlg->CheckBox->click();
            m_dlg->BtnNext->click();
            ASSERT_EQ(m_form->ImportStep, step);
        }
    }

    // Puts the main window into a measurement in progress, so tests can see whether finishing or
    // cancelling clears it: items 1 to 9 get segments whose right edge is 30 plus the item (item 9
    // gives 39), the current item is 4, panel entry 3 of the measure section shows image 2, and
    // one picture layer tagged 5 is added to the main view.
    void fillMeasurement()
    {
        // Items 0 and 10 to 19 stay zero; Segments has 20 entries after start-up, so indices 1 to
        // 9 are in range.
        for (int item = 1; item <= 9; ++item)
            m_form->Measure.Segments[static_cast<std::size_t>(item)] = {1.0f, 2.0f, 30.0f + float(item), 40.0f};
        m_form->Measure.CurrentItem = 4;
        // The layer made on the next line is not kept in a variable; measurementIsEmpty finds it
        // again by its positive tag.
        m_form->ToolPanelMeasure->setItemImageIndex(TMainForm::MeasureSectionIndex, 3, 2);
        (new PictureLayer(m_form->Image))->setTag(5);
    }

    // True only if every segment is all zero, no layer of the main view has a positive tag, the
    // current item is 0 and panel entry 3 of the measure section shows image 0; each of these is
    // set otherwise by fillMeasurement.
    bool measurementIsEmpty() const
    {
        for (const SegmentRect& s : m_form->Measure.Segments)
            if (s.left != 0 || s.top != 0 || s.right != 0 || s.bottom != 0)
                return false;
        // Layers tagged 0 or below are not counted, so only layers such as the one fillMeasurement
        // adds make this false.
        for (ViewLayer* layer : m_form->Image->layers())
            if (layer->tag() > 0)
                return false;
        return m_form->Measure.CurrentItem == 0
            && m_form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3) == 0;
    }

    // The state of page 0, the file page. Next is not checked here because whether it is enabled
    // depends on the file name, which each caller checks for itself.
    void expectFirstPage()
    {
        EXPECT_EQ(m_form->ImportStep, 0);
        EXPECT_TRUE(m_dlg->isChoosingFile());
        EXPECT_FALSE(m_dlg->EdFileName->isHidden());
        EXPECT_FALSE(m_dlg->BtnOpen->isHidden());
        EXPECT_TRUE(m_dlg->ImgSample->isHidden());
        EXPECT_TRUE(m_dlg->PanelToolBar->isHidden());
        EXPECT_FALSE(m_dlg->BtnBack->isEnabled());
    }

    // The button that the wizard's zoom tool bar made for one of the main window's actions, so
    // clicking it runs the command from the wizard and not from the main window. It is null if the
    // action is not on that bar.
    QToolButton* wizardButton(QAction* command) const
    {
        return qobject_cast<QToolButton*>(m_dlg->ImportToolBarZoom->widgetForAction(command));
    }

    // Sends the event straight to the widget, with the global position worked out from the local
    // one; unlike a plain click, this lets a move carry the held left button, as the hand tool's
    // drag needs.
    void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    // Removed with its files when the fixture is destroyed.
    QTemporaryDir m_folder;
    TfrmImportDlg* m_dlg = nullptr;
    // The photo the wizard imports; a test may point it at another file before goToPage, as
    // TheHandTool does.
    QString m_photo;
};

TEST_F(ImportWizard, GoesThroughThePagesWithTheirTextsAndSamples)
{
    // The hand tool is switched on first so that page 1 can be seen to switch it off.
    m_form->acHandTool->setChecked(true);
    start();
    expectFirstPage();
    // With the name box still empty, Next is disabled.
    EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next >"));
    m_dlg->EdFileName->setText(m_photo);
    ASSERT_TRUE(m_dlg->BtnNext->isEnabled());

    const char* const infos[] = {"Requirement one", "Requirement two", "Requirement three"};
    const char* const checks[] = {"Confirm one", "Confirm two", "Confirm three"};
    const char* const nexts[] = {"&Next >", "&Next >", "&Finish!"};
    // Each pass clicks Next, checks the new page against entry page - 1 of the tables above, then
    // ticks the box so the next click can go on. Page 3 carries the BtnFinish caption, and the
    // loop ends there without finishing.
    for (int page = 1; page <= 3; ++page) {
        m_dlg->BtnNext->click();
        ASSERT_EQ(m_form->ImportStep, page);
        EXPECT_TRUE(m_dlg->isVisible());
        EXPECT_FALSE(m_dlg->isChoosingFile());
        EXPECT_FALSE(m_dlg->ImgSample->isHidden());
        EXPECT_FALSE(m_dlg->Image->isHidden());
        EXPECT_FALSE(m_dlg->PanelToolBar->isHidden());
        EXPECT_FALSE(m_dlg->CheckBox->isHidden());
        EXPECT_TRUE(m_dlg->ImgBorder->isHidden());
        EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QString::fromLatin1(infos[page - 1]));
        EXPECT_EQ(m_dlg->CheckBox->text(), QString::fromLatin1(checks[page - 1]));
        EXPECT_EQ(m_dlg->BtnNext->text(), QString::fromLatin1(nexts[page - 1]));
        EXPECT_FALSE(m_dlg->CheckBox->isChecked());
        EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
        EXPECT_TRUE(m_dlg->BtnBack->isEnabled());
        // The sample of the page, from the program's pictures.
        const QString sample = QString::fromStdString(m_form->AppFolder) + QStringLiteral("pic") + QDir::separator()
            + QStringLiteral("imp%1.jpg").arg(page - 1);
        // Page n shows imp(n-1).jpg, so page 2 shows imp1.jpg; the page number is streamed into
        // any failure message to tell the pages apart.
        EXPECT_EQ(m_dlg->ImgSample->pixmap().size(), QImage(sample).size()) << page;
        // Only page 1 shows the photo itself, fitted to the view (smResize).
        if (page == 1) {
            EXPECT_EQ(m_dlg->Image->bitmap().size(), QSize(300, 200));
            EXPECT_EQ(m_dlg->Image->scaleMode(), TImgView32::smResize);
            EXPECT_FALSE(m_form->acHandTool->isChecked());
        }
        // Each page starts with the box cleared; ticking it is what enables Next.
        m_dlg->CheckBox->click();
        ASSERT_TRUE(m_dlg->BtnNext->isEnabled());
    }
}

TEST_F(ImportWizard, TickingEnablesNextAndClearingDisablesIt)
{
    goToPage(1);
    EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
    // A real mouse click at a point near the box's top left, which goes through the widget's press
    // and release handling rather than click().
    QTest::mouseClick(m_dlg->CheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(m_dlg->CheckBox->isChecked());
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
    QTest::mouseClick(m_dlg->CheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
    m_dlg->CheckBox->setChecked(true);  // a change by the program counts as well
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
}

TEST_F(ImportWizard, NextFollowsWhetherTheNameIsAnExistingFile)
{
    start();
    // An existing folder, which is not a file, so it must leave Next disabled.
    const QString folderName = m_folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(folderName));
    // Next may be enabled only by the name of an existing regular file. The cases cover both
    // separator forms, a folder, a missing file, an empty name and the temporary folder itself.
    const struct
    {
        QString text;
        bool enabled;
    } cases[] = {
        {m_photo, true},
        {folderName, false},
        {m_folder.filePath(QStringLiteral("missing.bmp")), false},
        {QDir::toNativeSeparators(m_photo), true},
        {QString(), false},
        {m_folder.path(), false},
    };
    for (const auto& c : cases) {
        m_dlg->EdFileName->setText(c.text);
        // The text is printed on failure to show which case it was.
        EXPECT_EQ(m_dlg->BtnNext->isEnabled(), c.enabled) << qPrintable(c.text);
    }
    m_dlg->BtnNext->click();  // disabled: nothing happens
    EXPECT_EQ(m_form->ImportStep, 0);
}

TEST_F(ImportWizard, BrowsingPutsTheChosenFileIntoTheName)
{
    start();
    // A second file, distinct from m_photo, so the name box visibly changes to it.
    const QString picked = photoFile(40, 30, "picked.bmp");
    // Picks the file in the Open dialog as soon as it is up, and again until the dialog has gone.
    // selectFile() leaves the file name box alone once it has the focus, which the dialog gives it
    // whenever the window system gets round to it: so the focus is taken away first, and Open is
    // pressed only when the dialog names the file.
    QTimer picker;
    // Runs every 10 ms while the modal Open dialog runs its own event loop inside the click below;
    // any other modal widget is closed so it cannot block the test.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                box->clearFocus();
            dialog->selectFile(picked);
            const QStringList chosen = dialog->selectedFiles();
            // Compares canonical paths so that separators and links do not matter; both files
            // exist, so neither canonical path is empty.
            if (chosen.size() == 1
                && QFileInfo(chosen.front()).canonicalFilePath() == QFileInfo(picked).canonicalFilePath())
                static_cast<QDialog*>(dialog)->accept();  // public as a QDialog
        } else if (modal != nullptr) {
            modal->close();
        }
    });
    // Started before the click, because the click returns only once the dialog has gone.
    picker.start(10);
    m_dlg->BtnOpen->click();
    // Stopped so it cannot accept the dialog opened by the second click below.
    picker.stop();
    // The box holds the native form even though the dialog answers with forward slashes.
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(picked));
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
    EXPECT_EQ(m_form->OpenDialog.fileName(), picked);  // the main Open dialog remembers it too

    ModalCloser closer;  // a cancelled dialog leaves the name as it is
    m_dlg->BtnOpen->click();
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(picked));
}

TEST_F(ImportWizard, RestartShowsTheFirstPageWithTheNameAndNextAtOnce)
{
    // goToPage(3) leaves the box on page 3 unticked, so it is ticked here before Finish.
    goToPage(3);
    m_dlg->CheckBox->click();
    m_dlg->BtnNext->click();  // finish
    ASSERT_FALSE(m_dlg->isVisible());
    // Reopening after a finish goes back to page 0, keeps the last name and enables Next at once,
    // because the file still exists.
    start();
    expectFirstPage();
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(m_photo));
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next >"));

    // Next moves to page 1 first, so the cancel below happens on page 1.
    m_dlg->BtnNext->click();
    m_dlg->BtnCancel->click();  // cancelled on page 1, and the file has gone meanwhile
    // The photo is removed only after the dialog has closed, so on the next start the kept name
    // names a missing file and Next must be disabled from the start.
    QFile::remove(m_photo);
    start();
    expectFirstPage();
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(m_photo));
    EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
}

TEST_F(ImportWizard, HandlersAndTheZoomToolBarAreAttachedOnce)
{
    // Opens and cancels the wizard three times first; if each start attached its handlers or tool
    // bar entries again, the bar would list the commands several times and one click on Next would
    // move more than one step.
    for (int run = 0; run < 3; ++run) {
        start();
        m_dlg->BtnCancel->click();
    }
    start();
    const QList<QAction*> commands = m_dlg->ImportToolBarZoom->actions();
    // The main window's three zoom commands, fit to screen and the hand tool, in this order and
    // each once.
    const QList<QAction*> expected{m_form->acFitToScreen, m_form->acActualPixels, m_form->acZoomIn, m_form->acZoomOut,
                                   m_form->acHandTool};
    EXPECT_EQ(commands, expected);
    m_dlg->EdFileName->setText(m_photo);
    m_dlg->BtnNext->click();
    EXPECT_EQ(m_form->ImportStep, 1);  // one click, one step
    m_dlg->CheckBox->click();
    // Back from page 1 returns to page 0, again by exactly one step.
    m_dlg->BtnBack->click();
    EXPECT_EQ(m_form->ImportStep, 0);
}

TEST_F(ImportWizard, BackFromPageTwoReloadsAndRefitsThePhotoAndClearsTheBox)
{
    goToPage(2);
    // Zooming in switches the wizard's view to smScale, so the refit on going back can be seen.
    wizardButton(m_form->acZoomIn)->click();
    ASSERT_EQ(m_dlg->Image->scaleMode(), TImgView32::smScale);
    // Same name with a 120 by 90 red picture, so going back must reload the file from disk rather
    // than reuse the bitmap already shown.
    photoFile(120, 90, "photo.bmp", Qt::red);  // the file changed on disk
    // Ticked so that Back can be seen to clear it.
    m_dlg->CheckBox->click();
    m_dlg->BtnBack->click();
    EXPECT_EQ(m_form->ImportStep, 1);
    EXPECT_EQ(m_dlg->Image->bitmap().size(), QSize(120, 90));
    EXPECT_EQ(m_dlg->Image->scaleMode(), TImgView32::smResize);
    EXPECT_FALSE(m_dlg->CheckBox->isChecked());
    EXPECT_FALSE(m_dlg->BtnNext->isEnabled());
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
}

TEST_F(ImportWizard, BackFromPageThreeGivesNextItsCaptionAgain)
{
    // Page 3 shows the Finish caption; going back to page 2 must put the Next caption back.
    goToPage(3);
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Finish!"));
    m_dlg->BtnBack->click();
    EXPECT_EQ(m_form->ImportStep, 2);
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next >"));
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
}

TEST_F(ImportWizard, AMissingKeyKeepsTheTextTheControlShows)
{
    std::vector<std::string> lines;
    // Keeps every line except the one for the page-2 information; rfind(prefix, 0) == 0 tests for
    // a prefix, since the search can only match at position 0.
    for (const std::string& line : Texts)
        if (line.rfind("frmImportDlg.ReqInfo2=", 0) != 0)
            lines.push_back(line);
    useTexts(lines);
    goToPage(2);
    // With ReqInfo2 absent, the information box keeps page 1's text, while the check box, whose
    // key is present, changes.
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
    EXPECT_EQ(m_dlg->CheckBox->text(), QStringLiteral("Confirm two"));
}

TEST_F(ImportWizard, FinishClearsTheMeasurementAndShowsThePhotoWhole)
{
    // The main window first shows a different 640 by 480 photo at actual pixels, so the size and
    // fit mode set by the finish can be told apart from what was there before.
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    m_form->acActualPixels->trigger();
    fillMeasurement();
    goToPage(3);
    wizardButton(m_form->acZoomIn)->click();  // zoom in the wizard does not carry over
    // Turned on in the main window so that the finish can be seen to turn it off.
    m_form->acHandTool->setChecked(true);
    m_dlg->CheckBox->click();
    m_dlg->BtnNext->click();

    EXPECT_FALSE(m_dlg->isVisible());
    // After the finish ImportStep is 4, one past the last page.
    EXPECT_EQ(m_form->ImportStep, 4);
    EXPECT_TRUE(measurementIsEmpty());
    EXPECT_NE(m_form->CrossLayerH, nullptr);
    EXPECT_EQ(m_form->Image->bitmap().size(), QSize(300, 200));
    EXPECT_EQ(m_form->Image->scaleMode(), TImgView32::smResize);
    // The photo lies wholly inside the visible area, so the whole of it is shown.
    EXPECT_TRUE(m_form->Image->viewportRect().contains(m_form->Image->photoRect()));
    EXPECT_FALSE(m_form->acHandTool->isChecked());
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(ImportWizard, CancelOnPageThreeChangesNothingInTheMainWindow)
{
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    // One zoom-in step gives the main view smScale at 1.2, which each pass checks is still there.
    m_form->acZoomIn->trigger();
    fillMeasurement();
    // Copied so that segment 9 can be compared after each cancel.
    const std::vector<SegmentRect> before = m_form->Measure.Segments;
    const QImage mainPhoto = m_form->Image->bitmap();
    // Three ways of leaving the wizard: the Cancel button, Escape sent to the active dialog, and
    // closing the window.
    const std::function<void()> ways[] = {
        [this] { m_dlg->BtnCancel->click(); },
        [this] { QTest::keyClick(m_dlg, Qt::Key_Escape); },
        [this] { m_dlg->close(); },
    };
    // goToPage opens the wizard again on each pass, so every way starts from page 3 with the box
    // unticked.
    for (const auto& cancel : ways) {
        goToPage(3);
        cancel();
        EXPECT_FALSE(m_dlg->isVisible());
        EXPECT_EQ(m_form->Image->bitmap(), mainPhoto);
        EXPECT_EQ(m_form->Image->scaleMode(), TImgView32::smScale);
        // Compared exactly with 1.2f, the scale that one zoom-in step gives here, as
        // ZoomFromTheWizardToolBar also expects.
        EXPECT_EQ(m_form->Image->scale(), 1.2f);
        EXPECT_EQ(m_form->Measure.CurrentItem, 4);
        EXPECT_EQ(m_form->Measure.Segments[9].right, before[9].right);
        EXPECT_EQ(m_form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3), 2);
    }
}

TEST_F(ImportWizard, ZoomFromTheWizardToolBarZoomsOnlyTheWizardView)
{
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    goToPage(1);
    // The main view's photo rectangle is taken before zooming in the wizard, to show that the
    // wizard's zoom leaves it alone.
    const QRect mainPhoto = m_form->Image->photoRect();
    // The wizard's button triggers the same action as the main window's Zoom In, yet only the
    // wizard's view changes.
    wizardButton(m_form->acZoomIn)->click();
    EXPECT_EQ(m_dlg->Image->scaleMode(), TImgView32::smScale);
    EXPECT_EQ(m_dlg->Image->scale(), 1.2f);
    EXPECT_EQ(m_form->Image->scaleMode(), TImgView32::smResize);
    EXPECT_EQ(m_form->Image->scale(), 1.0f);
    EXPECT_EQ(m_form->Image->photoRect(), mainPhoto);
    // Fit to screen from the wizard puts its view back into smResize.
    wizardButton(m_form->acFitToScreen)->click();
    EXPECT_EQ(m_dlg->Image->scaleMode(), TImgView32::smResize);
}

TEST_F(ImportWizard, TheHandToolIsSharedAndPansTheWizardView)
{
    // At 2000 by 1500 the photo is larger than the wizard's fixed 561 by 323 window, so at actual
    // pixels its view can scroll.
    m_photo = photoFile(2000, 1500, "large.bmp");
    goToPage(1);
    wizardButton(m_form->acActualPixels)->click();
    wizardButton(m_form->acHandTool)->click();
    // The button and the main window's action share one checked state.
    EXPECT_TRUE(m_form->acHandTool->isChecked());
    EXPECT_TRUE(wizardButton(m_form->acHandTool)->isChecked());

    QWidget* area = m_dlg->Image->viewport();
    const QPoint start = m_dlg->Image->scrollPosition();
    const QPoint mainStart = m_form->Image->scrollPosition();
    // Press at (150, 150) and release at (120, 110): the pointer moves by (-30, -40), so the
    // scroll position must move by (+30, +40). The Panning flag is kept in the main form, even for
    // a drag in the wizard's view.
    mouse(area, QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(m_form->Panning);
    mouse(area, QEvent::MouseMove, {120, 110}, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, {120, 110}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(m_form->Panning);
    EXPECT_EQ(m_dlg->Image->scrollPosition(), start + QPoint(30, 40));
    // The main view's scroll position is untouched by the wizard's pan.
    EXPECT_EQ(m_form->Image->scrollPosition(), mainStart);
}

TEST_F(ImportWizard, PageTextsFollowALanguageSwitchAtTheNextPage)
{
    goToPage(2);
    // The new table holds only the captions and the keys for pages 2 and 3.
    std::vector<std::string> lines{"[MainForm]"};
    for (const char* line : {"frmImportDlg.BtnNext.Caption=&Weiter", "frmImportDlg.BtnFinish.Caption=&Fertig",
                             "frmImportDlg.ReqInfo2=Anforderung zwei", "frmImportDlg.ReqInfo3=Anforderung drei",
                             "frmImportDlg.CheckBox.ReqText2=Zwei", "frmImportDlg.CheckBox.ReqText3=Drei"})
        lines.emplace_back(line);
    // Swapped while page 2 is open.
    useTexts(lines);
    // The page that is up keeps its texts until the next page is built.
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next >"));
    m_dlg->CheckBox->click();
    // Building page 3 reads the new table, so its information, box text and Finish caption all
    // change.
    m_dlg->BtnNext->click();
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Anforderung drei"));
    EXPECT_EQ(m_dlg->CheckBox->text(), QStringLiteral("Drei"));
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Fertig"));
    // Going back sets the Next caption from the new table's BtnNext.Caption.
    m_dlg->BtnBack->click();
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Weiter"));
}

// ---- A picture that fails to load while a page is built: the wizard stays where it was ----

TEST_F(ImportWizard, APhotoThatFailsToLoadKeepsTheFirstPage)
{
    // A name that exists, but whose contents are not a picture.
    const QString broken = m_folder.filePath(QStringLiteral("broken.bmp"));
    breakFile(broken);
    start();
    m_dlg->EdFileName->setText(broken);
    ASSERT_TRUE(m_dlg->BtnNext->isEnabled());  // the file exists
    m_dlg->BtnNext->click();
    // Exactly one error is recorded, for the failed load of the photo.
    ASSERT_EQ(m_errors.shown.size(), 1u);
    expectFirstPage();
    // The name stays as typed, with forward slashes, because the wizard never left the page.
    EXPECT_EQ(m_dlg->EdFileName->text(), broken);
    EXPECT_EQ(m_dlg->BtnNext->text(), QStringLiteral("&Next >"));
    EXPECT_TRUE(m_dlg->isVisible());
}

TEST_F(ImportWizard, APhotoThatFailsToLoadGoingBackKeepsPageTwo)
{
    goToPage(2);
    // Page 2's bitmap is kept to compare it after the failed Back.
    const QImage shown = m_dlg->Image->bitmap();
    m_dlg->CheckBox->click();
    // Broken after page 2 has been built; Back to page 1 loads the photo again (as BackFromPageTwo
    // shows), and that load fails.
    breakFile(m_photo);
    m_dlg->BtnBack->click();
    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_EQ(m_form->ImportStep, 2);
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
    EXPECT_EQ(m_dlg->CheckBox->text(), QStringLiteral("Confirm two"));
    // The box stays ticked and Next enabled: page 2 is left exactly as it was before Back.
    EXPECT_TRUE(m_dlg->CheckBox->isChecked());
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
    EXPECT_EQ(m_dlg->Image->bitmap(), shown);
    m_dlg->BtnNext->click();  // and the wizard goes on from page 2
    EXPECT_EQ(m_form->ImportStep, 3);
}

TEST_F(ImportWizard, AMissingSamplePictureKeepsThePageBefore)
{
    // A separate program folder whose pic folder holds only imp0.jpg, so page 1's sample loads and
    // page 2's, imp1.jpg, is missing.
    QTemporaryDir programFolder;
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("pic")));
    const QString pictures = QString::fromStdString(m_form->AppFolder) + QStringLiteral("pic/");
    ASSERT_TRUE(
        QFile::copy(pictures + QStringLiteral("imp0.jpg"), programFolder.filePath(QStringLiteral("pic/imp0.jpg"))));
    // Native separators with a trailing one, the form in which AppFolder is read when sample paths
    // are built.
    m_form->AppFolder = QDir::toNativeSeparators(programFolder.path() + QLatin1Char('/')).toStdString();

    goToPage(1);
    // The cache key identifies the pixmap; an unchanged key after the failed Next shows that the
    // label still holds page 1's sample.
    const qint64 sample = m_dlg->ImgSample->pixmap().cacheKey();
    m_dlg->CheckBox->click();
    m_dlg->BtnNext->click();
    ASSERT_EQ(m_errors.shown.size(), 1u);
    // The error names the missing sample file.
    EXPECT_TRUE(m_errors.shown.front().contains(QStringLiteral("imp1.jpg"))) << qPrintable(m_errors.shown.front());
    EXPECT_EQ(m_form->ImportStep, 1);
    EXPECT_EQ(m_dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
    EXPECT_EQ(m_dlg->ImgSample->pixmap().cacheKey(), sample);
    EXPECT_TRUE(m_dlg->CheckBox->isChecked());
}

TEST_F(ImportWizard, FinishWithAPhotoThatNoLongerLoadsChangesNothing)
{
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    fillMeasurement();
    const QImage mainPhoto = m_form->Image->bitmap();
    goToPage(3);
    m_dlg->CheckBox->click();
    // Broken after page 3 has been built, so only the load done by Finish fails.
    breakFile(m_photo);
    m_dlg->BtnNext->click();
    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(m_form->ImportStep, 3);
    EXPECT_EQ(m_form->Image->bitmap(), mainPhoto);
    EXPECT_EQ(m_form->Measure.CurrentItem, 4);
    // 39 is segment 9's right edge from fillMeasurement (30 + 9), still in place.
    EXPECT_EQ(m_form->Measure.Segments[9].right, 39.0f);
}

// ---- Picture files dropped onto the main window ----

class PhotoDrop : public ImportWizard
{
protected:
    // Drags the files over the main window and drops them when it accepts; answers whether it did.
    bool dropOnMainWindow(const QList<QUrl>& urls)
    {
        // Both events point at this data, which lives until the function returns.
        QMimeData data;
        data.setUrls(urls);
        // The point (100, 100) in the photo view, mapped to main-window coordinates, since the
        // events go to the form itself.
        const QPoint at = m_form->Image->mapTo(m_form, QPoint(100, 100));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_form, &enter);
        // A drag refused on entering is never dropped, as with a real drag.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_form, &dropped);
        QCoreApplication::processEvents();  // the photo opens once the drop is over
        return dropped.isAccepted();
    }
};

TEST_F(PhotoDrop, TheFirstLocalPictureOpensAsThePhoto)
{
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    m_form->acZoomIn->trigger();
    fillMeasurement();
    const QString notes = m_folder.filePath(QStringLiteral("notes.txt"));
    const QString second = photoFile(50, 40, "second.bmp");
    // Entries in order: a web address, a local .txt name that was never written, the photo, and a
    // second picture. Only the first local picture opens, so the main view shows 300 by 200, not
    // 50 by 40.
    EXPECT_TRUE(dropOnMainWindow({QUrl(QStringLiteral("https://example.org/x.jpg")), QUrl::fromLocalFile(notes),
                                  QUrl::fromLocalFile(m_photo), QUrl::fromLocalFile(second)}));
    EXPECT_EQ(m_form->Image->bitmap().size(), QSize(300, 200));
    EXPECT_EQ(m_form->Image->scaleMode(), TImgView32::smResize);
    // Opening a photo by a drop also clears the measurement.
    EXPECT_TRUE(measurementIsEmpty());
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(PhotoDrop, NothingToOpenIsRefusedAndABrokenPictureChangesNothing)
{
    m_form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    fillMeasurement();
    const QImage mainPhoto = m_form->Image->bitmap();
    // Drags holding only a non-picture or a remote entry are refused on entering, and no error is
    // shown.
    EXPECT_FALSE(dropOnMainWindow({QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("notes.txt")))}));
    EXPECT_FALSE(dropOnMainWindow({QUrl(QStringLiteral("https://example.org/x.jpg"))}));
    EXPECT_TRUE(m_errors.shown.empty());

    breakFile(m_photo);
    // A local bitmap name is accepted as a drop; its load then fails, so there is one error and
    // the main photo and measurement stay as they were.
    EXPECT_TRUE(dropOnMainWindow({QUrl::fromLocalFile(m_photo)}));
    ASSERT_EQ(m_errors.shown.size(), 1u);
    EXPECT_EQ(m_form->Image->bitmap(), mainPhoto);
    EXPECT_EQ(m_form->Measure.CurrentItem, 4);
}

TEST_F(PhotoDrop, APictureDroppedOnTheWizardFillsItsFileName)
{
    start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(m_photo)});
    // Sent straight to the dialog, at a point inside it.
    QDragEnterEvent enter(QPoint(200, 190), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_dlg, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(200, 190), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_dlg, &dropped);
    // The text entry is skipped, and the picture's name goes into the box in native form.
    EXPECT_EQ(m_dlg->EdFileName->text(), QDir::toNativeSeparators(m_photo));
    EXPECT_TRUE(m_dlg->BtnNext->isEnabled());
    // Pending events run before the check, so a photo opened later, as on the main window, would
    // already show.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_form->Image->isEmpty());  // only the wizard's name changes, not the main photo
}

}  // namespace
