#include "platform/gui/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool ShellOpen(const QString& target)
{
    static const QString filePrefix = QStringLiteral("file:");
    if (target.startsWith(filePrefix) && !target.startsWith(QStringLiteral("file://")))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(target.mid(filePrefix.size())));
    return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode));
}

} // namespace platform
