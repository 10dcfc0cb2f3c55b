// Feeds arbitrary bytes to the language file parser, then checks the table it built and looks
// keys up in every section and at indexes outside the table.

#include "lang/LanguageParser.h"
#include "lang/LanguageTable.h"

#include <QString>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Every section sorted, no two entries equal ignoring case, every entry holding its "=".
void checkTable(const LanguageTable& table)
{
    for (const auto& section : table.sections()) {
        QString previous;
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            const auto& entry = section.entries[i];
            check(entry.nameLength < entry.line.size() && entry.line[entry.nameLength] == '=');
            check(entry.name().find('=') == std::string_view::npos);
            const QString line = QString::fromUtf8(entry.line.data(), static_cast<qsizetype>(entry.line.size()));
            if (i > 0)
                check(table.compare(previous, line) < 0);
            previous = line;
        }
    }
}

void lookUp(const LanguageTable& table, int section, const std::string& key)
{
    std::string text = "default";
    const bool found = table.TryTranslate(text, section, key);
    const std::string value = table.TranslateKey(section, key);
    check(found ? (!text.empty() && text == value) : (text == "default" && value == "UNTRANSLATED"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static LanguageTable table;  // reused, as the program reuses its one table
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool valid = ParseLanguageText(table, text);
    check(valid || table.isEmpty());
    checkTable(table);

    // Every name in the file is looked up as written and in capitals, in its own section and
    // in the first one.
    const int sections = static_cast<int>(table.sections().size());
    for (int index = 0; index < sections; ++index) {
        const auto& section = table.sections()[static_cast<std::size_t>(index)];
        check(table.FindSection(section.name) >= 0 && table.FindSection(section.name) <= index);
        for (const auto& entry : section.entries) {
            const std::string name(entry.name());
            std::string upper = name;
            for (auto& c : upper)
                c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            for (const int where : {index, 0}) {
                lookUp(table, where, name);
                lookUp(table, where, upper);
            }
        }
    }
    // Indexes outside the table answer as missing keys.
    const std::string key(text.substr(0, 16));
    for (const int index : {-1, sections, sections + 1, INT_MAX, INT_MIN}) {
        std::string unchanged = "default";
        check(!table.TryTranslate(unchanged, index, key) && unchanged == "default");
        check(table.TranslateKey(index, key) == "UNTRANSLATED");
    }
    return 0;
}
