// The interface in the chosen language: every text from the language file through the one
// key-to-property table, the Language submenu, switching at run time, the default choice, and
// what a broken or missing file does.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "AppTestSupport.h"
#include "app/HintText.h"
#include "app/TranslationTable.h"
#include "lang/LanguageFile.h"
#include "lang/LanguagePath.h"
#include "lang/LanguageStore.h"
#include "platform/core/FolderListing.h"
#include "platform/core/UserRegistry.h"
#include "platform/core/Utf8Text.h"
#include "platform/gui/NpsUrl.h"
#include "view/widget/PictureLayer.h"
#include "view/widget/TImgView32.h"

namespace {

// Tests the interface's translation against copies of the shipped language files placed in a
// temporary program folder. TranslationRows is the single table of key, target and property
// through which the windows get their texts. TranslatedText reads a row's current text back, and
// expectTextsOf compares every row with a freshly loaded LanguageTable. The fixture redirects user
// settings to an empty folder and counts calls to the invalid-file handler, so tests can check
// what is stored and what is fatal. Untranslated is the text shown for a key the loaded file
// lacks.
const QString Untranslated = QStringLiteral("UNTRANSLATED");

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The keys read elsewhere through TryTranslate, which a complete file also defines.
const std::set<std::string> LookedUpKeys{
    "errorFileNotOpen",
    "errorMeausuresNotComplete",
    "frmImportDlg.BtnNext.Caption",
    "frmImportDlg.BtnFinish.Caption",
    "frmImportDlg.ReqInfo1",
    "frmImportDlg.ReqInfo2",
    "frmImportDlg.ReqInfo3",
    "frmImportDlg.CheckBox.ReqText1",
    "frmImportDlg.CheckBox.ReqText2",
    "frmImportDlg.CheckBox.ReqText3",
    "Undo",
    "Redo",
    "AnalysisPanel",
    "AnalysisMissing",
};

// The program with a folder of its own: its "lng" holds copies of the shipped files, its settings
// start empty, the system language is English and an invalid file is counted instead of ending
// the run.
class Translation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // User settings in INI format go to an empty temporary folder, so stored() starts blank
        // and anything a test writes appears as a file.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
        // The invalid-file handler only counts, so a broken default file can be checked without
        // ending the run.
        SetInvalidLanguageFileHandler([this] { ++m_fatal; });
        m_windows = CreateAppWindows(m_errors);
        m_form = m_windows.MainForm.get();
        // AppFolder ends in a slash because the lng and pic paths, and link targets, are formed by
        // appending to it.
        m_form->AppFolder = QDir::toNativeSeparators(m_folder.path()).toStdString() + '/';
        // Pins the system language so the default choice does not depend on the machine; 0x09
        // leads to english.lng, as the DefaultLanguage cases show.
        m_form->SystemLanguageId = [] { return 0x09; };
        m_lng = m_form->AppFolder + "lng/";
        ASSERT_TRUE(QDir().mkpath(platform::FromUtf8(m_lng)));
        // Copies of the shipped files, so tests may overwrite or delete them without touching the
        // source tree.
        for (const char* name : {"english.lng", "russian.lng"})
            write(name, ReadFile(std::string(ROVO_SOURCE_DIR) + "/data/lng/" + name));
        // The pictures the window reads when shown (the cross lines).
        const QDir pictures(QStringLiteral(ROVO_SOURCE_DIR "/data/pic"));
        ASSERT_TRUE(QDir().mkpath(platform::FromUtf8(m_form->AppFolder + "pic")));
        for (const QString& name : pictures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(pictures.filePath(name), platform::FromUtf8(m_form->AppFolder + "pic/") + name));
    }

    void TearDown() override
    {
        // The windows are destroyed first, before the handler is cleared and before the temporary
        // folders go with the fixture.
        m_windows = {};
        SetInvalidLanguageFileHandler({});
        // Restores the settings path, which AFailedRegistryWriteChangesNothing points at a plain
        // file.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        // Truncates, so a test can replace a copied file such as english.lng with broken contents.
        std::ofstream(m_lng + name, std::ios::binary | std::ios::trunc) << bytes;
        return m_lng + name;
    }

    void show()
    {
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form));
    }

    QAction* languageEntry(const QString& caption) const
    {
        // Finds a Language submenu entry by its shown caption, or returns null when none matches.
        for (QAction* entry : m_form->ItLanguage->actions())
            if (entry->text() == caption)
                return entry;
        return nullptr;
    }

    QStringList captions(bool checkedOnly) const
    {
        QStringList captions;
        for (const QAction* entry : m_form->ItLanguage->actions())
            if (!checkedOnly || entry->isChecked())
                captions << entry->text();
        return captions;
    }

    static std::string stored()
    {
        std::string value;
        ReadUserString(LanguageRegistryKey, "Language", value);
        return value;
    }

    // What the row shows once the text has been applied.
    QString expectedText(const TranslationRow& row, const std::string& text) const
    {
        // A link's target is the program folder followed by the file's text.
        if (row.property == TextProperty::LinkTarget)
            return platform::FromUtf8(m_form->AppFolder + text);
        if (row.property == TextProperty::ActionHint) {
            const HintParts parts = SplitHint(text);
            // A hint is rebuilt from its parts: when the short and long texts are equal it shows
            // once, otherwise as short|long.
            return platform::FromUtf8(parts.shortText == parts.longText ? parts.shortText
                                                                        : parts.shortText + "|" + parts.longText);
        }
        return platform::FromUtf8(text);
    }

    // Every text of every window is the one the file gives (the wizard's controls once they
    // exist).
    void expectTextsOf(const std::string& file)
    {
        LanguageTable table;
        ASSERT_EQ(LoadLanguageFileInto(table, file), LanguageLoad::Loaded);
        // Keys are looked up in the MainForm section, which holds the texts of every window.
        const int section = table.FindSection("MainForm");
        for (const TranslationRow& row : TranslationRows()) {
            // Rows whose target is not built yet are skipped, so the wizard's page controls are
            // checked only when they exist.
            if (row.target(*m_form) != nullptr) {
                EXPECT_EQ(TranslatedText(*m_form, row), expectedText(row, table.TranslateKey(section, row.key)))
                    << row.key;
            }
        }
    }

    RecordingErrorDisplay m_errors;
    AppWindows m_windows;
    TMainForm* m_form = nullptr;
    std::string m_lng;
    int m_fatal = 0;

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_settings;
};

