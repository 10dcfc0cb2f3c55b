// Reading language file text: line ends, headers, entries, ordering and invalid files.

#include "LanguageTestSupport.h"
#include "lang/LanguageParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Copies each line that ForEachLanguageLine reports into an owned string. The visitor returns true
// to ask for the next line, so every line up to the end or the first NUL is kept.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    ForEachLanguageLine(text, [&lines](std::string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

// CR LF counts as one line end, and a lone CR or LF as one each, so LF then CR splits twice. A
// final line end adds no empty line, and nothing after a NUL byte is seen. The s suffix keeps the
// embedded NUL inside the std::string.
TEST(LanguageLines, SplitAtCrLfCrOrLfUpToNul)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},       // LF then CR: two line ends
        {"a\r\r\nb", {"a", "", "b"}},     // CR then CR LF
        {"\n\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a=1\0b=2\nc"s, {"a=1"}},        // NUL ends the text, even inside a line
        {"\0a"s, {}},
        {" x = y \t", {" x = y \t"}},     // nothing trimmed
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.text), c.lines) << "text: " << c.text;
}

TEST(LanguageLines, VisitorCanStopEarly)
{
    int seen = 0;
    // The visitor returns ++seen < 2, which is true after "a" and false after "b". So "c" is never
    // visited and seen stays 2.
    ForEachLanguageLine("a\nb\nc", [&seen](std::string_view) { return ++seen < 2; });
    EXPECT_EQ(seen, 2);
}

// A label for test listings, the input text, and the expected Dump() of the table.
struct ParseCase
{
    const char* what;
    std::string text;
    std::string dump;  // Dump() of the table, or "INVALID"
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.what;
}

// BuildsTheTable runs once for each entry of ParseCases.
class LanguageParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(LanguageParse, BuildsTheTable)
{
    LanguageTable table(QLocale::c());
    // The section left from before shows that parsing first empties the table, whether the text
    // turns out valid or not.
    table.AddSection("left over from an earlier load");
    // The cases below show these rules. A header is an unindented line starting with "[" and
    // holding no "=", and its name runs up to the first "]", or is empty without one. Lines
    // without "=" are dropped. A line with "=" before any header makes the whole text invalid.
    // Entries are sorted ignoring case, and a repeat of a line ignoring case is dropped.
    const bool valid = ParseLanguageText(table, GetParam().text);
    // An invalid text must leave the table empty, not partly filled with the lines that came
    // before the bad one.
    if (GetParam().dump == "INVALID") {
        EXPECT_FALSE(valid);
        EXPECT_TRUE(table.isEmpty()) << Dump(table);
    } else {
        EXPECT_TRUE(valid);
        EXPECT_EQ(Dump(table), GetParam().dump);
    }
}

// clang-format off
const ParseCase ParseCases[] = {
    {"empty file", "", ""},
    {"only blank lines", "\r\n\n\r", ""},
    {"lf", "[S]\nb=2\na=1\n", "[S]{a=1|b=2}"},
    {"cr", "[S]\rb=2\ra=1", "[S]{a=1|b=2}"},
    {"cr lf", "[S]\r\nb=2\r\na=1\r\n", "[S]{a=1|b=2}"},
    {"nul ends the text", "[S]\na=1\0\nb=2"s, "[S]{a=1}"},
    {"header without ]", "[Main\nk=v", "[]{k=v}"},
    {"header with two ]", "[Main]x]\nk=v", "[Main]{k=v}"},
    {"rest of header ignored", "[Main] comment\nk=v", "[Main]{k=v}"},
    {"empty header", "[]\nk=v", "[]{k=v}"},
    {"name not trimmed", "[ Main ]\nk=v", "[ Main ]{k=v}"},
    {"indented header ignored", "[A]\n [B]\nk=v", "[A]{k=v}"},
    {"only an indented header", " [A]\nk=v", "INVALID"},
    {"[ with = is an entry", "[A]\n[B=1]\nk=v", "[A]{[B=1]|k=v}"},
    {"[ with = before any header", "[B=1]\n[A]", "INVALID"},
    {"entry before the first header", "k=v\n[A]\nx=1", "INVALID"},
    {"comment with = is an entry", "; note\n[A]\n; a=b", "[A]{; a=b}"},
    {"comment with = before any header", "; a=b\n[A]", "INVALID"},
    {"single entry without line end", "[A]\nx=1", "[A]{x=1}"},
    {"utf-8 bom before first header", "\xEF\xBB\xBF[A]\nk=v", "INVALID"},
    {"utf-8 bom, no entries", "\xEF\xBB\xBF[A]\n", ""},
    {"whitespace kept", "[A]\n k = v \n", "[A]{ k = v }"},
    {"value keeps further =", "[A]\nk=a=b==c", "[A]{k=a=b==c}"},
    {"same line in other case: first stays", "[A]\nKey=Val\nKEY=VAL\nkey=val",
     "[A]{Key=Val}"},
    {"same key, other values: both kept, sorted", "[A]\nCaption=B\nCaption=A",
     "[A]{Caption=A|Caption=B}"},
    {"sorted ignoring case", "[A]\nc=3\nB=2\na=1", "[A]{a=1|B=2|c=3}"},
    {"repeated sections", "[A]\nx=1\n[A]\ny=2", "[A]{x=1}[A]{y=2}"},
    {"section names keep case", "[A]\n[a]\nk=v", "[A]{}[a]{k=v}"},
    {"invalid utf-8 bytes", "[\xff\xfe]\n\xff=\xfe\nk=v", "[\xff\xfe]{k=v|\xff=\xfe}"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, LanguageParse, testing::ValuesIn(ParseCases),
                         [](const testing::TestParamInfo<ParseCase>& param) {
                             // The test name keeps the letters and digits of the label and turns
                             // every other byte into an underscore, since gtest parameter names
                             // allow only those. For example, "cr lf" becomes "cr_lf".
                             std::string name;
                             for (const char* c = param.param.what; *c != '\0'; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(LanguageParseLines, SameRulesAsText)
{
    LanguageTable table(QLocale::c());
    // The lines come already split. "B=2" equals "b=2" ignoring case and is dropped. " [C]" is
    // indented and so is no header, and "c" has no "=", so section B stays empty.
    EXPECT_TRUE(ParseLanguageLines(table, {"[A]", "b=2", "B=2", "a=1", "[B]", " [C]", "c"}));
    EXPECT_EQ(Dump(table), "[A]{a=1|b=2}[B]{}");

    // The first line is an entry before any header. The valid table built just before is gone as
    // well.
    EXPECT_FALSE(ParseLanguageLines(table, {"a=1", "[A]", "b=2"}));
    EXPECT_TRUE(table.isEmpty());
}

// Once a line has failed, every later feed and the final finish report false. The parser stays
// failed, and the table is left empty.
TEST(LanguageParser, StopsAtTheFirstInvalidLine)
{
    LanguageTable table(QLocale::c());
    LanguageParser parser(table);
    EXPECT_TRUE(parser.feed("; comment"));
    EXPECT_FALSE(parser.feed("a=1"));
    EXPECT_FALSE(parser.feed("[A]"));  // nothing after the invalid line is taken
    EXPECT_FALSE(parser.finish());
    EXPECT_TRUE(table.isEmpty());
}

}  // namespace
