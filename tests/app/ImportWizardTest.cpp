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

class ImportWizard : public ShownProgram
{
protected:
    void SetUp() override
    {
        ShownProgram::SetUp();
        ASSERT_TRUE(folder.isValid());
        useTexts(Texts);
        dlg = form->frmImportDlg();
        photo = photoFile(300, 200, "photo.bmp");
    }

    void TearDown() override
    {
        dlg->hide();
        ClearLanguageTable();
    }

    void useTexts(const std::vector<std::string>& lines)
    {
        ClearLanguageTable();
        ASSERT_TRUE(ParseLanguageLines(lines));
        form->MainSectionIndex = FindSection("MainForm");
    }

    QString photoFile(int width, int height, const char* name, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    void breakFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("BM not a bitmap");
    }

    void start()
    {
        form->acImportFoto->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
        QApplication::setActiveWindow(dlg);
        ASSERT_TRUE(dlg->isActiveWindow());
    }

    // Starts the wizard with the photo named and goes to the page, ticking the box on each.
    void goToPage(int page)
    {
        start();
        dlg->EdFileName->setText(QDir::toNativeSeparators(photo));
        for (int step = 1; step <= page; ++step) {
            if (step > 1)
                dlg->CheckBox->click();
            dlg->BtnNext->click();
            ASSERT_EQ(form->ImportStep, step);
        }
    }

    void fillMeasurement()
    {
        for (int item = 1; item <= 9; ++item)
            form->Measure.Segments[static_cast<std::size_t>(item)] = {1.0f, 2.0f, 30.0f + float(item), 40.0f};
        form->Measure.CurrentItem = 4;
        form->ToolPanelMeasure->setItemImageIndex(TMainForm::MeasureSectionIndex, 3, 2);
        (new PictureLayer(form->Image))->setTag(5);
    }

    bool measurementIsEmpty() const
    {
        for (const SegmentRect& s : form->Measure.Segments)
            if (s.left != 0 || s.top != 0 || s.right != 0 || s.bottom != 0)
                return false;
        for (ViewLayer* layer : form->Image->layers())
            if (layer->tag() > 0)
                return false;
        return form->Measure.CurrentItem == 0 &&
               form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3) == 0;
    }

    void expectFirstPage()
    {
        EXPECT_EQ(form->ImportStep, 0);
        EXPECT_TRUE(dlg->IsChoosingFile());
        EXPECT_FALSE(dlg->EdFileName->isHidden());
        EXPECT_FALSE(dlg->BtnOpen->isHidden());
        EXPECT_TRUE(dlg->ImgSample->isHidden());
        EXPECT_TRUE(dlg->PanelToolBar->isHidden());
        EXPECT_FALSE(dlg->BtnBack->isEnabled());
    }

    QToolButton* wizardButton(QAction* command) const
    {
        return qobject_cast<QToolButton*>(dlg->ImportToolBarZoom->widgetForAction(command));
    }

    void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    QTemporaryDir folder;
    TfrmImportDlg* dlg = nullptr;
    QString photo;
};

TEST_F(ImportWizard, GoesThroughThePagesWithTheirTextsAndSamples)
{
    form->acHandTool->setChecked(true);
    start();
    expectFirstPage();
    EXPECT_FALSE(dlg->BtnNext->isEnabled());
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Next >"));
    dlg->EdFileName->setText(photo);
    ASSERT_TRUE(dlg->BtnNext->isEnabled());

    const char* const infos[] = {"Requirement one", "Requirement two", "Requirement three"};
    const char* const checks[] = {"Confirm one", "Confirm two", "Confirm three"};
    const char* const nexts[] = {"&Next >", "&Next >", "&Finish!"};
    for (int page = 1; page <= 3; ++page) {
        dlg->BtnNext->click();
        ASSERT_EQ(form->ImportStep, page);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_FALSE(dlg->IsChoosingFile());
        EXPECT_FALSE(dlg->ImgSample->isHidden());
        EXPECT_FALSE(dlg->Image->isHidden());
        EXPECT_FALSE(dlg->PanelToolBar->isHidden());
        EXPECT_FALSE(dlg->CheckBox->isHidden());
        EXPECT_TRUE(dlg->ImgBorder->isHidden());
        EXPECT_EQ(dlg->MemInfo->toPlainText(), QString::fromLatin1(infos[page - 1]));
        EXPECT_EQ(dlg->CheckBox->text(), QString::fromLatin1(checks[page - 1]));
        EXPECT_EQ(dlg->BtnNext->text(), QString::fromLatin1(nexts[page - 1]));
        EXPECT_FALSE(dlg->CheckBox->isChecked());
        EXPECT_FALSE(dlg->BtnNext->isEnabled());
        EXPECT_TRUE(dlg->BtnBack->isEnabled());
        // The sample of the page, from the program's pictures.
        const QString sample = QString::fromStdString(form->AppFolder) + QStringLiteral("pic") + QDir::separator() +
                               QStringLiteral("imp%1.jpg").arg(page - 1);
        EXPECT_EQ(dlg->ImgSample->pixmap().size(), QImage(sample).size()) << page;
        if (page == 1) {
            EXPECT_EQ(dlg->Image->bitmap().size(), QSize(300, 200));
            EXPECT_EQ(dlg->Image->scaleMode(), TImgView32::smResize);
            EXPECT_FALSE(form->acHandTool->isChecked());
        }
        dlg->CheckBox->click();
        ASSERT_TRUE(dlg->BtnNext->isEnabled());
    }
}

