#include "app/TranslationTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/AboutBox.h"
#include "app/MainForm.h"
#include "app/toolpanel/ToolPanel.h"
#include "import/ErrorMsgForm.h"
#include "import/ImportDlg.h"
#include "platform/gui/NpsUrl.h"

namespace {

using P = TextProperty;

QObject* mainWindow(TMainForm& form)
{
    return &form;
}

template <auto Member>
QObject* ofForm(TMainForm& form)
{
    return form.*Member;
}

QObject* errorWindow(TMainForm& form)
{
    return form.frmErrorMsg();
}

template <auto Member>
QObject* ofErrorWindow(TMainForm& form)
{
    return form.frmErrorMsg() != nullptr ? form.frmErrorMsg()->*Member : nullptr;
}

QObject* importWizard(TMainForm& form)
{
    return form.frmImportDlg();
}

template <auto Member>
QObject* ofImportWizard(TMainForm& form)
{
    return form.frmImportDlg() != nullptr ? form.frmImportDlg()->*Member : nullptr;
}

QObject* aboutBox(TMainForm& form)
{
    return form.AboutBox();
}

template <auto Member>
QObject* ofAboutBox(TMainForm& form)
{
    return form.AboutBox() != nullptr ? form.AboutBox()->*Member : nullptr;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

const std::vector<TranslationRow>& TranslationRows()
{
    static const std::vector<TranslationRow> rows{
        {"Caption", P::WindowCaption, mainWindow},

        {"acFileOpen", P::ActionCaption, ofForm<&TMainForm::acFileOpen>},
        {"acFileOpen.Hint", P::ActionHint, ofForm<&TMainForm::acFileOpen>},
        {"acEditPaste", P::ActionCaption, ofForm<&TMainForm::acEditPaste>},
        {"acEditPaste.Hint", P::ActionHint, ofForm<&TMainForm::acEditPaste>},
        {"acEditCopy", P::ActionCaption, ofForm<&TMainForm::acEditCopy>},
        {"acEditCopy.Hint", P::ActionHint, ofForm<&TMainForm::acEditCopy>},
        {"AcGetBeautyIndex", P::ActionCaption, ofForm<&TMainForm::AcGetBeautyIndex>},
        {"AcGetBeautyIndex.Hint", P::ActionHint, ofForm<&TMainForm::AcGetBeautyIndex>},
        {"acImportFoto", P::ActionCaption, ofForm<&TMainForm::acImportFoto>},
        {"acImportFoto.Hint", P::ActionHint, ofForm<&TMainForm::acImportFoto>},
        {"acHelpAbout", P::ActionCaption, ofForm<&TMainForm::acHelpAbout>},
        {"acHelpAbout.Hint", P::ActionHint, ofForm<&TMainForm::acHelpAbout>},
        {"acHandTool", P::ActionCaption, ofForm<&TMainForm::acHandTool>},
        {"acHandTool.Hint", P::ActionHint, ofForm<&TMainForm::acHandTool>},
        {"acCrossCursor", P::ActionCaption, ofForm<&TMainForm::acCrossCursor>},
        {"acCrossCursor.Hint", P::ActionHint, ofForm<&TMainForm::acCrossCursor>},
        {"acActualPixels", P::ActionCaption, ofForm<&TMainForm::acActualPixels>},
        {"acActualPixels.Hint", P::ActionHint, ofForm<&TMainForm::acActualPixels>},
        {"acZoomIn", P::ActionCaption, ofForm<&TMainForm::acZoomIn>},
        {"acZoomIn.Hint", P::ActionHint, ofForm<&TMainForm::acZoomIn>},
        {"acZoomOut", P::ActionCaption, ofForm<&TMainForm::acZoomOut>},
        {"acZoomOut.Hint", P::ActionHint, ofForm<&TMainForm::acZoomOut>},
        {"acFitToScreen", P::ActionCaption, ofForm<&TMainForm::acFitToScreen>},
        {"acFitToScreen.Hint", P::ActionHint, ofForm<&TMainForm::acFitToScreen>},
        {"acExit", P::ActionCaption, ofForm<&TMainForm::acExit>},
        {"acExit.Hint", P::ActionHint, ofForm<&TMainForm::acExit>},
        {"acHelp", P::ActionCaption, ofForm<&TMainForm::AcHelp>},
        {"acHelp.Hint", P::ActionHint, ofForm<&TMainForm::AcHelp>},
        {"AcGoToHomePage", P::ActionCaption, ofForm<&TMainForm::AcGoToHomePage>},
        {"AcGoToHomePage.Hint", P::ActionHint, ofForm<&TMainForm::AcGoToHomePage>},

        {"File1", P::MenuCaption, ofForm<&TMainForm::File1>},
        {"Edit1", P::MenuCaption, ofForm<&TMainForm::Edit1>},
        {"View1", P::MenuCaption, ofForm<&TMainForm::View1>},
        {"Help1", P::MenuCaption, ofForm<&TMainForm::Help1>},
        {"ToolPanelImport.Caption", P::PanelCaption, ofForm<&TMainForm::ToolPanelImport>},
        {"ToolPanelImport.Section0", P::SectionCaption, ofForm<&TMainForm::ToolPanelImport>, 0},
        {"ToolPanelImport.Section1", P::SectionCaption, ofForm<&TMainForm::ToolPanelImport>, 1},
        {"ToolPanelImport.Section2", P::SectionCaption, ofForm<&TMainForm::ToolPanelImport>, 2},
        {"ToolPanelImport.Section1.Item0", P::ItemCaption, ofForm<&TMainForm::ToolPanelImport>, 1, 0},
        {"ToolPanelImport.Section1.Item1", P::ItemCaption, ofForm<&TMainForm::ToolPanelImport>, 1, 1},
        {"ToolPanelImport.Section2.Item0", P::ItemCaption, ofForm<&TMainForm::ToolPanelImport>, 2, 0},
        {"ToolPanelImport.MemInfo", P::MemoText, ofForm<&TMainForm::MemInfo>},
        {"ToolPanelMeasure.Caption", P::PanelCaption, ofForm<&TMainForm::ToolPanelMeasure>},
        {"ToolPanelMeasure.Section0", P::SectionCaption, ofForm<&TMainForm::ToolPanelMeasure>, 0},
        {"ToolPanelMeasure.Section1", P::SectionCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1},
        {"ToolPanelMeasure.Section1.Item0", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 0},
        {"ToolPanelMeasure.Section1.Item1", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 1},
        {"ToolPanelMeasure.Section1.Item2", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 2},
        {"ToolPanelMeasure.Section1.Item3", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 3},
        {"ToolPanelMeasure.Section1.Item4", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 4},
        {"ToolPanelMeasure.Section1.Item5", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 5},
        {"ToolPanelMeasure.Section1.Item6", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 6},
        {"ToolPanelMeasure.Section1.Item7", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 7},
        {"ToolPanelMeasure.Section1.Item8", P::ItemCaption, ofForm<&TMainForm::ToolPanelMeasure>, 1, 8},
        {"frmErrorMsg", P::WindowCaption, errorWindow},
        {"frmErrorMsg.BtnHelp", P::ButtonCaption, ofErrorWindow<&TfrmErrorMsg::BtnHelp>},
        {"LabURL", P::LabelCaption, ofForm<&TMainForm::LabURL>},
        {"frmImportDlg.LabURL", P::LabelCaption, ofImportWizard<&TfrmImportDlg::LabURL>},
        {"ItLanguage", P::MenuCaption, ofForm<&TMainForm::ItLanguage>},
        {"LabURL.URL", P::LinkTarget, ofForm<&TMainForm::LabURL>},
        {"frmImportDlg.LabURL.URL", P::LinkTarget, ofImportWizard<&TfrmImportDlg::LabURL>},
        {"frmImportDlg.Caption", P::WindowCaption, importWizard},
        {"frmImportDlg.LabFileOpen", P::LabelCaption, ofImportWizard<&TfrmImportDlg::LabFileOpen>},
        {"frmImportDlg.MemBeginInfo", P::MemoText, ofImportWizard<&TfrmImportDlg::MemBeginInfo>},
        {"frmImportDlg.BtnCancel.Caption", P::ButtonCaption, ofImportWizard<&TfrmImportDlg::BtnCancel>},
        {"frmImportDlg.BtnBack.Caption", P::ButtonCaption, ofImportWizard<&TfrmImportDlg::BtnBack>},
        {"AboutBox", P::WindowCaption, aboutBox},
        {"AboutBox.LabVer.Caption", P::LabelCaption, ofAboutBox<&TAboutBox::LabVer>},
    };
    return rows;
}

void ApplyTranslationRow(TMainForm& form, const TranslationRow& row, const std::string& text)
{
    QObject* target = row.target(form);
    if (target == nullptr)
        return;
    const QString value = fromUtf8(text);
    switch (row.property) {
    case P::WindowCaption:
        static_cast<QWidget*>(target)->setWindowTitle(value);
        break;
    case P::MenuCaption:
        static_cast<QMenu*>(target)->setTitle(value);
        break;
    case P::ActionCaption:
        static_cast<QAction*>(target)->setText(value);
        break;
    case P::ActionHint:
        TMainForm::SetActionHint(*static_cast<QAction*>(target), text);
        break;
    case P::PanelCaption:
        static_cast<ToolPanel*>(target)->setCaption(value);
        break;
    case P::SectionCaption:
        static_cast<ToolPanel*>(target)->setSectionCaption(row.section, value);
        break;
    case P::ItemCaption:
        static_cast<ToolPanel*>(target)->setItemCaption(row.section, row.item, value);
        break;
    case P::MemoText:
        static_cast<QPlainTextEdit*>(target)->setPlainText(value);
        break;
    case P::LabelCaption:
        static_cast<QLabel*>(target)->setText(value);
        break;
    case P::ButtonCaption:
        static_cast<QAbstractButton*>(target)->setText(value);
        break;
    case P::LinkTarget:
        static_cast<TNpsUrl*>(target)->Url = form.AppFolder + text;
        break;
    }
}

QString TranslatedText(TMainForm& form, const TranslationRow& row)
{
    QObject* target = row.target(form);
    if (target == nullptr)
        return {};
    switch (row.property) {
    case P::WindowCaption:
        return static_cast<QWidget*>(target)->windowTitle();
    case P::MenuCaption:
        return static_cast<QMenu*>(target)->title();
    case P::ActionCaption:
        return static_cast<QAction*>(target)->text();
    case P::ActionHint: {
        const auto* action = static_cast<QAction*>(target);
        return action->toolTip() == action->statusTip() ? action->toolTip()
                                                        : action->toolTip() + u'|' + action->statusTip();
    }
    case P::PanelCaption:
        return static_cast<ToolPanel*>(target)->caption();
    case P::SectionCaption:
        return static_cast<ToolPanel*>(target)->sectionCaption(row.section);
    case P::ItemCaption:
        return static_cast<ToolPanel*>(target)->itemCaption(row.section, row.item);
    case P::MemoText:
        return static_cast<QPlainTextEdit*>(target)->toPlainText();
    case P::LabelCaption:
        return static_cast<QLabel*>(target)->text();
    case P::ButtonCaption:
        return static_cast<QAbstractButton*>(target)->text();
    case P::LinkTarget:
        return fromUtf8(static_cast<TNpsUrl*>(target)->Url);
    }
    return {};
}
