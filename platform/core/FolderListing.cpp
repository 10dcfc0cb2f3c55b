#include "platform/core/FolderListing.h"

#include <QDir>
#include <QDirIterator>
#include <QString>

std::vector<std::string> ListFolderFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    // The iterator keeps the system's own order (QDir would sort).
    QDirIterator entries(QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())),
                         QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        names.push_back(entries.fileName().toUtf8().toStdString());
    }
    return names;
}
