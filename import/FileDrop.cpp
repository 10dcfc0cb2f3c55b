/*
 * Turns the drop's URL list into DroppedItem records, giving non-local URLs an empty path, and
 * lets importsteps::PictureToOpen choose one. Each extension is checked against FindPictureFormat.
 */
#include "import/FileDrop.h"

#include <QMimeData>
#include <QUrl>

#include <vector>

#include "import/ImportSteps.h"
#include "view/decode/PictureFormats.h"

std::optional<QString> DroppedPictureFile(const QMimeData* data)
{
    // A null payload, or one without URLs, gives nothing before any work is done.
    if (data == nullptr || !data->hasUrls())
        return std::nullopt;
    std::vector<importsteps::DroppedItem> items;
    for (const QUrl& url : data->urls())
        items.push_back({url.isLocalFile(), url.isLocalFile() ? url.toLocalFile().toStdString() : std::string()});
    const auto chosen = importsteps::PictureToOpen(items, [](const std::string& extension) {
        return FindPictureFormat(QString::fromStdString(extension)) != nullptr;
    });
    if (!chosen)
        return std::nullopt;
    return QString::fromStdString(*chosen);
}
