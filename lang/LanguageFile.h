#pragma once
// Loading a language file from disk into a LanguageTable.

#include "lang/LanguageTable.h"

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

// Language files are a few kilobytes; a larger file than this is refused as unreadable. At this
// size a file of the shortest distinct entry lines still loads in well under a second and a few
// hundred megabytes at most.
inline constexpr std::size_t MaxLanguageFileBytes = 4u * 1024u * 1024u;

enum class LanguageLoad {
    Skipped,     // the file-name part is "English": nothing read, the table unchanged
    Loaded,      // the file was read and the table rebuilt from it
    Invalid,     // the file was read but has an entry line before its first header: table empty
    Unreadable,  // missing, a folder, no access, too large or a read error: the table unchanged
};

// True when the file-name part of path (the text after its last "\", "/" or ":") is exactly
// "English" (case-sensitive, no extension): such a path is never read.
bool IsSkippedLanguagePath(const std::string& path);

// The text of a language file as the program holds it, in UTF-8: a file that is valid UTF-8 is
// taken as it is on every system; any other is an older file in a single-byte code page and is
// decoded with fromCodePage, the system's code page unless another is given. Nothing else
// changes: line ends, a byte-order mark and NUL bytes stay where they are.
using CodePageDecoder = QString (*)(std::string_view bytes);
std::string LanguageTextToUtf8(std::string bytes, CodePageDecoder fromCodePage = nullptr);

// Reads the whole file, brings it to UTF-8 (LanguageTextToUtf8) and rebuilds table from it (see
// LanguageParser.h).
LanguageLoad LoadLanguageFileInto(LanguageTable& table, const std::string& path,
                                  std::size_t maxBytes = MaxLanguageFileBytes);
