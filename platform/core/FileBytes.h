#pragma once
// Reads a whole file as raw bytes, without any conversion.

#include <cstddef>
#include <string>

// Reads the file at path (UTF-8, as every text of the program) into bytes. Other writers are
// kept out while it is read where the system allows it (Windows share modes).
// False, with bytes left empty, when the file cannot be opened or read (missing, a folder, no
// access) or holds more than maxBytes bytes: a file that large is treated as unreadable, so a
// huge or endless file (a device, a pipe) cannot exhaust memory.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes);
