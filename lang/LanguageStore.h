#pragma once
// The program's one language table and its lookups. Every function here acts on the single
// process-wide LanguageTable: empty at start, rebuilt by each load that reads a file, alive until
// the process ends. GUI thread only.
//
// Callers look a section up once with FindSection and pass its index to every later lookup;
// an index that is not in the table (-1 when the section was not found) answers as a missing key.

#include "lang/LanguageFile.h"
#include "lang/LanguageTable.h"

#include <functional>
#include <string>
#include <vector>

// The process-wide table, for reading.
const LanguageTable& GetLanguageTable();

// Loads the language file at path (see LanguageFile.h). True when the file was read, also when
// it was found invalid, or when the path was skipped by the "English" rule; false when it cannot
// be read, and then the table stays as it was. An invalid file leaves the table empty and calls
// the invalid-file handler once before returning.
bool LoadLanguageFile(const std::string& path);

// Reads the file into a table of its own first and puts it in place of the process-wide table
// only when it loaded: an invalid or unreadable file leaves the table in use as it was and calls
// no handler. The caller decides what an invalid file means.
LanguageLoad LoadLanguageFileChecked(const std::string& path);

int FindSection(const std::string& name);
bool TryTranslate(std::string& text, int section, const std::string& key);
std::string TranslateKey(int section, const std::string& key);
void ClearLanguageTable();

// What to do when a language file turns out invalid; the application shows its fatal message
// and asks to quit. Without a handler (or with an empty one) nothing is done.
void SetInvalidLanguageFileHandler(std::function<void()> handler);

// Parsing helpers on the process-wide table.
int AddSection(const std::string& name);
bool AddEntry(int section, const std::string& line);
// Rebuilds the table from a file's lines; false, the table empty and the invalid-file handler
// called, when an entry line comes before the first header.
bool ParseLanguageLines(const std::vector<std::string>& lines);
