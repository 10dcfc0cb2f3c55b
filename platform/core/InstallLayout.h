#pragma once
// Where the program finds its parts. In the build tree and in a Windows install everything sits
// in one folder: the executable, its helper programs and the data folders pic/, lng/ and help/.
// A Linux install spreads them out (bin/, libexec/rovo-velora/, share/rovo-velora/ under one
// prefix), so the program looks there relative to its own folder: an install under any prefix
// works without configuration.
#include <QString>

namespace platform {

// The paths of an install, relative to the executable's folder.
struct InstallLayout
{
    QString dataFolder;    // the data folders' parent, e.g. "../share/rovo-velora"
    QString helperFolder;  // the helper programs, e.g. "../libexec/rovo-velora"
};

// The layout this build installs.
const InstallLayout& BuiltInstallLayout();

// The folder that holds pic/ and lng/, absolute, with '/' separators and a trailing '/': the
// executable's folder when both are there, otherwise layout.dataFolder relative to it (whether
// or not that exists, so that a missing file is reported where the install keeps it).
QString FindDataFolder(const QString& executableFolder, const InstallLayout& layout = BuiltInstallLayout());

// The helper program fileName: beside the executable when it is there, otherwise in
// layout.helperFolder relative to it. Absolute, with '/' separators.
QString FindHelperProgram(const QString& executableFolder, const QString& fileName,
                          const InstallLayout& layout = BuiltInstallLayout());

}  // namespace platform
