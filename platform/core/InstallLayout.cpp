/*
 * Locates the data folder and the helper programs from the executable's folder, preferring what
 * sits beside the executable and otherwise following the install layout. Resolve makes each result
 * absolute and cleaned, so ".." steps are collapsed and separators are '/'.
 */
#include "platform/core/InstallLayout.h"

#include "platform/core/FileCheck.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QString Resolve(const QString& folder, const QString& relative)
{
    return QDir::cleanPath(QDir(folder).absoluteFilePath(relative));
}

bool HasDataFolders(const QString& folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(QStringLiteral("pic"))).isDir()
        && QFileInfo(dir.filePath(QStringLiteral("lng"))).isDir();
}

}  // namespace

const InstallLayout& BuiltInstallLayout()
{
    // The two macros give the relative paths; the static is built on the first call and shared
    // afterwards.
    static const InstallLayout layout{QStringLiteral(ROVO_DATA_FROM_BIN), QStringLiteral(ROVO_HELPERS_FROM_BIN)};
    return layout;
}

QString FindDataFolder(const QString& executableFolder, const InstallLayout& layout)
{
    const QString beside = Resolve(executableFolder, QStringLiteral("."));
    // Both pic/ and lng/ must be beside the executable; either alone falls through to the layout.
    // Example: /opt/x/bin with "../share/rovo-velora" gives /opt/x/share/rovo-velora/.
    QString folder = HasDataFolders(beside) ? beside : Resolve(beside, layout.dataFolder);
    // cleanPath drops a trailing '/' except for the root "/", so the check avoids doubling it
    // there.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString FindHelperProgram(const QString& executableFolder, const QString& fileName, const InstallLayout& layout)
{
    const QString beside = Resolve(executableFolder, fileName);
    if (IsExistingFile(beside))
        return beside;
    return Resolve(Resolve(executableFolder, layout.helperFolder), fileName);
}

}  // namespace platform
