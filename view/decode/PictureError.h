#pragma once
// The one failure type of the picture decoders: what() is the English UTF-8 message shown to the
// user, ready as it is (no further decoration needed).
#include <stdexcept>
#include <string>

class QString;

class PictureError : public std::runtime_error
{
public:
    explicit PictureError(const std::string& message)
        : std::runtime_error(message)
    {}
    explicit PictureError(const char* message)
        : std::runtime_error(message)
    {}
    explicit PictureError(const QString& message);
};
