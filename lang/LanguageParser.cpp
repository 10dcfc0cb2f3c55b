/*
 * Drives LanguageParser line by line over a table: the constructor empties it, feed sorts lines
 * into per-section buffers, and finish hands each buffer to the table at once.
 */
#include "lang/LanguageParser.h"

#include <utility>

LanguageParser::LanguageParser(LanguageTable& table)
    : m_table(table)
{
    // Cleared at once, so the table is empty even if no line follows.
    m_table.clear();
}

bool LanguageParser::feed(std::string_view line)
{
    if (!m_valid)
        return false;
    // The "=" test comes first, so "[a=b]" is an entry, not a header.
    if (line.find('=') != std::string_view::npos) {
        if (m_current < 0) {
            m_valid = false;
            m_table.clear();
            m_pending.clear();
            return false;
        }
        m_pending[static_cast<std::size_t>(m_current)].emplace_back(line);
    } else if (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        // "[]" and "[abc" both give an empty name; a repeated name opens a second section.
        const std::string_view name = close == std::string_view::npos ? std::string_view() : line.substr(1, close - 1);
        m_current = m_table.AddSection(std::string(name));
        // Keeps one buffer per section so m_current indexes m_pending.
        m_pending.resize(m_table.sections().size());
    }
    return true;
}

bool LanguageParser::finish()
{
    if (!m_valid)
        return false;
    // One addEntries call per section sorts each buffer once.
    for (std::size_t i = 0; i < m_pending.size(); ++i)
        m_table.addEntries(static_cast<int>(i), std::move(m_pending[i]));
    m_pending.clear();
    return true;
}

bool ParseLanguageLines(LanguageTable& table, const std::vector<std::string>& lines)
{
    LanguageParser parser(table);
    for (const auto& line : lines) {
        if (!parser.feed(line))
            break;
    }
    return parser.finish();
}

bool ParseLanguageText(LanguageTable& table, std::string_view text)
{
    LanguageParser parser(table);
    ForEachLanguageLine(text, [&parser](std::string_view line) { return parser.feed(line); });
    return parser.finish();
}
