/*
 * Loads one language file: the name rule may skip it, the bytes are read with a size cap, brought
 * to UTF-8 and handed to the parser, and each outcome maps to a LanguageLoad value.
 */
#include "lang/LanguageFile.h"

#include "lang/LanguageParser.h"
#include "platform/core/FileBytes.h"

#include <string_view>
#include <utility>

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // A lead byte E0 needs a second byte from A0, shutting out overlong three-byte forms;
            // ED stops at 9F, shutting out surrogates.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // Likewise F0 needs 90 or more against overlong forms and F4 stops at 8F to stay at or
            // below U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

QString FromSystemCodePage(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

std::string LanguageTextToUtf8(std::string bytes, CodePageDecoder fromCodePage)
{
    // Pure ASCII passes this check, so it never goes through the code-page decoder.
    if (IsValidUtf8(bytes))
        return bytes;
    // QString::toStdString yields UTF-8.
    return (fromCodePage != nullptr ? fromCodePage : FromSystemCodePage)(bytes).toStdString();
}

bool IsSkippedLanguagePath(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/:");
    const std::string_view name =
        separator == std::string::npos ? std::string_view(path) : std::string_view(path).substr(separator + 1);
    // Exact and case-sensitive: "english" or "English.lng" are read normally.
    return name == "English";
}

LanguageLoad LoadLanguageFileInto(LanguageTable& table, const std::string& path, std::size_t maxBytes)
{
    if (IsSkippedLanguagePath(path))
        return LanguageLoad::Skipped;
    std::string bytes;
    if (!ReadFileBytes(path, maxBytes, bytes))
        return LanguageLoad::Unreadable;
    bytes = LanguageTextToUtf8(std::move(bytes));
    // The text is parsed in place, so an invalid file empties the table passed in.
    return ParseLanguageText(table, bytes) ? LanguageLoad::Loaded : LanguageLoad::Invalid;
}
