// The system's user-interface language as a Windows primary language id.

#include "platform/core/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, LocaleNamesMapToPrimaryLanguageIds)
{
    struct Case
    {
        const char* name;
        int id;
    };
    const Case cases[] = {
        {"ru_RU", 0x19}, {"ru-RU", 0x19}, {"ru", 0x19},   {"ru_UA", 0x19}, {"en_US", 0x09},
        {"en-GB", 0x09}, {"en", 0x09},    {"C", 0x09},    {"POSIX", 0x09}, {"de_DE", 0x07},
        {"uk_UA", 0x22}, {"be_BY", 0x23}, {"fr_FR", 0x0c}, {"zh_CN", 0x04}, {"sr_RS", 0x1a},
        {"nb_NO", 0x14}, {"xx_YY", 0},    {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrimaryLanguageIdOfLocaleName(QString::fromLatin1(c.name)), c.id) << c.name;
}

TEST(SystemLanguage, SystemIdIsAPrimaryLanguageId)
{
    const int id = GetSystemLanguageId();
    EXPECT_GE(id, 0);
    EXPECT_LE(id, 0xff);
}

} // namespace
