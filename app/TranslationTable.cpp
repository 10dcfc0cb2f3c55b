/*
 * Connects translation keys to the texts of the program's windows. TranslationRows holds one table
 * of rows, each giving a key, the kind of text and a function that finds the target object from
 * the main form. ApplyTranslationRow writes a text into that target, and TranslatedText reads the
 * current one back. Targets in the error window, import wizard or about box are reached through
 * the main form and are null while that window is not attached; both functions then do nothing.
 * The kind of text decides which class the target is cast to, so each row's kind must match the
 * real class of its target.
 */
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
#include "platform/core/Utf8Text.h"
#include "platform/gui/NpsUrl.h"

namespace {

using P = TextProperty;

// Used for the main window's own caption: the target is the form itself.
QObject* MainWindow(TMainForm& form)
{
    return &form;
}

// Member is a pointer to a member of TMainForm, and the stored pointer is returned as QObject*.
// That conversion compiles only for a pointer to a QObject subclass. A member that is still null
// gives null, and the row is skipped.
template <auto Member>
QObject* OfForm(TMainForm& form)
{
    return form.*Member;
}

QObject* ErrorWindow(TMainForm& form)
{
    return form.frmErrorMsg();
}

// Checks the window before reading its member, so a row for an error window that is not attached
// gives null instead of following a null pointer; the wizard and about box variants below work the
// same way.
template <auto Member>
QObject* OfErrorWindow(TMainForm& form)
{
    return form.frmErrorMsg() != nullptr ? form.frmErrorMsg()->*Member : nullptr;
}

QObject* ImportWizard(TMainForm& form)
{
    return form.frmImportDlg();
}

template <auto Member>
QObject* OfImportWizard(TMainForm& form)
{
    return form.frmImportDlg() != nullptr ? form.frmImportDlg()->*Member : nullptr;
}

QObject* AboutBox(TMainForm& form)
{
    return form.AboutBox();
}

template <auto Member>
QObject* OfAboutBox(TMainForm& form)
{
    return form.AboutBox() != nullptr ? form.AboutBox()->*Member : nullptr;
}

}  // namespace