// ---- The table itself ----

TEST(TranslationTable, OneRowPerKeyAndEveryTargetPropertyOnce)
{
    RecordingErrorDisplay errors;
    AppWindows windows = CreateAppWindows(errors);
    std::set<std::string> keys;
    std::set<std::tuple<QObject*, TextProperty, int, int>> properties;
    for (const TranslationRow& row : TranslationRows()) {
        // insert returns false for a key already seen, which fails the check.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        QObject* target = row.target(*windows.MainForm);
        if (target != nullptr) {
            // Target, property, section and item together must be unique, so no two keys write the
            // same place.
            EXPECT_TRUE(properties.emplace(target, row.property, row.section, row.item).second) << row.key;
        }
    }
    // 69 rows; together with the 14 looked-up keys they make the 83 keys each shipped file must
    // define.
    EXPECT_EQ(TranslationRows().size(), 69u);
    // The main window's caption comes first, then the commands, each caption before its hint.
    EXPECT_STREQ(TranslationRows().front().key, "Caption");
    EXPECT_STREQ(TranslationRows()[1].key, "acFileOpen");
    EXPECT_STREQ(TranslationRows()[2].key, "acFileOpen.Hint");
    EXPECT_STREQ(TranslationRows().back().key, "AboutBox.LabVer.Caption");
}

