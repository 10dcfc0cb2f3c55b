/*
 * Reads and writes one UTF-8 string value per key path. On Windows this goes through the registry
 * under HKEY_CURRENT_USER; elsewhere it goes through a QSettings INI file whose groups mirror the
 * backslash-separated path. Reads check first and never create a key or a file; writes create what
 * is missing and flush at once. On both sides a missing value in an existing key reads as empty,
 * and a value that is not a string makes the read fail.
 */
#include "platform/core/UserRegistry.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include "platform/core/FileCheck.h"
#include "platform/core/Utf8Text.h"

#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#endif
#include <QString>

#ifdef Q_OS_WIN

namespace {

// The registry's names and texts are UTF-16; the program's are UTF-8.
std::wstring Wide(const std::string& text)
{
    return platform::FromUtf8(text).toStdWString();
}

}  // namespace

std::string UserSettingsFile()
{
    // The empty string means that no settings file is used.
    return {};
}

bool ReadUserString(const std::string& keyPath, const std::string& valueName, std::string& value)
{
    value.clear();
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Wide(keyPath).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    const std::wstring name = Wide(valueName);
    bool ok = false;
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer, this first query only learns the value's type and its size in bytes.
    LONG rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
    if (rc == ERROR_FILE_NOT_FOUND) {
        ok = true;  // a missing value reads as empty
    } else if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // One extra character leaves room for a terminator the stored data may lack: a size of 10
        // bytes gives 6 wide characters.
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = size;
        rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
        // The second read must still fit within the size learned by the first; otherwise value
        // stays empty and the call fails.
        if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) && got <= size) {
            data.resize(got / sizeof(wchar_t));
            // The stored text may or may not carry its terminating NULs.
            const auto end = data.find(L'\0');
            if (end != std::wstring::npos)
                data.resize(end);
            // toStdString yields UTF-8, the program's encoding.
            value = QString::fromStdWString(data).toStdString();
            ok = true;
        }
    }
    // Reached on every path after a successful open, so the key is always closed.
    RegCloseKey(key);
    return ok;
}

bool WriteUserString(const std::string& keyPath, const std::string& valueName, const std::string& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, Wide(keyPath).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const std::wstring text = Wide(value);
    const LONG rc = RegSetValueExW(key, Wide(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

#else

namespace {

// The settings group of a key path: its "\"-separated components, empty ones dropped.
QString GroupOf(const std::string& keyPath)
{
    // Example: "\Software\\VeloraLab" becomes "Software/VeloraLab".
    return platform::FromUtf8(keyPath).split(u'\\', Qt::SkipEmptyParts).join(u'/');
}

QString SettingsFile()
{
    // This object only serves to learn Qt's per-user folder for the organisation; the file itself
    // is named FaceVelora.conf within that folder.
    const QSettings defaults(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VeloraLab"),
                             QStringLiteral("FaceVelora"));
    return QFileInfo(defaults.fileName()).absolutePath() + QStringLiteral("/FaceVelora.conf");
}

}  // namespace

std::string UserSettingsFile()
{
    return SettingsFile().toStdString();
}

bool ReadUserString(const std::string& keyPath, const std::string& valueName, std::string& value)
{
    value.clear();
    const QString file = SettingsFile();
    // Without the file there is no key; checking first keeps a read from creating anything.
    if (!platform::IsExistingFile(file))
        return false;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QString group = GroupOf(keyPath);
    if (!group.isEmpty()) {
        settings.beginGroup(group);
        // A group with no keys or subgroups counts as a missing key, just as a failed registry
        // open does.
        if (settings.childKeys().isEmpty() && settings.childGroups().isEmpty())
            return false;
    }
    const QString name = platform::FromUtf8(valueName);
    if (!settings.contains(name))
        return true;  // a missing value reads as empty
    const QVariant stored = settings.value(name);
    // Anything but a plain string, such as a list, fails in the same way as a registry value of
    // another type.
    if (stored.typeId() != QMetaType::QString)
        return false;
    value = stored.toString().toStdString();
    return true;
}

bool WriteUserString(const std::string& keyPath, const std::string& valueName, const std::string& value)
{
    // Unlike the read, this may create the file and its folder when they are missing.
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QString group = GroupOf(keyPath);
    if (!group.isEmpty())
        settings.beginGroup(group);
    settings.setValue(platform::FromUtf8(valueName), platform::FromUtf8(value));
    // sync writes at once, so that status reports a failed write to the caller.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#endif
