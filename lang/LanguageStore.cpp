/*
 * Holds the single language table and routes loads and lookups to it, reporting invalid files
 * through a replaceable handler.
 */
#include "lang/LanguageStore.h"

#include "lang/LanguageFile.h"
#include "lang/LanguageParser.h"

#include <utility>

namespace {

LanguageTable& Table()
{
    // Created on first use, never before.
    static LanguageTable instance;
    return instance;
}

std::function<void()>& InvalidFileHandler()
{
    static std::function<void()> handler;
    return handler;
}

void ReportInvalidFile()
{
    // A copy, so a handler that replaces itself does not destroy the function being run.
    const std::function<void()> handler = InvalidFileHandler();
    if (handler)
        handler();
}

}  // namespace

const LanguageTable& GetLanguageTable()
{
    return Table();
}

bool LoadLanguageFile(const std::string& path)
{
    switch (LoadLanguageFileInto(Table(), path)) {
    case LanguageLoad::Unreadable: return false;
    // Invalid still counts as read: the table is empty and the handler has run.
    case LanguageLoad::Invalid: ReportInvalidFile(); return true;
    case LanguageLoad::Skipped:
    case LanguageLoad::Loaded: break;
    }
    return true;
}

LanguageLoad LoadLanguageFileChecked(const std::string& path)
{
    // Loading into a separate table lets a failed load leave the table in use untouched.
    LanguageTable fresh;
    const LanguageLoad result = LoadLanguageFileInto(fresh, path);
    if (result == LanguageLoad::Loaded)
        Table() = std::move(fresh);
    return result;
}

int FindSection(const std::string& name)
{
    return Table().FindSection(name);
}

bool TryTranslate(std::string& text, int section, const std::string& key)
{
    return Table().TryTranslate(text, section, key);
}

std::string TranslateKey(int section, const std::string& key)
{
    return Table().TranslateKey(section, key);
}

void ClearLanguageTable()
{
    Table().clear();
}

void SetInvalidLanguageFileHandler(std::function<void()> handler)
{
    InvalidFileHandler() = std::move(handler);
}

int AddSection(const std::string& name)
{
    return Table().AddSection(name);
}

bool AddEntry(int section, const std::string& line)
{
    return Table().AddEntry(section, line);
}

bool ParseLanguageLines(const std::vector<std::string>& lines)
{
    if (ParseLanguageLines(Table(), lines))
        return true;
    // The table was already emptied by the parser.
    ReportInvalidFile();
    return false;
}
