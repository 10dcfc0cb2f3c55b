// Interface translation: every text of the windows from the chosen language file, and the
// Language submenu that switches the whole interface at once.
#include "app/MainForm.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "app/TranslationTable.h"
#include "import/ErrorMsgForm.h"
#include "lang/LanguageChoice.h"
#include "lang/LanguagePath.h"
#include "lang/LanguageStore.h"
#include "platform/core/FolderListing.h"
#include "platform/core/SystemLanguage.h"
#include "platform/core/ToolkitTranslation.h"
#include "platform/core/Utf8Text.h"
#include "platform/gui/ErrorDisplay.h"
#include "platform/gui/GuardedCall.h"

namespace {

const QString InvalidLanguageFileText = QStringLiteral("Invalid language file");

// A file name as a menu caption: "&" is shown, not taken as the access key.
QString MenuCaption(const std::string& fileName)
{
    return platform::FromUtf8(fileName).replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void TMainForm::Translate()
{
    chooseLanguageFile();
    MainSectionIndex = FindSection(objectName().toStdString());
    for (const TranslationRow& row : TranslationRows())
        ApplyTranslationRow(*this, row, TranslateKey(MainSectionIndex, row.key));
    translateUndoCaptions();
    // The toolkit's own dialogs and buttons follow.
    UseToolkitTranslation(LanguageOfFile(CurrentLanguageFile), AppFolder);
}

void TMainForm::chooseLanguageFile()
{
    std::string stored;
    if (ReadLanguagePath(LanguageRegistryKey, stored)) {
        // The stored file is read into a table of its own first: a file that went bad since it
        // was chosen is reported and the default is used, rather than ending every start.
        switch (LoadLanguageFileChecked(stored)) {
        case LanguageLoad::Loaded:
        case LanguageLoad::Skipped: CurrentLanguageFile = stored; return;
        case LanguageLoad::Invalid: m_errorDisplay.showError(InvalidLanguageFileText); break;
        case LanguageLoad::Unreadable: break;  // as if it were gone
        }
    }
    // The default is not stored: until the user picks a file, each start follows the system.
    CurrentLanguageFile =
        DefaultLanguageFile(AppFolder, (SystemLanguageId != nullptr ? SystemLanguageId : &GetSystemLanguageId)());
    LoadLanguageFile(CurrentLanguageFile);  // an invalid default file is fatal
}

void TMainForm::attachErrorWindowHelp()
{
    if (m_errorMsg == nullptr || m_errorMsg->BtnHelp == nullptr || m_errorHelpConnection)
        return;
    m_errorHelpConnection = connect(m_errorMsg->BtnHelp, &QPushButton::clicked, this,
                                    [this] { platform::RunGuarded(m_errorDisplay, [this] { BtnHelpClick(); }); });
}

void TMainForm::rebuildLanguageMenu()
{
    const std::string folder = LanguageFolder(AppFolder);
    const std::vector<std::string> files = ListFolderFiles(folder);
    // This may run from the click of one of these entries: they go once that click is over.
    for (QAction* entry : ItLanguage->actions()) {
        ItLanguage->removeAction(entry);
        entry->deleteLater();
    }
    for (const std::string& name : files) {
        const std::string path = folder + name;
        auto* entry = new QAction(MenuCaption(name), ItLanguage);
        entry->setStatusTip(platform::FromUtf8(path));  // the entry's hint: the file it stands for
        entry->setToolTip(platform::FromUtf8(path));
        entry->setCheckable(true);
        entry->setChecked(SameLanguagePath(path, CurrentLanguageFile));
        platform::ConnectGuarded(entry, this, m_errorDisplay, [this, entry] { ItLanguageClick(entry); });
        ItLanguage->addAction(entry);
    }
}

void TMainForm::ItLanguageClick(QAction* Sender)
{
    // The entry is replaced by the rebuild below: only its path is used, read here.
    const std::string path = platform::ToUtf8(Sender->statusTip());
    // When nothing changes, the entry's check mark (toggled by the click) is put back.
    const auto keepLanguage = [&] { Sender->setChecked(SameLanguagePath(path, CurrentLanguageFile)); };
    LanguageTable probe;
    switch (LoadLanguageFileInto(probe, path)) {
    case LanguageLoad::Invalid:
        // The interface, the photo and the measurement stay as they are.
        keepLanguage();
        m_errorDisplay.showError(InvalidLanguageFileText);
        return;
    case LanguageLoad::Unreadable: keepLanguage(); return;
    case LanguageLoad::Loaded:
    case LanguageLoad::Skipped: break;
    }
    if (!WriteLanguagePath(LanguageRegistryKey, path)) {
        keepLanguage();
        return;
    }
    FormShow();
}
