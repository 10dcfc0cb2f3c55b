// The process-wide table: loading, lookups and the invalid-file handler.

#include "lang/LanguageStore.h"
#include "LanguageTestSupport.h"
#include "lang/CountryCode.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

class LanguageStore : public testing::Test
{
protected:
    // The table and the handler are shared by the whole process. So each test starts from an empty
    // table with its own handler, and TearDown resets both for the tests that follow.
    void SetUp() override
    {
        ClearLanguageTable();
        // Counts calls and records how many sections the table holds at the moment the handler
        // runs.
        SetInvalidLanguageFileHandler([this] {
            ++m_invalidCalls;
            m_sectionsSeenByHandler = GetLanguageTable().sections().size();
        });
        m_english = m_folder.write("english.lng", "[MainForm]\nCaption=Rovo Velora\nFile1=&File\n");
    }

    void TearDown() override
    {
        SetInvalidLanguageFileHandler(nullptr);
        ClearLanguageTable();
    }

    FixtureFolder m_folder;
    std::string m_english;
    int m_invalidCalls = 0;
    // Starts at a value no test expects, so a recorded 0 shows the handler really ran and saw an
    // empty table.
    std::size_t m_sectionsSeenByHandler = 99;
};

TEST_F(LanguageStore, LoadsAndLooksUp)
{
    ASSERT_TRUE(LoadLanguageFile(m_english));
    // MainForm is the first section in the file, so its index is 0. Key lookups ignore case, so
    // file1 finds File1.
    const int main = FindSection("MainForm");
    ASSERT_EQ(main, 0);
    EXPECT_EQ(TranslateKey(main, "file1"), "&File");
    std::string text = "default";
    EXPECT_TRUE(TryTranslate(text, main, "Caption"));
    EXPECT_EQ(text, "Rovo Velora");
    EXPECT_EQ(m_invalidCalls, 0);
}

TEST_F(LanguageStore, NoSectionBeforeAnyLoad)
{
    // Before any load, FindSection gives -1. TryTranslate then returns false and leaves the
    // caller's text alone, and TranslateKey answers "UNTRANSLATED" for both -1 and INT_MAX.
    const int main = FindSection("MainForm");
    EXPECT_EQ(main, -1);
    std::string text = "default";
    EXPECT_FALSE(TryTranslate(text, main, "Caption"));
    EXPECT_EQ(text, "default");
    EXPECT_EQ(TranslateKey(main, "Caption"), "UNTRANSLATED");
    EXPECT_EQ(TranslateKey(INT_MAX, "Caption"), "UNTRANSLATED");
}

TEST_F(LanguageStore, FailedOrSkippedLoadKeepsThePreviousTable)
{
    ASSERT_TRUE(LoadLanguageFile(m_english));
    // A missing file and a folder make the load return false. A path named English is skipped yet
    // reports true. None of the three replaces the table loaded first.
    EXPECT_FALSE(LoadLanguageFile(m_folder.path("missing.lng")));
    EXPECT_FALSE(LoadLanguageFile(m_folder.root()));
    EXPECT_TRUE(LoadLanguageFile(m_folder.path("English")));
    EXPECT_EQ(TranslateKey(FindSection("MainForm"), "Caption"), "Rovo Velora");
}

TEST_F(LanguageStore, EachLoadReplacesTheTable)
{
    ASSERT_TRUE(LoadLanguageFile(m_english));
    ASSERT_TRUE(LoadLanguageFile(m_folder.write("other.lng", "[Other]\nx=1")));
    // A successful load replaces the whole table, so MainForm from the first file is gone.
    EXPECT_EQ(FindSection("MainForm"), -1);
    EXPECT_EQ(TranslateKey(FindSection("Other"), "x"), "1");
}

TEST_F(LanguageStore, InvalidFileCallsTheHandlerOnceWithTheTableEmpty)
{
    ASSERT_TRUE(LoadLanguageFile(m_english));
    // The first line is an entry before any header, which makes the file invalid.
    const std::string invalid = m_folder.write("bad.lng", "Caption=x\n[MainForm]\nFile1=y\nz=1\n");
    // LoadLanguageFile still returns true for an invalid file. The handler runs once and sees zero
    // sections, so the table is emptied before the call, and it stays empty afterwards.
    EXPECT_TRUE(LoadLanguageFile(invalid));
    EXPECT_EQ(m_invalidCalls, 1);
    EXPECT_EQ(m_sectionsSeenByHandler, 0u);
    EXPECT_TRUE(GetLanguageTable().isEmpty());
    EXPECT_EQ(FindSection("MainForm"), -1);
}

