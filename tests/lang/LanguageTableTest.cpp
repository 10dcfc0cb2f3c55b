// Lookups, section indexes, and the ordering and de-duplication of entries.

#include "lang/LanguageTable.h"
#include "LanguageTestSupport.h"
#include "lang/LanguageParser.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One file used by the lookup cases, read under several locales: the plain C comparison and
// the collations of real user locales must agree on all of these.
const char* const MainFile = "[MainForm]\n"
                             "Caption=B\n"
                             "Caption=A\n"
                             "ACFILEOPEN=&Open...\n"
                             "Spaced =x\n"
                             "Empty=\n"
                             "Equals=a=b==c\n"
                             " Lead=1\n"
                             "acZoomIn=Zoom In\n"
                             "acZoomIn.Hint=Zoom|Zooms in\n"
                             "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87=\xD0\x97\xD0\xBD\xD0\xB0\xD1\x87\n"  // Ключ=Знач
                             "[Other]\n"
                             "Caption=Other\n";

struct LookupCase
{
    const char* key;
    const char* value;  // nullptr: missing
};

const LookupCase LookupCases[] = {
    {"Caption", "A"},  // two lines of one name: the one that sorts first wins
    {"caption", "A"},
    {"CAPTION", "A"},
    {"acFileOpen", "&Open..."},  // the name in capitals is found by the key in any case
    {"Spaced", nullptr},         // the space before "=" belongs to the name
    {"Spaced ", "x"},
    {"Empty", nullptr},  // an empty value counts as missing
    {"Equals", "a=b==c"},
    {"Lead", nullptr},
    {" Lead", "1"},
    {"acZoomIn", "Zoom In"},
    {"acZoomIn.Hint", "Zoom|Zooms in"},
    {"acZoomIn.", nullptr},
    {"\xD0\xBA\xD0\x9B\xD0\xAE\xD0\xA7", "\xD0\x97\xD0\xBD\xD0\xB0\xD1\x87"},  // кЛЮЧ
    {"Missing", nullptr},
    {"", nullptr},
    {"Caption=A", nullptr},  // a key is a name, never a whole line
};

class LanguageLookup : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        m_table = std::make_unique<LanguageTable>(QLocale(QString::fromLatin1(GetParam())));
        ASSERT_TRUE(ParseLanguageText(*m_table, MainFile));
        m_main = m_table->FindSection("MainForm");
        ASSERT_EQ(m_main, 0);
    }

    std::unique_ptr<LanguageTable> m_table;
    int m_main = -1;
};

TEST_P(LanguageLookup, FindsValuesByKeyIgnoringCase)
{
    for (const auto& c : LookupCases) {
        SCOPED_TRACE(c.key);
        std::string text = "default";
        const bool found = m_table->TryTranslate(text, m_main, c.key);
        EXPECT_EQ(found, c.value != nullptr);
        EXPECT_EQ(text, c.value != nullptr ? c.value : "default");
        EXPECT_EQ(m_table->TranslateKey(m_main, c.key), c.value != nullptr ? c.value : "UNTRANSLATED");
    }
}

TEST_P(LanguageLookup, OtherSectionsAreSeparate)
{
    EXPECT_EQ(m_table->TranslateKey(m_table->FindSection("Other"), "Caption"), "Other");
    EXPECT_EQ(m_table->TranslateKey(m_table->FindSection("Other"), "acFileOpen"), "UNTRANSLATED");
}

