#include "platform/core/FileCheck.h"

#include <QFileInfo>

namespace platform {

bool IsExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool IsExistingFile(const std::string& utf8Path)
{
    return IsExistingFile(QString::fromUtf8(utf8Path.data(), static_cast<qsizetype>(utf8Path.size())));
}

} // namespace platform