const std::vector<TranslationRow>& TranslationRows()
{
    // The table is built once, on the first call, and every caller gets the same object. Translate
    // applies the rows in this order, using each key to look up the text in the form's language
    // section. The section and item numbers must match the order in which the panels were built:
    // Import sections 0 to 2, and Measure section 1 with items 0 to 8. The ActionHint rows use the
    // key with .Hint added to it.
    static const std::vector<TranslationRow> rows{
        {"Caption", P::WindowCaption, MainWindow},

        {"acFileOpen", P::ActionCaption, OfForm<&TMainForm::acFileOpen>},
        {"acFileOpen.Hint", P::ActionHint, OfForm<&TMainForm::acFileOpen>},
        {"acEditPaste", P::ActionCaption, OfForm<&TMainForm::acEditPaste>},
        {"acEditPaste.Hint", P::ActionHint, OfForm<&TMainForm::acEditPaste>},
        {"acEditCopy", P::ActionCaption, OfForm<&TMainForm::acEditCopy>},
        {"acEditCopy.Hint", P::ActionHint, OfForm<&TMainForm::acEditCopy>},
        {"AcGetBeautyIndex", P::ActionCaption, OfForm<&TMainForm::AcGetBeautyIndex>},
        {"AcGetBeautyIndex.Hint", P::ActionHint, OfForm<&TMainForm::AcGetBeautyIndex>},
        {"acImportFoto", P::ActionCaption, OfForm<&TMainForm::acImportFoto>},
        {"acImportFoto.Hint", P::ActionHint, OfForm<&TMainForm::acImportFoto>},
        {"acHelpAbout", P::ActionCaption, OfForm<&TMainForm::acHelpAbout>},
        {"acHelpAbout.Hint", P::ActionHint, OfForm<&TMainForm::acHelpAbout>},
        {"acHandTool", P::ActionCaption, OfForm<&TMainForm::acHandTool>},
        {"acHandTool.Hint", P::ActionHint, OfForm<&TMainForm::acHandTool>},
        {"acCrossCursor", P::ActionCaption, OfForm<&TMainForm::acCrossCursor>},
        {"acCrossCursor.Hint", P::ActionHint, OfForm<&TMainForm::acCrossCursor>},
        {"acActualPixels", P::ActionCaption, OfForm<&TMainForm::acActualPixels>},
        {"acActualPixels.Hint", P::ActionHint, OfForm<&TMainForm::acActualPixels>},
        {"acZoomIn", P::ActionCaption, OfForm<&TMainForm::acZoomIn>},
        {"acZoomIn.Hint", P::ActionHint, OfForm<&TMainForm::acZoomIn>},
        {"acZoomOut", P::ActionCaption, OfForm<&TMainForm::acZoomOut>},
        {"acZoomOut.Hint", P::ActionHint, OfForm<&TMainForm::acZoomOut>},
        {"acFitToScreen", P::ActionCaption, OfForm<&TMainForm::acFitToScreen>},
        {"acFitToScreen.Hint", P::ActionHint, OfForm<&TMainForm::acFitToScreen>},
        {"acExit", P::ActionCaption, OfForm<&TMainForm::acExit>},
        {"acExit.Hint", P::ActionHint, OfForm<&TMainForm::acExit>},
        {"acHelp", P::ActionCaption, OfForm<&TMainForm::AcHelp>},
        {"acHelp.Hint", P::ActionHint, OfForm<&TMainForm::AcHelp>},
        {"AcGoToHomePage", P::ActionCaption, OfForm<&TMainForm::AcGoToHomePage>},
        {"AcGoToHomePage.Hint", P::ActionHint, OfForm<&TMainForm::AcGoToHomePage>},

        {"File1", P::MenuCaption, OfForm<&TMainForm::File1>},
        {"Edit1", P::MenuCaption, OfForm<&TMainForm::Edit1>},
        {"View1", P::MenuCaption, OfForm<&TMainForm::View1>},
        {"Help1", P::MenuCaption, OfForm<&TMainForm::Help1>},
        {"ToolPanelImport.Caption", P::PanelCaption, OfForm<&TMainForm::ToolPanelImport>},
        {"ToolPanelImport.Section0", P::SectionCaption, OfForm<&TMainForm::ToolPanelImport>, 0},
        {"ToolPanelImport.Section1", P::SectionCaption, OfForm<&TMainForm::ToolPanelImport>, 1},
        {"ToolPanelImport.Section2", P::SectionCaption, OfForm<&TMainForm::ToolPanelImport>, 2},
        {"ToolPanelImport.Section1.Item0", P::ItemCaption, OfForm<&TMainForm::ToolPanelImport>, 1, 0},
        {"ToolPanelImport.Section1.Item1", P::ItemCaption, OfForm<&TMainForm::ToolPanelImport>, 1, 1},
        {"ToolPanelImport.Section2.Item0", P::ItemCaption, OfForm<&TMainForm::ToolPanelImport>, 2, 0},
        {"ToolPanelImport.MemInfo", P::MemoText, OfForm<&TMainForm::MemInfo>},
        {"ToolPanelMeasure.Caption", P::PanelCaption, OfForm<&TMainForm::ToolPanelMeasure>},
        {"ToolPanelMeasure.Section0", P::SectionCaption, OfForm<&TMainForm::ToolPanelMeasure>, 0},
        {"ToolPanelMeasure.Section1", P::SectionCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1},
        {"ToolPanelMeasure.Section1.Item0", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 0},
        {"ToolPanelMeasure.Section1.Item1", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 1},
        {"ToolPanelMeasure.Section1.Item2", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 2},
        {"ToolPanelMeasure.Section1.Item3", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 3},
        {"ToolPanelMeasure.Section1.Item4", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 4},
        {"ToolPanelMeasure.Section1.Item5", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 5},
        {"ToolPanelMeasure.Section1.Item6", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 6},
        {"ToolPanelMeasure.Section1.Item7", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 7},
        {"ToolPanelMeasure.Section1.Item8", P::ItemCaption, OfForm<&TMainForm::ToolPanelMeasure>, 1, 8},
        {"frmErrorMsg", P::WindowCaption, ErrorWindow},
        {"frmErrorMsg.BtnHelp", P::ButtonCaption, OfErrorWindow<&TfrmErrorMsg::BtnHelp>},
        {"LabURL", P::LabelCaption, OfForm<&TMainForm::LabURL>},
        {"frmImportDlg.LabURL", P::LabelCaption, OfImportWizard<&TfrmImportDlg::LabURL>},
        {"ItLanguage", P::MenuCaption, OfForm<&TMainForm::ItLanguage>},
        {"LabURL.URL", P::LinkTarget, OfForm<&TMainForm::LabURL>},
        {"frmImportDlg.LabURL.URL", P::LinkTarget, OfImportWizard<&TfrmImportDlg::LabURL>},
        {"frmImportDlg.Caption", P::WindowCaption, ImportWizard},
        {"frmImportDlg.LabFileOpen", P::LabelCaption, OfImportWizard<&TfrmImportDlg::LabFileOpen>},
        {"frmImportDlg.MemBeginInfo", P::MemoText, OfImportWizard<&TfrmImportDlg::MemBeginInfo>},
        {"frmImportDlg.BtnCancel.Caption", P::ButtonCaption, OfImportWizard<&TfrmImportDlg::BtnCancel>},
        {"frmImportDlg.BtnBack.Caption", P::ButtonCaption, OfImportWizard<&TfrmImportDlg::BtnBack>},
        {"AboutBox", P::WindowCaption, AboutBox},
        {"AboutBox.LabVer.Caption", P::LabelCaption, OfAboutBox<&TAboutBox::LabVer>},
    };
    return rows;
}

