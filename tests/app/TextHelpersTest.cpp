/*
 * Table-driven checks of two pure text helpers. SplitHint divides a hint at its first bar into a
 * short and a long text, and LinkTarget turns a link's protocol and text into the address to open.
 * Each case is passed to its helper and compared field by field, with the input printed on
 * failure.
 */
#include <gtest/gtest.h>

#include "app/HintText.h"
#include "platform/gui/LinkTarget.h"

namespace {

struct HintCase
{
    const char* hint;
    const char* shortText;
    const char* longText;
};

TEST(SplitHint, SplitsAtTheFirstBarOnly)
{
    // Around a bar the parts may be empty: a leading bar gives an empty short text and a trailing
    // bar an empty long text. Later bars stay inside the long text, as a|b|c shows.
    const HintCase cases[] = {
        {"Open|Opens an existing file", "Open", "Opens an existing file"},
        {"Show Help", "Show Help", "Show Help"},  // no bar: one text serves as both
        {"", "", ""},
        {"a|b|c", "a", "b|c"},
        {"|only long", "", "only long"},
        {"only short|", "only short", ""},
    };
    for (const HintCase& c : cases) {
        const HintParts parts = SplitHint(c.hint);
        EXPECT_EQ(parts.shortText, c.shortText) << c.hint;
        EXPECT_EQ(parts.longText, c.longText) << c.hint;
    }
}

struct LinkCase
{
    TProtocol protocol;
    const char* url;
    const char* target;
};

// The prefix is added unless the text already begins with it, compared case-sensitively and only
// at the very start. ptNONE adds nothing, and ptFILE adds file: even to an empty text.
TEST(LinkTarget, PutsThePrefixInFrontUnlessTheUrlStartsWithIt)
{
    // clang-format off
    const LinkCase cases[] = {
        {TProtocol::ptWWW, "http://example.org", "http://example.org"},
        {TProtocol::ptWWW, "example.org", "http://example.org"},
        {TProtocol::ptWWW, "HTTP://example.org", "http://HTTP://example.org"},  // case-sensitive
        {TProtocol::ptWWW, "see http://example.org", "http://see http://example.org"},  // only at the start
        {TProtocol::ptWWW, "http:/", "http://http:/"},  // shorter than the prefix
        {TProtocol::ptNONE, "anything at all", "anything at all"},
        {TProtocol::ptNONE, "", ""},
        {TProtocol::ptMAIL, "info@example.org", "mailto:info@example.org"},
        {TProtocol::ptFTP, "ftp.example.org", "ftp://ftp.example.org"},
        {TProtocol::ptFILE, "/opt/rovo/help/index.htm", "file:/opt/rovo/help/index.htm"},
        {TProtocol::ptFILE, "C:\\Rovo\\help\\index.htm", "file:C:\\Rovo\\help\\index.htm"},
        {TProtocol::ptFILE, "", "file:"},
    };
    // clang-format on
    for (const LinkCase& c : cases)
        EXPECT_EQ(LinkTarget(c.protocol, c.url), c.target) << c.url;
}

}  // namespace
