#pragma once
// Whether a name leads to a file the program could open: the one test used wherever a path typed,
// stored or derived must be checked before it is used.

#include <QString>

#include <string>

namespace platform {

// True when path names an existing regular file (following links); false for an empty path, a
// folder, a device or a missing file.
bool IsExistingFile(const QString& path);
bool IsExistingFile(const std::string& utf8Path);

}  // namespace platform
