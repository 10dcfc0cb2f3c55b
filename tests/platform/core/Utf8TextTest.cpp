// The program's one UTF-8 conversion each way.

#include "platform/core/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

TEST(Utf8Text, RoundTripsEveryTextWhole)
{
    // Non-ASCII, a character outside the BMP, and NUL bytes inside and at the end: nothing is cut.
    for (const std::string& text : {""s, "english.lng"s, "Русский язык.lng"s, "φ = 1.618 😀"s, "a\0b\0"s}) {
        const QString converted = platform::FromUtf8(text);
        EXPECT_EQ(platform::ToUtf8(converted), text);
    }
    EXPECT_EQ(platform::FromUtf8("a\0b"s).size(), 3);
    EXPECT_EQ(platform::FromUtf8("Русский"), QStringLiteral("Русский"));
}

TEST(Utf8Text, InvalidBytesBecomeReplacementCharacters)
{
    const QString converted = platform::FromUtf8("ok\xFF\xFEok");
    EXPECT_TRUE(converted.startsWith(QStringLiteral("ok")));
    EXPECT_TRUE(converted.endsWith(QStringLiteral("ok")));
    EXPECT_TRUE(converted.contains(QChar::ReplacementCharacter));
}
