/*
 * Stores sections of "name=value" lines kept sorted by a case-insensitive locale collator. Lines
 * arrive one at a time through AddEntry or in bulk through addEntries; both keep the earliest of
 * lines that compare equal. FindSection gives an index for later lookups, which scan a section for
 * the first entry whose name compares equal to the key.
 */
#include "lang/LanguageTable.h"

#include "platform/core/Utf8Text.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

LanguageEntry MakeEntry(std::string line)
{
    // With no "=" the whole line is the name and the value is empty.
    const std::size_t nameLength = std::min(line.find('='), line.size());
    QString name = platform::FromUtf8(std::string_view(line).substr(0, nameLength));
    return LanguageEntry{std::move(line), nameLength, std::move(name)};
}

}  // namespace

std::string_view LanguageEntry::name() const
{
    return std::string_view(line).substr(0, nameLength);
}

std::string_view LanguageEntry::value() const
{
    // Skips the "=" itself: "Title=Open" gives "Open".
    return nameLength < line.size() ? std::string_view(line).substr(nameLength + 1) : std::string_view();
}

LanguageTable::LanguageTable()
    : LanguageTable(QLocale())
{}

LanguageTable::LanguageTable(const QLocale& locale)
    : m_collator(locale)
{
    // Comparisons follow the locale's collation but ignore case, so "Title" and "title" match.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void LanguageTable::clear()
{
    m_sections.clear();
}

int LanguageTable::AddSection(const std::string& name)
{
    if (m_sections.size() >= static_cast<std::size_t>(INT_MAX))
        return -1;
    m_sections.push_back(LanguageSection{name, {}});
    return static_cast<int>(m_sections.size() - 1);
}

bool LanguageTable::AddEntry(int index, const std::string& line)
{
    if (section(index) == nullptr)
        return false;
    auto& entries = m_sections[static_cast<std::size_t>(index)].entries;
    const QString text = platform::FromUtf8(line);
    // Whole lines are compared, name and value: "Key=a" and "key=A" are duplicates, while "Key=a"
    // and "Key=b" are both kept.
    const auto place =
        std::lower_bound(entries.begin(), entries.end(), text, [this](const LanguageEntry& entry, const QString& t) {
            return compare(platform::FromUtf8(entry.line), t) < 0;
        });
    if (place != entries.end() && compare(platform::FromUtf8(place->line), text) == 0)
        return false;
    entries.insert(place, MakeEntry(line));
    return true;
}

void LanguageTable::addEntries(int index, std::vector<std::string> lines)
{
    if (section(index) == nullptr || lines.empty())
        return;
    auto& entries = m_sections[static_cast<std::size_t>(index)].entries;

    // The lines already stored come first, then the new ones in order: a stable sort keeps the
    // earliest of equal lines first, and that is the one kept, as AddEntry would.
    struct Candidate
    {
        QString text;
        std::string line;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(entries.size() + lines.size());
    for (auto& entry : entries)
        candidates.push_back({platform::FromUtf8(entry.line), std::move(entry.line)});
    for (auto& line : lines)
        candidates.push_back({platform::FromUtf8(line), std::move(line)});
    lines = {};
    std::stable_sort(candidates.begin(), candidates.end(),
                     [this](const Candidate& a, const Candidate& b) { return compare(a.text, b.text) < 0; });

    entries.clear();
    const Candidate* kept = nullptr;
    // kept points into candidates, which no longer move after sorting; its text stays valid after
    // the line is moved out.
    for (auto& candidate : candidates) {
        if (kept != nullptr && compare(kept->text, candidate.text) == 0)
            continue;
        entries.push_back(MakeEntry(std::move(candidate.line)));
        kept = &candidate;
    }
}

int LanguageTable::FindSection(const std::string& name) const
{
    // Exact, case-sensitive match; with repeated names the first section wins.
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (m_sections[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

bool LanguageTable::TryTranslate(std::string& text, int index, const std::string& key) const
{
    const std::string_view value = findValue(index, key);
    // An empty value counts as missing, so "Key=" is untranslated.
    if (value.empty())
        return false;
    text.assign(value);
    return true;
}

std::string LanguageTable::TranslateKey(int index, const std::string& key) const
{
    const std::string_view value = findValue(index, key);
    return std::string(value.empty() ? UntranslatedText : value);
}

int LanguageTable::compare(QStringView a, QStringView b) const
{
    return m_collator.compare(a, b);
}

const LanguageSection* LanguageTable::section(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_sections.size())
        return nullptr;
    return &m_sections[static_cast<std::size_t>(index)];
}

std::string_view LanguageTable::findValue(int index, const std::string& key) const
{
    const LanguageSection* found = section(index);
    if (found == nullptr)
        return {};
    const QString wanted = platform::FromUtf8(key);
    for (const auto& entry : found->entries) {
        // The first match in sorted order wins, so with "Key=a" and "Key=b" a lookup returns "a".
        if (compare(entry.decodedName, wanted) == 0)
            return entry.value();
    }
    return {};
}
