#pragma once
// The remembered choice of language file: the string value "Language" in the per-user registry
// key keyPath (see platform/core/UserRegistry.h for where it lives outside Windows).

#include <string>

// The key the program keeps its choice under.
inline constexpr const char* LanguageRegistryKey = "Software\\VeloraLab\\FaceVelora";

// Reads the stored path into path without creating or writing anything. True only when the
// value names an existing file (a folder does not count); path then holds it. False when the key
// or value is missing, has another type, cannot be read, or names no existing file; path holds
// the stored text when there was one, else it is empty.
bool ReadLanguagePath(const std::string& keyPath, std::string& path);

// Stores path, creating the key when missing. False when it cannot be written.
bool WriteLanguagePath(const std::string& keyPath, const std::string& path);