TEST_F(ImportWizard, TickingEnablesNextAndClearingDisablesIt)
{
    goToPage(1);
    EXPECT_FALSE(dlg->BtnNext->isEnabled());
    QTest::mouseClick(dlg->CheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(dlg->CheckBox->isChecked());
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
    QTest::mouseClick(dlg->CheckBox, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_FALSE(dlg->BtnNext->isEnabled());
    dlg->CheckBox->setChecked(true);  // a change by the program counts as well
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
}

TEST_F(ImportWizard, NextFollowsWhetherTheNameIsAnExistingFile)
{
    start();
    const QString folderName = folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(folderName));
    const struct
    {
        QString text;
        bool enabled;
    } cases[] = {
        {photo, true},
        {folderName, false},
        {folder.filePath(QStringLiteral("missing.bmp")), false},
        {QDir::toNativeSeparators(photo), true},
        {QString(), false},
        {folder.path(), false},
    };
    for (const auto& c : cases) {
        dlg->EdFileName->setText(c.text);
        EXPECT_EQ(dlg->BtnNext->isEnabled(), c.enabled) << qPrintable(c.text);
    }
    dlg->BtnNext->click();  // disabled: nothing happens
    EXPECT_EQ(form->ImportStep, 0);
}

TEST_F(ImportWizard, BrowsingPutsTheChosenFileIntoTheName)
{
    start();
    const QString picked = photoFile(40, 30, "picked.bmp");
    // Picks the file in the Open dialog as soon as it is up, and again until the dialog has gone.
    // selectFile() leaves the file name box alone once it has the focus, which the dialog gives it
    // whenever the window system gets round to it: so the focus is taken away first, and Open is
    // pressed only when the dialog names the file.
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                box->clearFocus();
            dialog->selectFile(picked);
            const QStringList chosen = dialog->selectedFiles();
            if (chosen.size() == 1 && QFileInfo(chosen.front()).canonicalFilePath() == QFileInfo(picked).canonicalFilePath())
                static_cast<QDialog*>(dialog)->accept();  // public as a QDialog
        } else if (modal != nullptr) {
            modal->close();
        }
    });
    picker.start(10);
    dlg->BtnOpen->click();
    picker.stop();
    EXPECT_EQ(dlg->EdFileName->text(), QDir::toNativeSeparators(picked));
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
    EXPECT_EQ(form->OpenDialog.fileName(), picked);  // the main Open dialog remembers it too

    ModalCloser closer;  // a cancelled dialog leaves the name as it is
    dlg->BtnOpen->click();
    EXPECT_EQ(dlg->EdFileName->text(), QDir::toNativeSeparators(picked));
}

TEST_F(ImportWizard, RestartShowsTheFirstPageWithTheNameAndNextAtOnce)
{
    goToPage(3);
    dlg->CheckBox->click();
    dlg->BtnNext->click();  // finish
    ASSERT_FALSE(dlg->isVisible());
    start();
    expectFirstPage();
    EXPECT_EQ(dlg->EdFileName->text(), QDir::toNativeSeparators(photo));
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Next >"));

    dlg->BtnNext->click();
    dlg->BtnCancel->click();  // cancelled on page 1, and the file has gone meanwhile
    QFile::remove(photo);
    start();
    expectFirstPage();
    EXPECT_EQ(dlg->EdFileName->text(), QDir::toNativeSeparators(photo));
    EXPECT_FALSE(dlg->BtnNext->isEnabled());
}

