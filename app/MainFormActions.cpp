// The main window's commands: one row per action, with its built-in caption, hint, shortcut,
// icon and handler. Menus, the tool bar and the panel entries only point to these actions.
#include "app/MainForm.h"

#include <QAction>
#include <QKeySequence>

#include <array>

#include "platform/gui/GuardedCall.h"

namespace {

enum Flags : unsigned {
    Plain = 0,
    Checkable = 1u << 0,
    CheckedAtStart = 1u << 1,
    Hidden = 1u << 2,
};

struct ActionRow
{
    QAction* TMainForm::*member;
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;      // "short|long", or one text for both, or empty
    const char* shortcut;  // portable text, e.g. "Ctrl+O"
    int imageIndex;        // in ImgListAction; -1 = no icon
    unsigned flags;
    void (TMainForm::*handler)();
};

// clang-format off
constexpr std::array<ActionRow, 16> Rows{{
    {&TMainForm::acFileOpen, "acFileOpen", "File", "&Open...", "Open|Opens an existing file", "Ctrl+O", -1,
     Plain, &TMainForm::acFileOpenExecute},
    {&TMainForm::acImportFoto, "acImportFoto", "File", "Import Foto...", "", "", 12, Plain,
     &TMainForm::acImportFotoExecute},
    {&TMainForm::AcGetBeautyIndex, "AcGetBeautyIndex", "File", "Get Beauty Index", "", "Ctrl+F9", 2, Plain,
     &TMainForm::AcGetBeautyIndexExecute},
    {&TMainForm::acExit, "acExit", "File", "E&xit", "Exit|Exit application", "", -1, Plain,
     &TMainForm::acExitExecute},
    {&TMainForm::acEditCopy, "acEditCopy", "Edit", "&Copy", "", "Ctrl+C", 15, Plain, &TMainForm::acEditCopyExecute},
    {&TMainForm::acEditPaste, "acEditPaste", "Edit", "&Past", "", "Ctrl+V", 14, Plain,
     &TMainForm::acEditPasteExecute},
    {&TMainForm::acFitToScreen, "acFitToScreen", "View", "Fit to screen", "", "", 8, Plain,
     &TMainForm::acFitToScreenExecute},
    {&TMainForm::acActualPixels, "acActualPixels", "View", "Actual Pixels", "", "", 9, Plain,
     &TMainForm::acActualPixelsExecute},
    {&TMainForm::acZoomIn, "acZoomIn", "View", "Zoom In", "", "", 10, Plain, &TMainForm::acZoomInExecute},
    {&TMainForm::acZoomOut, "acZoomOut", "View", "Zoom Out", "", "", 11, Plain, &TMainForm::acZoomOutExecute},
    {&TMainForm::acHandTool, "acHandTool", "Tools", "Hand Tool", "", "", 1, Checkable,
     &TMainForm::acHandToolExecute},
    {&TMainForm::acCrossCursor, "acCrossCursor", "Tools", "Cross cursor", "", "", 13, Checkable | CheckedAtStart,
     &TMainForm::acCrossCursorExecute},
    {&TMainForm::AcHelp, "AcHelp", "Help", "Help", "Show Help", "F1", -1, Plain, &TMainForm::AcHelpExecute},
    {&TMainForm::AcGoToHomePage, "AcGoToHomePage", "Help", "Go to Home Page", "", "", -1, Plain,
     &TMainForm::AcGoToHomePageExecute},
    {&TMainForm::acHelpAbout, "acHelpAbout", "Help", "&About...",
     "About|Displays program information, version number, and copyright", "", -1, Plain,
     &TMainForm::HelpAbout1Execute},
    {&TMainForm::actGotoTessomark, "actGotoTessomark", "Help", "actGotoTessomark", "", "", -1, Hidden,
     &TMainForm::actGotoTessomarkExecute},
}};
// clang-format on

}  // namespace

void TMainForm::buildActions()
{
    for (const ActionRow& row : Rows) {
        auto* action = new QAction(QString::fromLatin1(row.caption), this);
        action->setObjectName(QString::fromLatin1(row.name));
        action->setProperty("Category", QString::fromLatin1(row.category));
        action->setProperty("ImageIndex", row.imageIndex);
        if (*row.hint != '\0')
            setActionHint(*action, row.hint);
        if (*row.shortcut != '\0')
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        if (row.imageIndex >= 0)
            action->setIcon(ImgListAction.icon(row.imageIndex));
        action->setCheckable((row.flags & Checkable) != 0);
        action->setChecked((row.flags & CheckedAtStart) != 0);
        action->setVisible((row.flags & Hidden) == 0);
        // Shortcuts work anywhere in the window, also while the menu bar is not in use.
        addAction(action);
        platform::ConnectGuarded(action, this, m_errorDisplay, [this, handler = row.handler] { (this->*handler)(); });
        this->*row.member = action;
    }
    // The zoom keys of every picture viewer, besides the menus and the tool bar. They work in the
    // import wizard too, where they act on its view.
    acZoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    acZoomOut->setShortcuts({QKeySequence(QKeySequence::ZoomOut)});
    acActualPixels->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction* zoom : {acZoomIn, acZoomOut, acActualPixels})
        zoom->setShortcutContext(Qt::ApplicationShortcut);
}