TEST(TranslationTable, EachShippedFileDefinesEveryKeyAndNoOther)
{
    // The 69 table keys plus the 14 looked-up ones give 83, with no overlap between the two sets.
    std::set<std::string> expected = LookedUpKeys;
    for (const TranslationRow& row : TranslationRows())
        expected.insert(row.key);
    ASSERT_EQ(expected.size(), 83u);
    for (const char* name : {"english.lng", "russian.lng"}) {
        SCOPED_TRACE(name);
        LanguageTable table;
        ASSERT_EQ(LoadLanguageFileInto(table, std::string(ROVO_SOURCE_DIR) + "/data/lng/" + name),
                  LanguageLoad::Loaded);
        const int section = table.FindSection("MainForm");
        ASSERT_GE(section, 0);
        std::set<std::string> defined;
        for (const LanguageEntry& entry : table.sections()[static_cast<std::size_t>(section)].entries) {
            EXPECT_FALSE(entry.value().empty()) << entry.line;
            // countryCod is allowed beside the expected keys, since it carries a country code
            // rather than an interface text.
            if (entry.name() != "countryCod")
                defined.insert(std::string(entry.name()));
        }
        EXPECT_EQ(defined, expected);
        // Every hint has a short and a long part.
        for (const TranslationRow& row : TranslationRows())
            if (row.property == TextProperty::ActionHint) {
                // Every hint holds a bar, so SplitHint yields separate short and long parts.
                EXPECT_NE(table.TranslateKey(section, row.key).find('|'), std::string::npos) << row.key;
            }
    }
}

// ---- Every key reaches its property ----

class EveryKey : public Translation, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(EveryKey, ShowsItsValueAndAMissingKeyShowsUntranslated)
{
    // An empty parameter omits nothing. acZoomIn.Hint checks that one absent key shows
    // UNTRANSLATED while its neighbours stay translated.
    const std::string& omitted = GetParam();
    std::string file = "[MainForm]\n";
    for (const TranslationRow& row : TranslationRows())
        if (row.key != omitted)
            file += std::string(row.key) + "=" + row.key + "!\n";
    // The marked file is stored as the user's choice, so showing the window loads it instead of
    // the default.
    ASSERT_TRUE(WriteLanguagePath(LanguageRegistryKey, write("marked.lng", file)));
    show();

