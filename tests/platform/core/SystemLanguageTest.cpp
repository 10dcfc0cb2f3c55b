// The system's user-interface language as a Windows primary language id.

#include "platform/core/SystemLanguage.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <cstdlib>
#include <utility>

namespace {

TEST(SystemLanguage, LocaleNamesMapToPrimaryLanguageIds)
{
    struct Case
    {
        const char* name;
        int id;
    };
    // clang-format off
    const Case cases[] = {
        {"ru_RU", 0x19}, {"ru-RU", 0x19}, {"ru", 0x19},   {"ru_UA", 0x19}, {"en_US", 0x09},
        {"en-GB", 0x09}, {"en", 0x09},    {"C", 0x09},    {"POSIX", 0x09}, {"de_DE", 0x07},
        {"uk_UA", 0x22}, {"be_BY", 0x23}, {"fr_FR", 0x0c}, {"zh_CN", 0x04}, {"sr_RS", 0x1a},
        {"nb_NO", 0x14}, {"xx_YY", 0},    {"", 0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(PrimaryLanguageIdOfLocaleName(QString::fromLatin1(c.name)), c.id) << c.name;
}

TEST(SystemLanguage, SystemIdIsAPrimaryLanguageId)
{
    const int id = GetSystemLanguageId();
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 0xff);
}

#ifndef Q_OS_WIN

struct EnvironmentCase
{
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int id;
};

// Sets the environment of the case (nullptr: unset) and ends the process with the language id.
[[noreturn]] void ExitWithLanguageId(const EnvironmentCase& c)
{
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    for (const auto& [name, value] : variables) {
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    std::_Exit(GetSystemLanguageId());
}

// The user's interface language, as the environment sets it: LANGUAGE first, then LC_ALL,
// LC_MESSAGES and LANG. Each case runs in a fresh process, as Qt reads the environment once.
TEST(SystemLanguageDeathTest, FollowsTheUsersInterfaceLanguage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", 0x19},  // no generated locale needed
        {nullptr, nullptr, nullptr, "en_US.UTF-8", 0x09},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", 0x07},
        {nullptr, nullptr, nullptr, nullptr, 0x09},  // nothing set: the C locale
        {nullptr, nullptr, nullptr, "C.UTF-8", 0x09},
        {"ru", nullptr, nullptr, "en_US.UTF-8", 0x19},     // LANGUAGE comes first
        {"en:ru", nullptr, nullptr, "ru_RU.UTF-8", 0x09},  // its first entry counts
        {nullptr, nullptr, "ru_RU.UTF-8", "en_US.UTF-8", 0x19},
        {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", 0x19},
        {nullptr, nullptr, nullptr, "uk_UA.UTF-8", 0x22},
    };
    for (const EnvironmentCase& c : cases) {
        EXPECT_EXIT(ExitWithLanguageId(c), ::testing::ExitedWithCode(c.id), "")
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

#endif

}  // namespace
