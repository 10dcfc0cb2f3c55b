#pragma once
// The texts of one language file: its sections in file order, each holding its entry lines.
//
// All strings are UTF-8, as everywhere in the program. Section names are
// matched byte for byte. Entry lines are ordered, and entry names matched, ignoring case under
// the collation of a locale (the user's default locale unless another is given); both use the
// one comparison Compare(), so an entry that de-duplication kept out is never found instead of
// the one kept. Bytes that do not decode compare as U+FFFD.
//
// Entry line "name=value": the name is the text before the first "=", the value everything after
// it, further "=" included. Nothing is trimmed: whitespace belongs to the name or the value.

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the lookups give for a key that is missing or has an empty value.
inline constexpr std::string_view UntranslatedText = "UNTRANSLATED";

struct LanguageEntry
{
    std::string line;        // the whole file line, verbatim
    std::size_t nameLength;  // bytes before the first "=" (the whole line when it has none)
    QString decodedName;     // the name decoded once, for comparisons with keys

    std::string_view name() const;
    std::string_view value() const;
};

struct LanguageSection
{
    std::string name;                    // the header's name, verbatim (may be empty)
    std::vector<LanguageEntry> entries;  // ascending ignoring case; no two compare equal
};

class LanguageTable
{
public:
    LanguageTable();  // collation of the user's default locale
    explicit LanguageTable(const QLocale& locale);

    const std::vector<LanguageSection>& sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.empty(); }

    void clear();

    // Appends an empty section (names may repeat) and answers its index.
    int AddSection(const std::string& name);

    // Inserts line into the section at its place in the order. A line equal, ignoring case, to
    // one already there is not added: the first one stays. False when not added or when section
    // is not an index of the table.
    bool AddEntry(int section, const std::string& line);

    // The same as AddEntry for each line in order, in O(n log n): for whole files.
    void addEntries(int section, std::vector<std::string> lines);

    // Index of the first section named exactly name, or -1.
    int FindSection(const std::string& name) const;

    // The first entry of the section, in stored order, whose name equals key ignoring case gives
    // the value. A missing key, an empty value and a section index that is not in the table
    // (-1 included) all count as missing.
    // TryTranslate sets text to the value and answers true, or leaves text and answers false.
    bool TryTranslate(std::string& text, int section, const std::string& key) const;
    // TranslateKey answers the value, or "UNTRANSLATED" when missing.
    std::string TranslateKey(int section, const std::string& key) const;

    // The comparison of entry lines and names: negative, zero (equal ignoring case) or positive.
    int compare(QStringView a, QStringView b) const;

private:
    const LanguageSection* section(int index) const;
    std::string_view findValue(int section, const std::string& key) const;

    QCollator m_collator;
    std::vector<LanguageSection> m_sections;
};