    QStringList absent;
    for (const TranslationRow& row : TranslationRows()) {
        if (row.target(*m_form) == nullptr) {
            absent << QString::fromLatin1(row.key);
            continue;
        }
        const QString shown = TranslatedText(*m_form, row);
        const QString expected = row.key == omitted ? Untranslated : expectedText(row, std::string(row.key) + "!");
        EXPECT_EQ(shown, expected) << row.key;
    }
    // Only the import wizard's page controls may be missing, and only while the wizard is built
    // without them.
    if (m_windows.frmImportDlg->LabFileOpen != nullptr) {
        EXPECT_TRUE(absent.isEmpty()) << absent.join(u' ').toStdString();
    }
    for (const QString& key : absent)
        EXPECT_TRUE(key.startsWith(u"frmImportDlg.") && key != u"frmImportDlg.Caption") << key.toStdString();
    EXPECT_TRUE(m_errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(FullAndWithoutZoomInHint, EveryKey, ::testing::Values("", "acZoomIn.Hint"),
                         [](const auto& param) { return param.param.empty() ? "Full" : "WithoutZoomInHint"; });

// ---- The default choice ----

struct DefaultCase
{
    int systemLanguage;
    const char* file;

    friend void PrintTo(const DefaultCase& c, std::ostream* out) { *out << c.systemLanguage << " " << c.file; }
};

class DefaultLanguage : public Translation, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(DefaultLanguage, FollowsTheSystemAndWritesNothing)
{
    // Static so that the captureless lambda assigned to SystemLanguageId can read the parameter.
    static int systemLanguage = 0;
    systemLanguage = GetParam().systemLanguage;
    m_form->SystemLanguageId = [] { return systemLanguage; };
    show();
    EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + GetParam().file);
    expectTextsOf(m_lng + GetParam().file);
    EXPECT_EQ(captions(true), QStringList{GetParam().file});
    // Following the system language must not create the settings file.
    EXPECT_FALSE(QFile::exists(platform::FromUtf8(UserSettingsFile())));  // nothing written
}

// 0x19 chooses russian.lng, while 0x09 and the other values fall back to english.lng.
INSTANTIATE_TEST_SUITE_P(Systems, DefaultLanguage,
                         ::testing::Values(DefaultCase{0x19, "russian.lng"}, DefaultCase{0x09, "english.lng"},
                                           DefaultCase{0x07, "english.lng"}, DefaultCase{0x22, "english.lng"}));

// ---- Switching at run time ----

TEST_F(Translation, SwitchingChangesEveryTextAndMovesTheCheckMark)
{
    show();
    expectTextsOf(m_lng + "english.lng");
    // Before any switch, the toolkit's own Cancel text is untranslated.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    for (const char* name : {"russian.lng", "english.lng", "russian.lng"}) {
        SCOPED_TRACE(name);
        QAction* entry = languageEntry(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr);
        // Each switch stores the full path and rebuilds the submenu, which must still list two
        // entries with only the chosen one checked.
        entry->trigger();
        EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + name);
        EXPECT_EQ(stored(), m_lng + name);
        expectTextsOf(m_lng + name);
        EXPECT_EQ(captions(true), QStringList{QString::fromLatin1(name)});
        EXPECT_EQ(captions(false).size(), 2);  // one set of entries
    }
    // Qt's own dialogs and buttons follow the interface.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    // With the Russian file loaded the country code is "ru\\"; under English it is empty.
    EXPECT_EQ(m_form->GetCountryCode(true), "ru\\");
    languageEntry(QStringLiteral("english.lng"))->trigger();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(m_form->GetCountryCode(true), "");
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(Translation, AStoredPathDifferingInAsciiCaseStillChecksItsEntry)
{
    show();
    QString upper = platform::FromUtf8(m_lng + "russian.lng");
    // Only a to z are uppercased, so the path differs from the entry's path in ASCII case alone.
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    m_form->CurrentLanguageFile = upper.toStdString();
    // The submenu is rebuilt from CurrentLanguageFile, and the check mark must still find its
    // entry despite the case difference.
    m_form->rebuildLanguageMenu();
    EXPECT_EQ(captions(true), QStringList{"russian.lng"});
}

TEST_F(Translation, ClickingTheCheckedEntryWritesAgainAndRunsTheWholeShowSequence)
{
    show();
    const QPointer<PictureLayer> crossH = m_form->CrossLayerH;
    // Blanks the stored value, so the click can be seen to write it again.
    ASSERT_TRUE(WriteUserString(LanguageRegistryKey, "Language", ""));
    // A changed menu title lets the test see the texts applied again, which restores it to &File.
    m_form->File1->setTitle(QStringLiteral("changed"));
    languageEntry(QStringLiteral("english.lng"))->trigger();
    EXPECT_EQ(stored(), m_lng + "english.lng");
    EXPECT_EQ(m_form->File1->title(), QStringLiteral("&File"));
    EXPECT_EQ(captions(true), QStringList{"english.lng"});
    EXPECT_EQ(m_form->CrossLayerH, crossH);  // the cross lines are not made twice
}

TEST_F(Translation, AFailedRegistryWriteChangesNothing)
{
    show();
    QTemporaryDir blockerFolder;
    // The settings path is pointed at a plain file, so nothing can be written beneath it.
    const QString blocker = blockerFolder.filePath(QStringLiteral("plain"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocker);

    languageEntry(QStringLiteral("russian.lng"))->trigger();
    // With the write failed, the language stays English and the check mark does not move.
    EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + "english.lng");
    expectTextsOf(m_lng + "english.lng");
    EXPECT_EQ(captions(true), QStringList{"english.lng"});
    EXPECT_TRUE(m_errors.shown.empty());
}

