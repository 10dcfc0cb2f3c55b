#include "platform/core/UserRegistry.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QVariant>
#endif

#ifdef Q_OS_WIN

std::string UserSettingsFile()
{
    return {};
}

bool ReadUserString(const std::string& keyPath, const std::string& valueName, std::string& value)
{
    value.clear();
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key)
        != ERROR_SUCCESS)
        return false;
    bool ok = false;
    DWORD type = 0;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(key, valueName.c_str(), nullptr, &type, nullptr, &size);
    if (rc == ERROR_FILE_NOT_FOUND) {
        ok = true;  // a missing value reads as empty
    } else if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        std::string data(size, '\0');
        DWORD got = size;
        rc = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(data.data()), &got);
        if (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) && got <= size) {
            data.resize(got);
            // The stored text may or may not carry its terminating NULs.
            const auto end = data.find('\0');
            if (end != std::string::npos)
                data.resize(end);
            value = data;
            ok = true;
        }
    }
    RegCloseKey(key);
    return ok;
}

bool WriteUserString(const std::string& keyPath, const std::string& valueName,
                     const std::string& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const LONG rc = RegSetValueExA(key, valueName.c_str(), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(value.c_str()),
                                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

#else

namespace {

QString local(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

// The settings group of a key path: its "\"-separated components, empty ones dropped.
QString groupOf(const std::string& keyPath)
{
    return local(keyPath).split(u'\\', Qt::SkipEmptyParts).join(u'/');
}

QString settingsFile()
{
    const QSettings defaults(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VeloraLab"),
                             QStringLiteral("FaceVelora"));
    return QFileInfo(defaults.fileName()).absolutePath() + QStringLiteral("/FaceVelora.conf");
}

} // namespace

std::string UserSettingsFile()
{
    return settingsFile().toLocal8Bit().toStdString();
}

bool ReadUserString(const std::string& keyPath, const std::string& valueName, std::string& value)
{
    value.clear();
    const QString file = settingsFile();
    // Without the file there is no key; checking first keeps a read from creating anything.
    if (!QFileInfo(file).isFile())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QString group = groupOf(keyPath);
    if (!group.isEmpty()) {
        settings.beginGroup(group);
        if (settings.childKeys().isEmpty() && settings.childGroups().isEmpty())
            return false;
    }
    const QString name = local(valueName);
    if (!settings.contains(name))
        return true;  // a missing value reads as empty
    const QVariant stored = settings.value(name);
    if (stored.typeId() != QMetaType::QString)
        return false;
    value = stored.toString().toLocal8Bit().toStdString();
    return true;
}

bool WriteUserString(const std::string& keyPath, const std::string& valueName,
                     const std::string& value)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    const QString group = groupOf(keyPath);
    if (!group.isEmpty())
        settings.beginGroup(group);
    settings.setValue(local(valueName), local(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

#endif
