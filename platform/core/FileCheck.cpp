/*
 * Tells whether a path names an existing regular file; the UTF-8 overload converts the path and
 * hands it to the QString one.
 */
#include "platform/core/FileCheck.h"

#include "platform/core/Utf8Text.h"

#include <QFileInfo>

namespace platform {

bool IsExistingFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool IsExistingFile(const std::string& utf8Path)
{
    return IsExistingFile(platform::FromUtf8(utf8Path));
}

}  // namespace platform
