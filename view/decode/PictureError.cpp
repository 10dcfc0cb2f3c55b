/*
 * Stores the QString message as UTF-8 for what().
 */
#include "view/decode/PictureError.h"

#include <QString>

PictureError::PictureError(const QString& message)
    : std::runtime_error(message.toStdString())
{}