TEST_F(Translation, EveryFileOfTheFolderIsListedButNoSubfolder)
{
    write(".hidden.lng", "[MainForm]\n");
    write("noext", "[MainForm]\n");
    write("a&b.lng", "[MainForm]\n");
    ASSERT_TRUE(QDir().mkpath(platform::FromUtf8(m_lng + "sub")));
    std::ofstream(m_lng + "sub/inner.lng") << "[MainForm]\n";
    show();

    QStringList expected;
    QStringList hints;
    for (const std::string& name : ListFolderFiles(m_lng)) {
        // A menu caption treats & as a mnemonic marker, so a literal & in a file name is doubled.
        expected << platform::FromUtf8(name).replace(u'&', QStringLiteral("&&"));
        hints << platform::FromUtf8(m_lng + name);
    }
    // Entries follow the order ListFolderFiles returns. Hidden files and files without an
    // extension are included, and the subfolder is left out.
    EXPECT_EQ(captions(false), expected);
    QStringList sorted = expected;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{".hidden.lng", "a&&b.lng", "english.lng", "noext", "russian.lng"}));
    QStringList shownHints;
    for (const QAction* entry : m_form->ItLanguage->actions()) {
        // Each entry's status tip is the file's full path.
        shownHints << entry->statusTip();
        EXPECT_TRUE(entry->isCheckable());
    }
    EXPECT_EQ(shownHints, hints);
}

TEST_F(Translation, TheClickedEntryIsDestroyedOnlyAfterItsClick)
{
    show();
    const QPointer<QAction> russian = languageEntry(QStringLiteral("russian.lng"));
    ASSERT_FALSE(russian.isNull());
    // Through the menu itself, which still uses the entry after its handler has returned.
    m_form->ItLanguage->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form->ItLanguage));
    m_form->ItLanguage->setActiveAction(russian);
    QTest::keyClick(m_form->ItLanguage, Qt::Key_Return);
    EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + "russian.lng");
    // The entry leaves the menu at once, but it is deleted only when the deferred deletions run.
    EXPECT_FALSE(m_form->ItLanguage->actions().contains(russian.data()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(russian.isNull());
    EXPECT_EQ(captions(true), QStringList{"russian.lng"});
}

// ---- Broken and missing files ----

const std::string BrokenFile = "Caption=before any section\n[MainForm]\nCaption=Broken\n";

TEST_F(Translation, ABrokenFileFromTheMenuKeepsLanguagePhotoAndMeasurement)
{
    // A key before any section makes the file invalid, which every test using BrokenFile relies
    // on.
    write("broken.lng", BrokenFile);
    show();
    // A photo and a changed segment are set up so the test can show that the failed switch leaves
    // both alone.
    m_form->acFileOpenAccept(QStringLiteral(ROVO_BIN_DIR "/pic/1.jpg"));
    ASSERT_FALSE(m_form->Image->isEmpty());
    const QImage photo = m_form->Image->bitmap();
    m_form->Measure.Segments[0] = SegmentRect{10.0f, 20.0f, 30.0f, 40.0f};
    const std::vector<SegmentRect> measured = m_form->Measure.Segments;

    languageEntry(QStringLiteral("broken.lng"))->trigger();

    // A file chosen from the menu is reported through the error display and never reaches the
    // fatal handler.
    EXPECT_EQ(m_errors.shown, std::vector<QString>{"Invalid language file"});
    EXPECT_EQ(m_fatal, 0);
    EXPECT_FALSE(QFile::exists(platform::FromUtf8(UserSettingsFile())));  // nothing written
    EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + "english.lng");
    expectTextsOf(m_lng + "english.lng");
    EXPECT_EQ(captions(true), QStringList{"english.lng"});
    EXPECT_EQ(m_form->Image->bitmap(), photo);
    ASSERT_EQ(m_form->Measure.Segments.size(), measured.size());
    EXPECT_EQ(m_form->Measure.Segments[0].right, 30.0f);
}

