// Loading language files from disk: the "English" rule, unreadable files, the size limit and the
// encoding of the text.

#include "lang/LanguageFile.h"
#include "LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>
#include <string_view>

namespace {

TEST(LanguageEnglishRule, OnlyTheExactFileNameEnglish)
{
    struct Case
    {
        const char* path;
        bool skipped;
    };
    const Case cases[] = {
        {"English", true},
        {"C:\\Program Files\\Rovo\\lng\\English", true},
        {"/opt/rovo/lng/English", true},
        {"C:English", true},
        {"lng\\sub/English", true},
        {"english", false},
        {"ENGLISH", false},
        {"English.lng", false},
        {"english.lng", false},
        {"English ", false},
        {" English", false},
        {"English\\", false},
        {"/opt/English/russian.lng", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSkippedLanguagePath(c.path), c.skipped) << c.path;
}

class LanguageFileLoad : public testing::Test
{
protected:
    void SetUp() override
    {
        m_table.AddEntry(m_table.AddSection("Earlier"), "k=earlier");
        m_earlier = Dump(m_table);
    }

    FixtureFolder m_folder;
    LanguageTable m_table{QLocale::c()};
    std::string m_earlier;
};

TEST_F(LanguageFileLoad, ReadsTheFileAsBytes)
{
    const std::string path = m_folder.write("russian.lng", "[MainForm]\r\nCaption=\xD0\x9F\r\nb=1");
    EXPECT_EQ(LoadLanguageFileInto(m_table, path), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(m_table), "[MainForm]{b=1|Caption=\xD0\x9F}");
}

TEST_F(LanguageFileLoad, EnglishIsNotReadEvenWhenItExists)
{
    const std::string path = m_folder.write("English", "[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(m_table, path), LanguageLoad::Skipped);
    EXPECT_EQ(Dump(m_table), m_earlier);

    const std::string lower = m_folder.write("english", "[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(m_table, lower), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(m_table), "[MainForm]{Caption=x}");
}

TEST_F(LanguageFileLoad, EmptyFileEmptiesTheTable)
{
    EXPECT_EQ(LoadLanguageFileInto(m_table, m_folder.write("empty.lng", "")), LanguageLoad::Loaded);
    EXPECT_TRUE(m_table.isEmpty());
}

TEST_F(LanguageFileLoad, InvalidFileEmptiesTheTable)
{
    const std::string path = m_folder.write("bom.lng", "\xEF\xBB\xBF[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(m_table, path), LanguageLoad::Invalid);
    EXPECT_TRUE(m_table.isEmpty());
}

TEST_F(LanguageFileLoad, UnreadableLeavesTheTableAsItWas)
{
    ASSERT_TRUE(QDir(QString::fromStdString(m_folder.root())).mkdir("folder.lng"));
    const std::string paths[] = {
        m_folder.path("missing.lng"),
        m_folder.path("folder.lng"),
        m_folder.path("missing/inner.lng"),
        "",
    };
    for (const auto& path : paths) {
        EXPECT_EQ(LoadLanguageFileInto(m_table, path), LanguageLoad::Unreadable) << path;
        EXPECT_EQ(Dump(m_table), m_earlier) << path;
    }
}

TEST_F(LanguageFileLoad, FileOverTheLimitIsUnreadable)
{
    const std::string text = "[A]\nk=0123456789";  // 16 bytes
    const std::string path = m_folder.write("big.lng", text);
    EXPECT_EQ(LoadLanguageFileInto(m_table, path, text.size() - 1), LanguageLoad::Unreadable);
    EXPECT_EQ(Dump(m_table), m_earlier);
    EXPECT_EQ(LoadLanguageFileInto(m_table, path, text.size()), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(m_table), "[A]{k=0123456789}");
}

// A file that is valid UTF-8 is read as UTF-8; any other is an older code-page file, decoded with
// the system's code page into UTF-8. The decoder is passed in so that the same rule can be seen
// with a single-byte code page on a system whose own is UTF-8.
QString FromLatin1(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TEST(LanguageTextEncoding, Utf8StaysAndOtherFilesComeFromTheirCodePage)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string utf8;
    };
    // clang-format off
    const Case cases[] = {
        {"ascii", "[A]\r\nk=v", "[A]\r\nk=v"},
        {"utf8", "k=\xD0\x9F\xD1\x80\xD0\xB8 \xC3\x97 \xF0\x9F\x98\x80", "k=\xD0\x9F\xD1\x80\xD0\xB8 \xC3\x97 \xF0\x9F\x98\x80"},
        {"utf8 with its mark", "\xEF\xBB\xBFk=v", "\xEF\xBB\xBFk=v"},
        {"single byte", "k=Caf\xE9 \xD7 2", "k=Caf\xC3\xA9 \xC3\x97 2"},
        {"cut sequence", "k=\xD0", "k=\xC3\x90"},
        {"overlong", "k=\xC0\xAF", "k=\xC3\x80\xC2\xAF"},
        {"surrogate", "k=\xED\xA0\x80", "k=\xC3\xAD\xC2\xA0\xC2\x80"},
        {"beyond U+10FFFF", "k=\xF4\x90\x80\x80", "k=\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTextToUtf8(c.bytes, FromLatin1), c.utf8) << c.name;
}

TEST_F(LanguageFileLoad, ACodePageFileReachesTheTableAsUtf8)
{
    // Windows-1251 "Файл": not UTF-8, so it is decoded with the system's code page. Whatever that
    // is, the table holds valid UTF-8 and never the file's raw bytes.
    const std::string path = m_folder.write("cp1251.lng", "[MainForm]\r\nFile1=\xD4\xE0\xE9\xEB");
    EXPECT_EQ(LoadLanguageFileInto(m_table, path), LanguageLoad::Loaded);
    std::string text;
    ASSERT_TRUE(m_table.TryTranslate(text, 0, "File1"));
    const std::string expected = QString::fromLocal8Bit("\xD4\xE0\xE9\xEB").toStdString();
    EXPECT_EQ(text, expected);
    EXPECT_EQ(QString::fromStdString(text).toStdString(), text);  // valid UTF-8
}

}  // namespace
