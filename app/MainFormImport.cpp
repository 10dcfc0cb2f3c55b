// The import wizard's commands: its pages, its buttons and finishing into the main view. Which
// controls and texts each page has is the step table of import/ImportSteps.h; these handlers
// read the pictures a step needs and apply the table to the wizard's window.
#include "app/MainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include "import/ImportDlg.h"
#include "import/ImportSteps.h"
#include "lang/LanguageStore.h"
#include "platform/core/FileCheck.h"
#include "platform/gui/GuardedCall.h"
#include "view/decode/PictureFormats.h"
#include "view/widget/TImgView32.h"

namespace {

// The text as it is, replaced by the language file's value for key when the file has one.
QString Translated(const QString& current, int section, std::string_view key)
{
    std::string text = current.toStdString();
    TryTranslate(text, section, std::string(key));
    return QString::fromStdString(text);
}

}  // namespace

void TMainForm::acImportFotoExecute()
{
    if (m_importDlg == nullptr)
        return;  // the windows are not attached yet
    if (!m_importAttached)
        attachImportHandlers();
    ImportStep = importsteps::ChooseStep;
    GoToImportStep();
    m_importDlg->show();
    m_importDlg->raise();
    m_importDlg->activateWindow();
}

void TMainForm::attachImportHandlers()
{
    // Once for the life of the window: a second start must not connect anything twice.
    TfrmImportDlg& dlg = *m_importDlg;
    const auto guarded = [this](void (TMainForm::*handler)()) {
        return [this, handler] { platform::RunGuarded(m_errorDisplay, [this, handler] { (this->*handler)(); }); };
    };
    connect(dlg.BtnBack, &QPushButton::clicked, this, guarded(&TMainForm::BtnBackClick));
    connect(dlg.BtnNext, &QPushButton::clicked, this, guarded(&TMainForm::BtnNextClick));
    connect(dlg.BtnOpen, &QPushButton::clicked, this, guarded(&TMainForm::BtnOpenClick));
    connect(dlg.CheckBox, &QCheckBox::stateChanged, this, guarded(&TMainForm::CheckBoxClick));
    connect(dlg.EdFileName, &QLineEdit::textChanged, this, guarded(&TMainForm::EdFileNameChange));
    attachImageMouse(dlg.Image);
    // The same command objects as the main window's, so the hand tool's check mark is shared.
    for (QAction* command : {acFitToScreen, acActualPixels, acZoomIn, acZoomOut, acHandTool})
        dlg.ImportToolBarZoom->addAction(command);
    m_importAttached = true;
}

void TMainForm::BtnBackClick()
{
    const int from = ImportStep;
    ImportStep = importsteps::StepAfterBack(ImportStep);
    try {
        GoToImportStep();
    } catch (...) {
        ImportStep = from;
        throw;
    }
}

void TMainForm::BtnNextClick()
{
    const int from = ImportStep;
    ImportStep = importsteps::StepAfterNext(ImportStep);
    try {
        GoToImportStep();
    } catch (...) {
        ImportStep = from;
        throw;
    }
}

void TMainForm::GoToImportStep()
{
    if (ImportStep >= importsteps::FinishStep) {
        finishImport();
        return;
    }
    TfrmImportDlg& dlg = *m_importDlg;
    const importsteps::ImportPage& page = importsteps::PageOf(ImportStep);

    // What can fail comes first, before the page changes.
    QImage photo;
    if (page.loadsPhoto)
        photo = LoadPictureFile(dlg.EdFileName->text());
    if (!page.sample.empty())
        LoadImportSample(std::string(page.sample));

    dlg.BtnNext->setEnabled(false);
    dlg.CheckBox->setChecked(false);  // runs CheckBoxClick when it was ticked
    if (page.loadsPhoto) {
        dlg.Image->setBitmap(photo);
        photo = QImage();
        // Fit to screen on the wizard's view, which is the active one while the wizard is used.
        dlg.Image->setScaleMode(TImgView32::smResize);
        acHandTool->setChecked(false);
    }
    dlg.showPageControls(page.shown);
    if (!page.nextKey.empty())
        dlg.BtnNext->setText(Translated(dlg.BtnNext->text(), MainSectionIndex, page.nextKey));
    if (!page.infoKey.empty())
        dlg.MemInfo->setPlainText(Translated(dlg.MemInfo->toPlainText(), MainSectionIndex, page.infoKey));
    if (!page.checkKey.empty())
        dlg.CheckBox->setText(Translated(dlg.CheckBox->text(), MainSectionIndex, page.checkKey));
    dlg.BtnBack->setEnabled(page.backEnabled);
    if (page.nextFollowsFileName)
        EdFileNameChange();
}

void TMainForm::finishImport()
{
    TfrmImportDlg& dlg = *m_importDlg;
    // Read again from the file, decoded before anything changes: a file that no longer loads
    // leaves the main photo and the measurement as they were.
    QImage photo = LoadPictureFile(dlg.EdFileName->text());
    dlg.hide();
    ResetMeasure();
    // Fit to screen on the main view: the wizard is no longer the active window.
    Image->setScaleMode(TImgView32::smResize);
    acHandTool->setChecked(false);
    Image->setBitmap(photo);
}

void TMainForm::BtnOpenClick()
{
    if (const auto fileName = OpenDialog.execute(m_importDlg))
        m_importDlg->EdFileName->setText(QDir::toNativeSeparators(*fileName));
}

void TMainForm::EdFileNameChange()
{
    // A folder does not count, nor does a name that is empty or names nothing.
    const QString text = m_importDlg->EdFileName->text();
    m_importDlg->BtnNext->setEnabled(platform::IsExistingFile(text));
}

void TMainForm::CheckBoxClick()
{
    m_importDlg->BtnNext->setEnabled(m_importDlg->CheckBox->isChecked());
}

void TMainForm::LoadImportSample(const std::string& name)
{
    const QString path =
        QString::fromStdString(AppFolder) + QStringLiteral("pic") + QDir::separator() + QString::fromStdString(name);
    m_importDlg->ImgSample->setPixmap(QPixmap::fromImage(LoadPictureFile(path)));
}
