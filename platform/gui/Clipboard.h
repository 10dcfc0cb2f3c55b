#pragma once
// The system clipboard, as the program uses it: a picture in, a picture out.
#include <QImage>

namespace platform {

// The picture the clipboard offers (a bitmap, or an image in any format the platform's
// clipboard can decode), or a null image when it offers none.
QImage ClipboardPicture();

// Replaces the clipboard's contents with the picture, as a standard bitmap.
void SetClipboardPicture(const QImage& picture);

}  // namespace platform
