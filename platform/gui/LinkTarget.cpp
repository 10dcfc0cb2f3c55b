/*
 * Builds a link's target from a protocol prefix and a Url, adding the prefix only when the Url
 * lacks it.
 */
#include "platform/gui/LinkTarget.h"

std::string_view ProtocolPrefix(TProtocol protocol)
{
    switch (protocol) {
    case TProtocol::ptNONE: return "";
    case TProtocol::ptMAIL: return "mailto:";
    case TProtocol::ptWWW: return "http://";
    case TProtocol::ptFTP: return "ftp://";
    case TProtocol::ptFILE: return "file:";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::string LinkTarget(TProtocol protocol, std::string_view url)
{
    const std::string_view prefix = ProtocolPrefix(protocol);
    if (url.starts_with(prefix))
        return std::string(url);
    std::string target;
    target.reserve(prefix.size() + url.size());
    target.append(prefix).append(url);
    return target;
}