TEST_P(LanguageLookup, IndexesOutsideTheTableAreMissingKeys)
{
    for (const int index : {-1, -2, 2, 3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        std::string text = "default";
        EXPECT_FALSE(m_table->TryTranslate(text, index, "Caption"));
        EXPECT_EQ(text, "default");
        EXPECT_EQ(m_table->TranslateKey(index, "Caption"), "UNTRANSLATED");
        EXPECT_FALSE(m_table->AddEntry(index, "Caption=X"));
    }
}

TEST_P(LanguageLookup, EntriesStaySortedWithoutEqualNeighbours)
{
    for (const auto& section : m_table->sections()) {
        for (std::size_t i = 1; i < section.entries.size(); ++i) {
            const QString before = QString::fromStdString(section.entries[i - 1].line);
            const QString after = QString::fromStdString(section.entries[i].line);
            EXPECT_LT(m_table->compare(before, after), 0) << section.entries[i].line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageLookup, testing::Values("C", "en_US", "ru_RU", "de_DE"));

TEST(LanguageSections, FoundByExactNameFirstOne)
{
    LanguageTable table(QLocale::c());
    ASSERT_TRUE(ParseLanguageText(table, "[MainForm]\na=1\n[mainform]\n[MainForm]\nb=2\n[]\nc=3"));
    EXPECT_EQ(table.FindSection("MainForm"), 0);
    EXPECT_EQ(table.FindSection("mainform"), 1);
    EXPECT_EQ(table.FindSection("MAINFORM"), -1);
    EXPECT_EQ(table.FindSection("MainForm "), -1);
    EXPECT_EQ(table.FindSection(""), 3);
    EXPECT_EQ(table.TranslateKey(0, "b"), "UNTRANSLATED");  // b belongs to the second "MainForm"
    EXPECT_EQ(table.TranslateKey(2, "b"), "2");
}

TEST(LanguageSections, EmptyTableAnswersMissing)
{
    LanguageTable table(QLocale::c());
    EXPECT_EQ(table.FindSection(""), -1);
    EXPECT_EQ(table.TranslateKey(0, "a"), "UNTRANSLATED");
    EXPECT_EQ(table.TranslateKey(-1, "a"), "UNTRANSLATED");
}

TEST(LanguageEntries, AddEntryKeepsOrderAndFirstOfEqualLines)
{
    LanguageTable table(QLocale::c());
    const int s = table.AddSection("S");
    EXPECT_TRUE(table.AddEntry(s, "b=2"));
    EXPECT_TRUE(table.AddEntry(s, "A=1"));
    EXPECT_FALSE(table.AddEntry(s, "B=2"));
    EXPECT_TRUE(table.AddEntry(s, "c"));  // without "=": all name, no value
    EXPECT_EQ(Dump(table), "[S]{A=1|b=2|c}");
    EXPECT_EQ(table.TranslateKey(s, "c"), "UNTRANSLATED");
    EXPECT_EQ(table.sections()[0].entries[1].name(), "b");
    EXPECT_EQ(table.sections()[0].entries[1].value(), "2");
}

// Loading a file adds each section's lines in one sorted batch; the outcome must be exactly that
// of adding them one by one. Random lines over an alphabet rich in case pairs, "=" and bytes that
// are not valid UTF-8 make many equal-ignoring-case lines.
TEST(LanguageEntries, BatchEqualsOneByOne)
{
    const char* const pieces[] = {"a", "A", "b", "B", "=", " ", "\xC3\xA9", "\xC3\x89", "\xFF", "."};
    std::mt19937 random(20240611);
    for (const char* localeName : {"C", "en_US", "ru_RU"}) {
        const QLocale locale(QString::fromLatin1(localeName));
        for (int round = 0; round < 50; ++round) {
            std::vector<std::string> lines(random() % 40);
            for (auto& line : lines) {
                for (auto n = 1 + random() % 5; n > 0; --n)
                    line += pieces[random() % std::size(pieces)];
            }
            LanguageTable batch(locale);
            LanguageTable single(locale);
            const int b = batch.AddSection("S");
            const int s = single.AddSection("S");
            batch.AddEntry(b, "b=first");
            single.AddEntry(s, "b=first");
            batch.addEntries(b, lines);
            for (const auto& line : lines)
                single.AddEntry(s, line);
            ASSERT_EQ(Dump(batch), Dump(single)) << localeName << " round " << round;
        }
    }
}

}  // namespace