TEST_F(Translation, AStoredBrokenFileIsReportedOnceAndTheDefaultUsed)
{
    const std::string broken = write("broken.lng", BrokenFile);
    // The broken path is stored as the user's choice before the first show.
    ASSERT_TRUE(WriteLanguagePath(LanguageRegistryKey, broken));
    show();
    EXPECT_EQ(m_errors.shown, std::vector<QString>{"Invalid language file"});
    EXPECT_EQ(m_fatal, 0);
    EXPECT_EQ(m_form->CurrentLanguageFile, m_lng + "english.lng");
    expectTextsOf(m_lng + "english.lng");
    EXPECT_EQ(stored(), broken);  // the choice is the user's to change
}

TEST_F(Translation, ABrokenDefaultFileStaysFatal)
{
    // Overwriting english.lng breaks the file used when nothing is stored, and this failure goes
    // to the fatal handler.
    write("english.lng", BrokenFile);
    show();
    EXPECT_EQ(m_fatal, 1);
    // No section was loaded, so the index is -1 and the texts read UNTRANSLATED.
    EXPECT_EQ(m_form->MainSectionIndex, -1);
    EXPECT_EQ(m_form->File1->title(), Untranslated);
}

TEST_F(Translation, AMissingDefaultFileShowsUntranslated)
{
    QFile::remove(platform::FromUtf8(m_lng + "english.lng"));
    // The language table is global, so whatever earlier tests loaded is dropped first.
    ClearLanguageTable();
    show();
    EXPECT_EQ(m_form->MainSectionIndex, -1);
    EXPECT_EQ(m_form->acZoomIn->text(), Untranslated);
    // Even untranslated, a link's target is formed by appending the text to the program folder.
    EXPECT_EQ(m_form->LabURL->Url, m_form->AppFolder + "UNTRANSLATED");
    EXPECT_EQ(m_fatal, 0);
}

// ---- The other windows ----

TEST_F(Translation, SwitchingWhileTheWizardIsOpenChangesItsFixedTexts)
{
    show();
    // The wizard is open when the switch happens, so its fixed texts must be replaced in place.
    m_windows.frmImportDlg->show();
    languageEntry(QStringLiteral("russian.lng"))->trigger();
    EXPECT_EQ(m_windows.frmImportDlg->windowTitle(),
              platform::FromUtf8(TranslateKey(m_form->MainSectionIndex, "frmImportDlg.Caption")));
    EXPECT_NE(m_windows.frmImportDlg->windowTitle(), QStringLiteral("Import"));
    // Without the page controls only the caption can be checked, so the rest of the test is
    // skipped.
    if (m_windows.frmImportDlg->LabFileOpen == nullptr)
        GTEST_SKIP() << "the wizard's page controls are not built yet";
    const auto text = [&](const char* key) { return platform::FromUtf8(TranslateKey(m_form->MainSectionIndex, key)); };
    EXPECT_EQ(m_windows.frmImportDlg->LabFileOpen->text(), text("frmImportDlg.LabFileOpen"));
    EXPECT_EQ(m_windows.frmImportDlg->MemBeginInfo->toPlainText(), text("frmImportDlg.MemBeginInfo"));
    EXPECT_EQ(m_windows.frmImportDlg->BtnCancel->text(), text("frmImportDlg.BtnCancel.Caption"));
    EXPECT_EQ(m_windows.frmImportDlg->BtnBack->text(), text("frmImportDlg.BtnBack.Caption"));
    EXPECT_EQ(m_windows.frmImportDlg->LabURL->text(), text("frmImportDlg.LabURL"));
    // The wizard's link, like the main window's, is the program folder followed by the file's
    // text.
    EXPECT_EQ(m_windows.frmImportDlg->LabURL->Url, m_form->AppFolder + "help/russian/import.html");
    expectTextsOf(m_lng + "russian.lng");
}

}  // namespace
