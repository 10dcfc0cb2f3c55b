// Loading language files from disk: the "English" rule, unreadable files and the size limit.

#include "lang/LanguageFile.h"
#include "LanguageTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>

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
        table_.AddEntry(table_.AddSection("Earlier"), "k=earlier");
        earlier_ = Dump(table_);
    }

    FixtureFolder folder_;
    LanguageTable table_{QLocale::c()};
    std::string earlier_;
};

TEST_F(LanguageFileLoad, ReadsTheFileAsBytes)
{
    const std::string path = folder_.Write("russian.lng", "[MainForm]\r\nCaption=\xD0\x9F\r\nb=1");
    EXPECT_EQ(LoadLanguageFileInto(table_, path), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(table_), "[MainForm]{b=1|Caption=\xD0\x9F}");
}

TEST_F(LanguageFileLoad, EnglishIsNotReadEvenWhenItExists)
{
    const std::string path = folder_.Write("English", "[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(table_, path), LanguageLoad::Skipped);
    EXPECT_EQ(Dump(table_), earlier_);

    const std::string lower = folder_.Write("english", "[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(table_, lower), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(table_), "[MainForm]{Caption=x}");
}

TEST_F(LanguageFileLoad, EmptyFileEmptiesTheTable)
{
    EXPECT_EQ(LoadLanguageFileInto(table_, folder_.Write("empty.lng", "")), LanguageLoad::Loaded);
    EXPECT_TRUE(table_.IsEmpty());
}

TEST_F(LanguageFileLoad, InvalidFileEmptiesTheTable)
{
    const std::string path = folder_.Write("bom.lng", "\xEF\xBB\xBF[MainForm]\nCaption=x");
    EXPECT_EQ(LoadLanguageFileInto(table_, path), LanguageLoad::Invalid);
    EXPECT_TRUE(table_.IsEmpty());
}

TEST_F(LanguageFileLoad, UnreadableLeavesTheTableAsItWas)
{
    ASSERT_TRUE(QDir(QString::fromStdString(folder_.Root())).mkdir("folder.lng"));
    const std::string paths[] = {
        folder_.Path("missing.lng"),
        folder_.Path("folder.lng"),
        folder_.Path("missing/inner.lng"),
        "",
    };
    for (const auto& path : paths) {
        EXPECT_EQ(LoadLanguageFileInto(table_, path), LanguageLoad::Unreadable) << path;
        EXPECT_EQ(Dump(table_), earlier_) << path;
    }
}

TEST_F(LanguageFileLoad, FileOverTheLimitIsUnreadable)
{
    const std::string text = "[A]\nk=0123456789";  // 16 bytes
    const std::string path = folder_.Write("big.lng", text);
    EXPECT_EQ(LoadLanguageFileInto(table_, path, text.size() - 1), LanguageLoad::Unreadable);
    EXPECT_EQ(Dump(table_), earlier_);
    EXPECT_EQ(LoadLanguageFileInto(table_, path, text.size()), LanguageLoad::Loaded);
    EXPECT_EQ(Dump(table_), "[A]{k=0123456789}");
}

} // namespace