TEST_F(ImportWizard, HandlersAndTheZoomToolBarAreAttachedOnce)
{
    for (int run = 0; run < 3; ++run) {
        start();
        dlg->BtnCancel->click();
    }
    start();
    const QList<QAction*> commands = dlg->ImportToolBarZoom->actions();
    const QList<QAction*> expected{form->acFitToScreen, form->acActualPixels, form->acZoomIn, form->acZoomOut,
                                   form->acHandTool};
    EXPECT_EQ(commands, expected);
    dlg->EdFileName->setText(photo);
    dlg->BtnNext->click();
    EXPECT_EQ(form->ImportStep, 1);  // one click, one step
    dlg->CheckBox->click();
    dlg->BtnBack->click();
    EXPECT_EQ(form->ImportStep, 0);
}

TEST_F(ImportWizard, BackFromPageTwoReloadsAndRefitsThePhotoAndClearsTheBox)
{
    goToPage(2);
    wizardButton(form->acZoomIn)->click();
    ASSERT_EQ(dlg->Image->scaleMode(), TImgView32::smScale);
    photoFile(120, 90, "photo.bmp", Qt::red);  // the file changed on disk
    dlg->CheckBox->click();
    dlg->BtnBack->click();
    EXPECT_EQ(form->ImportStep, 1);
    EXPECT_EQ(dlg->Image->bitmap().size(), QSize(120, 90));
    EXPECT_EQ(dlg->Image->scaleMode(), TImgView32::smResize);
    EXPECT_FALSE(dlg->CheckBox->isChecked());
    EXPECT_FALSE(dlg->BtnNext->isEnabled());
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
}

TEST_F(ImportWizard, BackFromPageThreeGivesNextItsCaptionAgain)
{
    goToPage(3);
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Finish!"));
    dlg->BtnBack->click();
    EXPECT_EQ(form->ImportStep, 2);
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Next >"));
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
}

TEST_F(ImportWizard, AMissingKeyKeepsTheTextTheControlShows)
{
    std::vector<std::string> lines;
    for (const std::string& line : Texts)
        if (line.rfind("frmImportDlg.ReqInfo2=", 0) != 0)
            lines.push_back(line);
    useTexts(lines);
    goToPage(2);
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
    EXPECT_EQ(dlg->CheckBox->text(), QStringLiteral("Confirm two"));
}

TEST_F(ImportWizard, FinishClearsTheMeasurementAndShowsThePhotoWhole)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    form->acActualPixels->trigger();
    fillMeasurement();
    goToPage(3);
    wizardButton(form->acZoomIn)->click();  // zoom in the wizard does not carry over
    form->acHandTool->setChecked(true);
    dlg->CheckBox->click();
    dlg->BtnNext->click();

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(form->ImportStep, 4);
    EXPECT_TRUE(measurementIsEmpty());
    EXPECT_NE(form->CrossLayerH, nullptr);
    EXPECT_EQ(form->Image->bitmap().size(), QSize(300, 200));
    EXPECT_EQ(form->Image->scaleMode(), TImgView32::smResize);
    EXPECT_TRUE(form->Image->viewportRect().contains(form->Image->photoRect()));
    EXPECT_FALSE(form->acHandTool->isChecked());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(ImportWizard, CancelOnPageThreeChangesNothingInTheMainWindow)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    form->acZoomIn->trigger();
    fillMeasurement();
    const std::vector<SegmentRect> before = form->Measure.Segments;
    const QImage mainPhoto = form->Image->bitmap();
    const std::function<void()> ways[] = {
        [this] { dlg->BtnCancel->click(); },
        [this] { QTest::keyClick(dlg, Qt::Key_Escape); },
        [this] { dlg->close(); },
    };
    for (const auto& cancel : ways) {
        goToPage(3);
        cancel();
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(form->Image->bitmap(), mainPhoto);
        EXPECT_EQ(form->Image->scaleMode(), TImgView32::smScale);
        EXPECT_EQ(form->Image->scale(), 1.2f);
        EXPECT_EQ(form->Measure.CurrentItem, 4);
        EXPECT_EQ(form->Measure.Segments[9].right, before[9].right);
        EXPECT_EQ(form->ToolPanelMeasure->itemImageIndex(TMainForm::MeasureSectionIndex, 3), 2);
    }
}

