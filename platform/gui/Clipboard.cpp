/*
 * Reads and writes a picture through the application's clipboard; when the clipboard offers no
 * MIME data or no image, the read yields a null QImage.
 */
#include "platform/gui/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

QImage ClipboardPicture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasImage())
        return {};
    return qvariant_cast<QImage>(data->imageData());
}

void SetClipboardPicture(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace platform
