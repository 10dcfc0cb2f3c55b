#pragma once
// Picture files dragged from the file manager: which one a drop opens.
#include <QString>

#include <optional>

class QMimeData;

// The first local file among the dropped items whose extension names a picture format the photo
// can be opened from; nothing when the drop carries none (web addresses, other files, text).
std::optional<QString> DroppedPictureFile(const QMimeData* data);
