// Qt's own texts (dialog buttons and labels) in the interface's language.

#include "platform/core/ToolkitTranslation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

TEST(ToolkitTranslation, FollowsTheLanguageAndGoesBackToEnglish)
{
    int argc = 1;
    char name[] = "platform_core_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);

    EXPECT_TRUE(UseToolkitTranslation(QLocale::Russian, ""));
    EXPECT_EQ(cancelText(), QStringLiteral("Отмена"));
    EXPECT_TRUE(UseToolkitTranslation(QLocale::German, ""));  // replaces, not adds
    EXPECT_EQ(cancelText(), QStringLiteral("Abbrechen"));
    for (QLocale::Language none : {QLocale::English, QLocale::AnyLanguage, QLocale::C}) {
        EXPECT_FALSE(UseToolkitTranslation(none, ""));
        EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    }
    // A language Qt has no catalogue for leaves the English texts.
    EXPECT_TRUE(UseToolkitTranslation(QLocale::Russian, ""));
    EXPECT_FALSE(UseToolkitTranslation(QLocale::Zulu, ""));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

} // namespace
