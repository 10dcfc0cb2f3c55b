#pragma once
// Loading a language file from disk into a LanguageTable.

#include "lang/LanguageTable.h"

#include <cstddef>
#include <string>

// Language files are a few kilobytes; a larger file than this is refused as unreadable. At this
// size a file of the shortest distinct entry lines still loads in well under a second and a few
// hundred megabytes at most.
inline constexpr std::size_t MaxLanguageFileBytes = 4u * 1024u * 1024u;

enum class LanguageLoad
{
    Skipped,     // the file-name part is "English": nothing read, the table unchanged
    Loaded,      // the file was read and the table rebuilt from it
    Invalid,     // the file was read but has an entry line before its first header: table empty
    Unreadable,  // missing, a folder, no access, too large or a read error: the table unchanged
};

// True when the file-name part of path (the text after its last "\", "/" or ":") is exactly
// "English" (case-sensitive, no extension): such a path is never read.
bool IsSkippedLanguagePath(const std::string& path);

// Reads the whole file as bytes and rebuilds table from it (see LanguageParser.h).
LanguageLoad LoadLanguageFileInto(LanguageTable& table, const std::string& path,
                                  std::size_t maxBytes = MaxLanguageFileBytes);
