#pragma once
// The shell's "open" of a web address or a file, in the user's default program; the program does
// not wait for it. A target written "file:" + path opens that local file or folder.
#include <QString>

namespace platform {

// True when the desktop accepted the request.
bool ShellOpen(const QString& target);

} // namespace platform