TEST_F(ImportWizard, ZoomFromTheWizardToolBarZoomsOnlyTheWizardView)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    goToPage(1);
    const QRect mainPhoto = form->Image->photoRect();
    wizardButton(form->acZoomIn)->click();
    EXPECT_EQ(dlg->Image->scaleMode(), TImgView32::smScale);
    EXPECT_EQ(dlg->Image->scale(), 1.2f);
    EXPECT_EQ(form->Image->scaleMode(), TImgView32::smResize);
    EXPECT_EQ(form->Image->scale(), 1.0f);
    EXPECT_EQ(form->Image->photoRect(), mainPhoto);
    wizardButton(form->acFitToScreen)->click();
    EXPECT_EQ(dlg->Image->scaleMode(), TImgView32::smResize);
}

TEST_F(ImportWizard, TheHandToolIsSharedAndPansTheWizardView)
{
    photo = photoFile(2000, 1500, "large.bmp");
    goToPage(1);
    wizardButton(form->acActualPixels)->click();
    wizardButton(form->acHandTool)->click();
    EXPECT_TRUE(form->acHandTool->isChecked());
    EXPECT_TRUE(wizardButton(form->acHandTool)->isChecked());

    QWidget* area = dlg->Image->viewport();
    const QPoint start = dlg->Image->scrollPosition();
    const QPoint mainStart = form->Image->scrollPosition();
    mouse(area, QEvent::MouseButtonPress, {150, 150}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(form->Panning);
    mouse(area, QEvent::MouseMove, {120, 110}, Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, {120, 110}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(form->Panning);
    EXPECT_EQ(dlg->Image->scrollPosition(), start + QPoint(30, 40));
    EXPECT_EQ(form->Image->scrollPosition(), mainStart);
}

TEST_F(ImportWizard, PageTextsFollowALanguageSwitchAtTheNextPage)
{
    goToPage(2);
    std::vector<std::string> lines{"[MainForm]"};
    for (const char* line : {"frmImportDlg.BtnNext.Caption=&Weiter", "frmImportDlg.BtnFinish.Caption=&Fertig",
                             "frmImportDlg.ReqInfo2=Anforderung zwei", "frmImportDlg.ReqInfo3=Anforderung drei",
                             "frmImportDlg.CheckBox.ReqText2=Zwei", "frmImportDlg.CheckBox.ReqText3=Drei"})
        lines.emplace_back(line);
    useTexts(lines);
    // The page that is up keeps its texts until the next page is built.
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Next >"));
    dlg->CheckBox->click();
    dlg->BtnNext->click();
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Anforderung drei"));
    EXPECT_EQ(dlg->CheckBox->text(), QStringLiteral("Drei"));
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Fertig"));
    dlg->BtnBack->click();
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Weiter"));
}

// ---- A picture that fails to load while a page is built: the wizard stays where it was ----

TEST_F(ImportWizard, APhotoThatFailsToLoadKeepsTheFirstPage)
{
    const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
    breakFile(broken);
    start();
    dlg->EdFileName->setText(broken);
    ASSERT_TRUE(dlg->BtnNext->isEnabled());  // the file exists
    dlg->BtnNext->click();
    ASSERT_EQ(errors.shown.size(), 1u);
    expectFirstPage();
    EXPECT_EQ(dlg->EdFileName->text(), broken);
    EXPECT_EQ(dlg->BtnNext->text(), QStringLiteral("&Next >"));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ImportWizard, APhotoThatFailsToLoadGoingBackKeepsPageTwo)
{
    goToPage(2);
    const QImage shown = dlg->Image->bitmap();
    dlg->CheckBox->click();
    breakFile(photo);
    dlg->BtnBack->click();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(form->ImportStep, 2);
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement two"));
    EXPECT_EQ(dlg->CheckBox->text(), QStringLiteral("Confirm two"));
    EXPECT_TRUE(dlg->CheckBox->isChecked());
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
    EXPECT_EQ(dlg->Image->bitmap(), shown);
    dlg->BtnNext->click();  // and the wizard goes on from page 2
    EXPECT_EQ(form->ImportStep, 3);
}

TEST_F(ImportWizard, AMissingSamplePictureKeepsThePageBefore)
{
    QTemporaryDir programFolder;
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("pic")));
    const QString pictures = QString::fromStdString(form->AppFolder) + QStringLiteral("pic/");
    ASSERT_TRUE(QFile::copy(pictures + QStringLiteral("imp0.jpg"), programFolder.filePath(QStringLiteral("pic/imp0.jpg"))));
    form->AppFolder = QDir::toNativeSeparators(programFolder.path() + QLatin1Char('/')).toStdString();

    goToPage(1);
    const qint64 sample = dlg->ImgSample->pixmap().cacheKey();
    dlg->CheckBox->click();
    dlg->BtnNext->click();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(errors.shown.front().contains(QStringLiteral("imp1.jpg"))) << qPrintable(errors.shown.front());
    EXPECT_EQ(form->ImportStep, 1);
    EXPECT_EQ(dlg->MemInfo->toPlainText(), QStringLiteral("Requirement one"));
    EXPECT_EQ(dlg->ImgSample->pixmap().cacheKey(), sample);
    EXPECT_TRUE(dlg->CheckBox->isChecked());
}

