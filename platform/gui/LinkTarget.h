#pragma once
// What a link label asks the shell to open: its Url, with the prefix of its protocol put in
// front unless the Url already starts with exactly that prefix.
#include <string>
#include <string_view>

enum class TProtocol {
    ptNONE,
    ptMAIL,
    ptWWW,
    ptFTP,
    ptFILE,
};

// "", "mailto:", "http://", "ftp://" or "file:".
std::string_view ProtocolPrefix(TProtocol protocol);

// The prefix is left out only when the Url begins with it, compared case-sensitively.
std::string LinkTarget(TProtocol protocol, std::string_view url);
