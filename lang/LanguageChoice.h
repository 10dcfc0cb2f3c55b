#pragma once
// Which language file the program uses: where the files live, the default one by the system's
// language, how two paths of one file compare, and which language a file is written in.

#include <QLocale>

#include <string>

// The Windows primary language id of Russian: a system in that language starts in Russian.
inline constexpr int RussianLanguageId = 0x19;

// The folder of the language files: the program's folder (with its trailing separator) followed
// by "lng" and the same separator.
std::string LanguageFolder(const std::string& appFolder);

// The file used until the user picks one: "russian.lng" on a Russian system, "english.lng" on any
// other, in the language folder.
std::string DefaultLanguageFile(const std::string& appFolder, int systemLanguageId);

// True when both paths are equal once the ASCII letters A to Z are lower-cased (no other letter
// is folded): the menu entry of the file in use is found this way.
bool SameLanguagePath(const std::string& a, const std::string& b);

// The language a file is written in, from its name without extension: an English language name
// ("russian", "German") or a locale code ("ru", "pt_BR"). AnyLanguage when the name is neither.
QLocale::Language LanguageOfFile(const std::string& path);
