#include "lang/LanguageFile.h"

#include "lang/LanguageParser.h"
#include "platform/core/FileBytes.h"

#include <string_view>

bool IsSkippedLanguagePath(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/:");
    const std::string_view name =
        separator == std::string::npos ? std::string_view(path)
                                       : std::string_view(path).substr(separator + 1);
    return name == "English";
}

LanguageLoad LoadLanguageFileInto(LanguageTable& table, const std::string& path,
                                  std::size_t maxBytes)
{
    if (IsSkippedLanguagePath(path))
        return LanguageLoad::Skipped;
    std::string bytes;
    if (!ReadFileBytes(path, maxBytes, bytes))
        return LanguageLoad::Unreadable;
    return ParseLanguageText(table, bytes) ? LanguageLoad::Loaded : LanguageLoad::Invalid;
}
