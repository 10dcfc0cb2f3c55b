/*
 * Converts between UTF-8 std::string and QString, passing explicit lengths so that embedded NUL
 * bytes are kept.
 */
#include "platform/core/Utf8Text.h"

#include <QByteArray>

namespace platform {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace platform
