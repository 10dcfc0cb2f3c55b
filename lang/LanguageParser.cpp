#include "lang/LanguageParser.h"

#include <utility>

LanguageParser::LanguageParser(LanguageTable& table)
    : table_(table)
{
    table_.Clear();
}

bool LanguageParser::Feed(std::string_view line)
{
    if (!valid_)
        return false;
    if (line.find('=') != std::string_view::npos) {
        if (current_ < 0) {
            valid_ = false;
            table_.Clear();
            pending_.clear();
            return false;
        }
        pending_[static_cast<std::size_t>(current_)].emplace_back(line);
    } else if (!line.empty() && line.front() == '[') {
        const std::size_t close = line.find(']');
        const std::string_view name =
            close == std::string_view::npos ? std::string_view() : line.substr(1, close - 1);
        current_ = table_.AddSection(std::string(name));
        pending_.resize(table_.Sections().size());
    }
    return true;
}

bool LanguageParser::Finish()
{
    if (!valid_)
        return false;
    for (std::size_t i = 0; i < pending_.size(); ++i)
        table_.AddEntries(static_cast<int>(i), std::move(pending_[i]));
    pending_.clear();
    return true;
}

bool ParseLanguageLines(LanguageTable& table, const std::vector<std::string>& lines)
{
    LanguageParser parser(table);
    for (const auto& line : lines) {
        if (!parser.Feed(line))
            break;
    }
    return parser.Finish();
}

bool ParseLanguageText(LanguageTable& table, std::string_view text)
{
    LanguageParser parser(table);
    ForEachLanguageLine(text, [&parser](std::string_view line) { return parser.Feed(line); });
    return parser.Finish();
}
