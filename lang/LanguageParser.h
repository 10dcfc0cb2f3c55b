#pragma once
// Reading the text of a language file into a LanguageTable.
//
// The text is bytes, taken as they are (no conversion, no byte-order mark handling). It is split
// into lines at CR LF, CR or LF; the last line needs no line end and a NUL byte ends the text.
// Each line, in order:
//   - holding "=" anywhere: an entry line of the current section (this test comes first);
//   - otherwise starting with "[": a header opening a new section, named by the text from the
//     second character up to the first "]" (empty without a "]"); the rest is ignored;
//   - otherwise ignored (blank lines, comments, indented headers).
// An entry line before the first header makes the file invalid: reading stops there and the
// table is left empty.

#include "lang/LanguageTable.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Calls visit(std::string_view line) for each line of text until it answers false.
template <typename Visit>
void ForEachLanguageLine(std::string_view text, Visit&& visit)
{
    text = text.substr(0, text.find('\0'));
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        if (!visit(text.substr(start, end - start)))
            return;
        start = end + 1;  // past the CR or LF (or the end of the text)
        if (start < text.size() && text[end] == '\r' && text[start] == '\n')
            ++start;  // CR LF is one line end
    }
}

// Builds a table line by line. Its constructor empties the table; Finish() stores the entries,
// sorted and de-duplicated per section as LanguageTable::AddEntry would.
class LanguageParser
{
public:
    explicit LanguageParser(LanguageTable& table);

    // Takes the next line. False once the file has been found invalid: feed no more lines.
    bool feed(std::string_view line);

    // Ends the file: true when it was valid, false when it was invalid (the table is empty).
    bool finish();

private:
    LanguageTable& m_table;
    std::vector<std::vector<std::string>> m_pending;  // entry lines of each section, file order
    int m_current = -1;
    bool m_valid = true;
};

// Rebuilds table from the lines of a file. False when the file is invalid (table left empty).
bool ParseLanguageLines(LanguageTable& table, const std::vector<std::string>& lines);

// Rebuilds table from the whole text of a file. False when it is invalid (table left empty).
bool ParseLanguageText(LanguageTable& table, std::string_view text);