TEST_F(LanguageStore, InvalidFileWithoutHandlerStillLoads)
{
    SetInvalidLanguageFileHandler(nullptr);
    ASSERT_TRUE(LoadLanguageFile(m_english));
    // Without a handler an invalid file is still accepted: the call returns true and the table
    // ends up empty.
    EXPECT_TRUE(LoadLanguageFile(m_folder.write("bad.lng", "a=b")));
    EXPECT_TRUE(GetLanguageTable().isEmpty());
}

TEST_F(LanguageStore, ACheckedLoadReplacesTheTableOnlyWithAValidFile)
{
    ASSERT_TRUE(LoadLanguageFile(m_english));
    struct Case
    {
        const char* name;
        const char* bytes;  // nullptr: no such file
        LanguageLoad result;
        const char* caption;  // what "Caption" reads afterwards
    };
    const Case cases[] = {
        {"broken.lng", "Caption=before\n[MainForm]\nCaption=Broken\n", LanguageLoad::Invalid, "Rovo Velora"},
        {"missing.lng", nullptr, LanguageLoad::Unreadable, "Rovo Velora"},
        {"English", "[MainForm]\nCaption=Skipped\n", LanguageLoad::Skipped, "Rovo Velora"},
        {"russian.lng", "[MainForm]\nCaption=Rovo Velora RU\n", LanguageLoad::Loaded, "Rovo Velora RU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null byte string means no file is written, so only the path is built.
        const std::string path = c.bytes != nullptr ? m_folder.write(c.name, c.bytes) : m_folder.path(c.name);
        // The checked load returns the outcome and never calls the handler. Invalid, Unreadable
        // and Skipped all keep the English caption, and only Loaded replaces it.
        EXPECT_EQ(LoadLanguageFileChecked(path), c.result);
        EXPECT_EQ(TranslateKey(FindSection("MainForm"), "Caption"), c.caption);
    }
    EXPECT_EQ(m_invalidCalls, 0);  // the caller decides what an invalid file means
}

TEST_F(LanguageStore, ParsingHelpersActOnTheSameTable)
{
    // These free functions act on the same shared table as the loaders.
    const int s = AddSection("MainForm");
    // No "i" in these: under a Turkish collation "I" and "i" are not a case pair.
    EXPECT_TRUE(AddEntry(s, "Label=Ok"));
    // AddEntry refuses a line equal to an existing one ignoring case, so the first spelling and
    // its value Ok stay.
    EXPECT_FALSE(AddEntry(s, "LABEL=OK"));
    EXPECT_EQ(TranslateKey(FindSection("MainForm"), "label"), "Ok");

    EXPECT_TRUE(ParseLanguageLines({"[A]", "k=v"}));
    EXPECT_EQ(TranslateKey(FindSection("A"), "K"), "v");
    EXPECT_EQ(m_invalidCalls, 0);

    // An invalid list calls the handler, just as an invalid file does, and leaves the table empty.
    EXPECT_FALSE(ParseLanguageLines({"k=v", "[A]"}));
    EXPECT_EQ(m_invalidCalls, 1);
    EXPECT_TRUE(GetLanguageTable().isEmpty());
}

}  // namespace

namespace {

// A file text, whether a trailing separator is asked for, and the expected code.
struct CountryCodeCase
{
    const char* file;
    bool trailingSeparator;
    const char* expected;
};

class CountryCodeTest : public testing::TestWithParam<CountryCodeCase>
{
protected:
    // Each case loads a file into the shared table, so the table is cleared after it.
    void TearDown() override { ClearLanguageTable(); }
    FixtureFolder m_folder;
};

TEST_P(CountryCodeTest, ReadsTheCodeOfTheSection)
{
    const CountryCodeCase& c = GetParam();
    ASSERT_TRUE(LoadLanguageFile(m_folder.write("x.lng", c.file)));
    // CountryCode reads the countryCod value of the section, ignoring the key's case, and adds a
    // backslash when asked. An empty value, a missing key, or no MainForm section (index -1) gives
    // an empty string with no separator.
    EXPECT_EQ(CountryCode(FindSection("MainForm"), c.trailingSeparator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, CountryCodeTest,
                         testing::Values(CountryCodeCase{"[MainForm]\ncountryCod=ru\n", true, "ru\\"},
                                         CountryCodeCase{"[MainForm]\ncountryCod=ru\n", false, "ru"},
                                         CountryCodeCase{"[MainForm]\nCOUNTRYCOD=de\n", true, "de\\"},
                                         CountryCodeCase{"[MainForm]\ncountryCod=\n", true, ""},
                                         CountryCodeCase{"[MainForm]\nCaption=x\n", true, ""},
                                         CountryCodeCase{"[Other]\ncountryCod=ru\n", true, ""}));

}  // namespace
