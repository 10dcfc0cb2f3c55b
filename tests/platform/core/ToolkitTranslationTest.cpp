// Qt's own texts (dialog buttons and labels) in the interface's language.

#include "platform/core/ToolkitTranslation.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QString CancelText()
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
    EXPECT_EQ(CancelText(), QStringLiteral("Отмена"));
    EXPECT_TRUE(UseToolkitTranslation(QLocale::German, ""));  // replaces, not adds
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    for (QLocale::Language none : {QLocale::English, QLocale::AnyLanguage, QLocale::C}) {
        EXPECT_FALSE(UseToolkitTranslation(none, ""));
        EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    }
    // A language Qt has no catalogue for leaves the English texts.
    EXPECT_TRUE(UseToolkitTranslation(QLocale::Russian, ""));
    EXPECT_FALSE(UseToolkitTranslation(QLocale::Zulu, ""));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
}

}  // namespace
