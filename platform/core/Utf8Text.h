#pragma once
// The program's own texts are UTF-8 in std::string; Qt's are QString. These are the one
// conversion each way, so no caller spells out sizes or casts.

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// Invalid UTF-8 sequences become U+FFFD, as QString::fromUtf8 does.
QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);

}  // namespace platform
