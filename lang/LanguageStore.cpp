#include "lang/LanguageStore.h"

#include "lang/LanguageFile.h"
#include "lang/LanguageParser.h"

#include <utility>

namespace {

LanguageTable& table()
{
    static LanguageTable instance;
    return instance;
}

std::function<void()>& invalidFileHandler()
{
    static std::function<void()> handler;
    return handler;
}

void reportInvalidFile()
{
    // A copy, so a handler that replaces itself does not destroy the function being run.
    const std::function<void()> handler = invalidFileHandler();
    if (handler)
        handler();
}

} // namespace

const LanguageTable& GetLanguageTable()
{
    return table();
}

bool LoadLanguageFile(const std::string& path)
{
    switch (LoadLanguageFileInto(table(), path)) {
    case LanguageLoad::Unreadable:
        return false;
    case LanguageLoad::Invalid:
        reportInvalidFile();
        return true;
    case LanguageLoad::Skipped:
    case LanguageLoad::Loaded:
        break;
    }
    return true;
}

LanguageLoad LoadLanguageFileChecked(const std::string& path)
{
    LanguageTable fresh;
    const LanguageLoad result = LoadLanguageFileInto(fresh, path);
    if (result == LanguageLoad::Loaded)
        table() = std::move(fresh);
    return result;
}

int FindSection(const std::string& name)
{
    return table().FindSection(name);
}

bool TryTranslate(std::string& text, int section, const std::string& key)
{
    return table().TryTranslate(text, section, key);
}

std::string TranslateKey(int section, const std::string& key)
{
    return table().TranslateKey(section, key);
}

void ClearLanguageTable()
{
    table().Clear();
}

void SetInvalidLanguageFileHandler(std::function<void()> handler)
{
    invalidFileHandler() = std::move(handler);
}

int AddSection(const std::string& name)
{
    return table().AddSection(name);
}

bool AddEntry(int section, const std::string& line)
{
    return table().AddEntry(section, line);
}

bool ParseLanguageLines(const std::vector<std::string>& lines)
{
    if (ParseLanguageLines(table(), lines))
        return true;
    reportInvalidFile();
    return false;
}
