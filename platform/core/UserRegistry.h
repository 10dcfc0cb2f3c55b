#pragma once
// One string value per key in the user's own settings: the per-user registry.
//
// On Windows the key path (for example "Software\VeloraLab\FaceVelora") is a key under
// HKEY_CURRENT_USER and the value a REG_SZ value of that key.
//
// Elsewhere the same key path and value live in the per-user settings file Qt uses for the
// organisation "VeloraLab" and the application "FaceVelora": an INI file named
// "FaceVelora.conf" in the folder "VeloraLab" of Qt's per-user IniFormat settings folder
// (~/.config/VeloraLab/FaceVelora.conf on Linux). Each "\" of the key path separates one
// settings group, so "Software\VeloraLab\FaceVelora" + "Language" is the settings key
// "Software/VeloraLab/FaceVelora/Language", written by Qt as the line
// "VeloraLab\FaceVelora\Language=..." under "[Software]". A key exists when the file holds
// any value or group under its path. Key and value names are case-sensitive there.
// Tests move the file with QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir).
//
// All strings are UTF-8, as everywhere in the program; the registry's own UTF-16 is converted
// at this boundary.

#include <string>

// The settings file used outside Windows (empty on Windows, where the registry is used).
std::string UserSettingsFile();

// Opens the key without creating it and reads the string value valueName into value; a missing
// value reads as empty. False, with value empty, when the key does not exist or cannot be
// opened, the value has another type, or reading fails. Never creates or writes anything.
bool ReadUserString(const std::string& keyPath, const std::string& valueName, std::string& value);

// Opens the key, creating it when missing, and stores value as the string value valueName.
// False when the key cannot be opened or created or the value cannot be written.
bool WriteUserString(const std::string& keyPath, const std::string& valueName, const std::string& value);
