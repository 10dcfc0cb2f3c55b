/*
 * Reads and writes the remembered language path under one fixed registry value name.
 */
#include "lang/LanguagePath.h"

#include "platform/core/FileCheck.h"
#include "platform/core/UserRegistry.h"

namespace {

constexpr const char* ValueName = "Language";

}  // namespace

bool ReadLanguagePath(const std::string& keyPath, std::string& path)
{
    // A stored path counts only if the file still exists.
    return ReadUserString(keyPath, ValueName, path) && platform::IsExistingFile(path);
}

bool WriteLanguagePath(const std::string& keyPath, const std::string& path)
{
    return WriteUserString(keyPath, ValueName, path);
}
