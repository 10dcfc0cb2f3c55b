/*
 * Lists the file names of one folder in the iterator's order, converting the UTF-8 folder path for
 * Qt and each name back to UTF-8.
 */
#include "platform/core/FolderListing.h"

#include "platform/core/Utf8Text.h"

#include <QDir>
#include <QDirIterator>
#include <QString>

std::vector<std::string> ListFolderFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    // The iterator keeps the system's own order (QDir would sort).
    QDirIterator entries(platform::FromUtf8(folder), QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        // fileName() gives only the name, without the folder's path.
        names.push_back(platform::ToUtf8(entries.fileName()));
    }
    return names;
}
