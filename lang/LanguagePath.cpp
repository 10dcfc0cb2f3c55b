#include "lang/LanguagePath.h"

#include "platform/core/UserRegistry.h"

#include <QFileInfo>
#include <QString>

namespace {

constexpr const char* ValueName = "Language";

bool isExistingFile(const std::string& path)
{
    return !path.empty()
           && QFileInfo(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())))
                  .isFile();
}

} // namespace

bool ReadLanguagePath(const std::string& keyPath, std::string& path)
{
    return ReadUserString(keyPath, ValueName, path) && isExistingFile(path);
}

bool WriteLanguagePath(const std::string& keyPath, const std::string& path)
{
    return WriteUserString(keyPath, ValueName, path);
}