void ApplyTranslationRow(TMainForm& form, const TranslationRow& row, const std::string& text)
{
    // The target is looked up again on every call, so a window attached after an earlier pass is
    // reached the next time Translate runs.
    QObject* target = row.target(form);
    if (target == nullptr)
        return;
    // Converted once from UTF-8 for the Qt setters; ActionHint and LinkTarget use the original
    // std::string instead.
    const QString value = platform::FromUtf8(text);
    // Each cast is unchecked: a row whose kind does not match the class of its target would call
    // the wrong object.
    switch (row.property) {
    case P::WindowCaption: static_cast<QWidget*>(target)->setWindowTitle(value); break;
    case P::MenuCaption: static_cast<QMenu*>(target)->setTitle(value); break;
    case P::ActionCaption: static_cast<QAction*>(target)->setText(value); break;
    case P::ActionHint: TMainForm::setActionHint(*static_cast<QAction*>(target), text); break;
    case P::PanelCaption: static_cast<ToolPanel*>(target)->setCaption(value); break;
    case P::SectionCaption: static_cast<ToolPanel*>(target)->setSectionCaption(row.section, value); break;
    case P::ItemCaption: static_cast<ToolPanel*>(target)->setItemCaption(row.section, row.item, value); break;
    case P::MemoText: static_cast<QPlainTextEdit*>(target)->setPlainText(value); break;
    case P::LabelCaption: static_cast<QLabel*>(target)->setText(value); break;
    case P::ButtonCaption: static_cast<QAbstractButton*>(target)->setText(value); break;
    // The language file gives a path relative to the program folder: with AppFolder app/ and the
    // text help.htm, Url becomes app/help.htm.
    case P::LinkTarget: static_cast<TNpsUrl*>(target)->Url = form.AppFolder + text; break;
    }
}

QString TranslatedText(TMainForm& form, const TranslationRow& row)
{
    QObject* target = row.target(form);
    if (target == nullptr)
        return {};
    switch (row.property) {
    case P::WindowCaption: return static_cast<QWidget*>(target)->windowTitle();
    case P::MenuCaption: return static_cast<QMenu*>(target)->title();
    case P::ActionCaption: return static_cast<QAction*>(target)->text();
    case P::ActionHint: {
        const auto* action = static_cast<QAction*>(target);
        // Gives the tool tip alone when it equals the status tip; otherwise it joins them with |,
        // so Open and Open a photo give Open|Open a photo.
        return action->toolTip() == action->statusTip() ? action->toolTip()
                                                        : action->toolTip() + u'|' + action->statusTip();
    }
    case P::PanelCaption: return static_cast<ToolPanel*>(target)->caption();
    case P::SectionCaption: return static_cast<ToolPanel*>(target)->sectionCaption(row.section);
    case P::ItemCaption: return static_cast<ToolPanel*>(target)->itemCaption(row.section, row.item);
    case P::MemoText: return static_cast<QPlainTextEdit*>(target)->toPlainText();
    case P::LabelCaption: return static_cast<QLabel*>(target)->text();
    case P::ButtonCaption: return static_cast<QAbstractButton*>(target)->text();
    // Returns the whole stored Url, program folder prefix included, not the text that
    // ApplyTranslationRow was given.
    case P::LinkTarget: return platform::FromUtf8(static_cast<TNpsUrl*>(target)->Url);
    }
    // Reached only for a value of the text kind that none of the cases handles; it then gives an
    // empty string.
    return {};
}
