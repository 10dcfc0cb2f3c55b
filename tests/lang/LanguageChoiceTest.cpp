// Which language file is used: the folder, the default by system language, the comparison of
// paths for the check mark, and the language a file is written in.

#include "lang/LanguageChoice.h"

#include <gtest/gtest.h>

namespace {

// Each case gives an install folder with its trailing separator and a system language number. The
// expected file is the folder plus lng and a file name, joined with the separator the folder
// already uses.
TEST(LanguageChoice, TheDefaultFileFollowsTheSystemLanguage)
{
    struct Case
    {
        const char* folder;
        int systemLanguage;
        const char* file;
    };
    // Only 0x19 gives russian.lng. 0x419 has the same low bits and still gets english.lng, so the
    // number is compared whole, and every other value, zero included, falls back to English.
    const Case cases[] = {
        {"/opt/rovo/", 0x19, "/opt/rovo/lng/russian.lng"},
        {"/opt/rovo/", 0x09, "/opt/rovo/lng/english.lng"},
        {"/opt/rovo/", 0x22, "/opt/rovo/lng/english.lng"},  // Ukrainian is not Russian
        {"/opt/rovo/", 0x00, "/opt/rovo/lng/english.lng"},
        {"C:\\Program Files\\Rovo\\", 0x19, "C:\\Program Files\\Rovo\\lng\\russian.lng"},
        {"C:\\Program Files\\Rovo\\", 0x419, "C:\\Program Files\\Rovo\\lng\\english.lng"},  // not masked here
    };
    // The streamed folder and number name the failing case in the test output.
    for (const Case& c : cases)
        EXPECT_EQ(DefaultLanguageFile(c.folder, c.systemLanguage), c.file) << c.folder << " " << c.systemLanguage;
}

TEST(LanguageChoice, PathsCompareAfterLowerCasingAsciiLettersOnly)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    };
    // Only ASCII A to Z are folded. "[" and "{", and "@" and "`", are 0x20 apart like a case pair,
    // yet they stay different, and Cyrillic or Latin-1 letters in other case never match. A
    // trailing space or a shorter name makes paths differ, and two empty paths are the same.
    const Case cases[] = {
        {"/opt/rovo/lng/russian.lng", "/opt/rovo/lng/russian.lng", true},
        {"C:\\ROVO\\LNG\\RUSSIAN.LNG", "c:\\rovo\\lng\\russian.lng", true},
        {"/opt/rovo/lng/russian.lng", "/opt/rovo/lng/russian.lng ", false},
        {"/opt/rovo/lng/russian.lng", "/opt/rovo/lng/russian.ln", false},
        {"/opt/rovo/lng/русский.lng", "/opt/rovo/lng/РУССКИЙ.lng", false},  // not ASCII: not folded
        {"/opt/Ä.lng", "/opt/ä.lng", false},
        {"", "", true},
        {"[", "{", false},  // only A to Z move
        {"@", "`", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameLanguagePath(c.a, c.b), c.same) << c.a << " | " << c.b;
}

// The language comes from the file name and ignores its folder and letter case, so both full names
// and short codes such as ru or pt_BR are recognised. The names mine and noext, a dot file and an
// empty path all give QLocale::AnyLanguage.
TEST(LanguageChoice, TheLanguageOfAFileComesFromItsName)
{
    struct Case
    {
        const char* path;
        QLocale::Language language;
    };
    // clang-format off
    const Case cases[] = {
        {"/opt/rovo/lng/russian.lng", QLocale::Russian},
        {"C:\\Rovo\\lng\\Russian.lng", QLocale::Russian},
        {"/opt/rovo/lng/english.lng", QLocale::English},
        {"/opt/rovo/lng/german.lng", QLocale::German},
        {"/opt/rovo/lng/ru.lng", QLocale::Russian},
        {"/opt/rovo/lng/pt_BR.lng", QLocale::Portuguese},
        {"/opt/rovo/lng/.hidden.lng", QLocale::AnyLanguage},
        {"/opt/rovo/lng/mine.lng", QLocale::AnyLanguage},
        {"/opt/rovo/lng/noext", QLocale::AnyLanguage},
        {"", QLocale::AnyLanguage},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOfFile(c.path), c.language) << c.path;
}

}  // namespace