TEST_F(ImportWizard, FinishWithAPhotoThatNoLongerLoadsChangesNothing)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    fillMeasurement();
    const QImage mainPhoto = form->Image->bitmap();
    goToPage(3);
    dlg->CheckBox->click();
    breakFile(photo);
    dlg->BtnNext->click();
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(form->ImportStep, 3);
    EXPECT_EQ(form->Image->bitmap(), mainPhoto);
    EXPECT_EQ(form->Measure.CurrentItem, 4);
    EXPECT_EQ(form->Measure.Segments[9].right, 39.0f);
}

// ---- Picture files dropped onto the main window ----

class PhotoDrop : public ImportWizard
{
protected:
    // Drags the files over the main window and drops them when it accepts; answers whether it did.
    bool dropOnMainWindow(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = form->Image->mapTo(form, QPoint(100, 100));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &dropped);
        QCoreApplication::processEvents();  // the photo opens once the drop is over
        return dropped.isAccepted();
    }
};

TEST_F(PhotoDrop, TheFirstLocalPictureOpensAsThePhoto)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    form->acZoomIn->trigger();
    fillMeasurement();
    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    const QString second = photoFile(50, 40, "second.bmp");
    EXPECT_TRUE(dropOnMainWindow({QUrl(QStringLiteral("https://example.org/x.jpg")), QUrl::fromLocalFile(notes),
                                  QUrl::fromLocalFile(photo), QUrl::fromLocalFile(second)}));
    EXPECT_EQ(form->Image->bitmap().size(), QSize(300, 200));
    EXPECT_EQ(form->Image->scaleMode(), TImgView32::smResize);
    EXPECT_TRUE(measurementIsEmpty());
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(PhotoDrop, NothingToOpenIsRefusedAndABrokenPictureChangesNothing)
{
    form->acFileOpenAccept(photoFile(640, 480, "old.bmp"));
    fillMeasurement();
    const QImage mainPhoto = form->Image->bitmap();
    EXPECT_FALSE(dropOnMainWindow({QUrl::fromLocalFile(folder.filePath(QStringLiteral("notes.txt")))}));
    EXPECT_FALSE(dropOnMainWindow({QUrl(QStringLiteral("https://example.org/x.jpg"))}));
    EXPECT_TRUE(errors.shown.empty());

    breakFile(photo);
    EXPECT_TRUE(dropOnMainWindow({QUrl::fromLocalFile(photo)}));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(form->Image->bitmap(), mainPhoto);
    EXPECT_EQ(form->Measure.CurrentItem, 4);
}

TEST_F(PhotoDrop, APictureDroppedOnTheWizardFillsItsFileName)
{
    start();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.filePath(QStringLiteral("notes.txt"))), QUrl::fromLocalFile(photo)});
    QDragEnterEvent enter(QPoint(200, 190), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent dropped(QPointF(200, 190), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg, &dropped);
    EXPECT_EQ(dlg->EdFileName->text(), QDir::toNativeSeparators(photo));
    EXPECT_TRUE(dlg->BtnNext->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->Image->isEmpty());  // only the wizard's name changes, not the main photo
}

} // namespace
