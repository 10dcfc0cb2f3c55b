/*
 * Locates language files, picks the default one, compares paths and infers a file's language from
 * its name.
 */
#include "lang/LanguageChoice.h"

#include "platform/core/Utf8Text.h"

#include <QString>

#include <algorithm>

std::string LanguageFolder(const std::string& appFolder)
{
    // The separator is copied from the folder's last character, so "C:\App\" gives "C:\App\lng\";
    // an empty folder gives "lng/".
    const char separator = appFolder.empty() ? '/' : appFolder.back();
    return appFolder + "lng" + separator;
}

std::string DefaultLanguageFile(const std::string& appFolder, int systemLanguageId)
{
    return LanguageFolder(appFolder) + (systemLanguageId == RussianLanguageId ? "russian.lng" : "english.lng");
}

bool SameLanguagePath(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The four-iterator form of std::equal makes paths of different lengths unequal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

QLocale::Language LanguageOfFile(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/:");
    std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
    // Cut at the first dot: "pt_BR.lng" gives "pt_BR", "a.b.lng" gives "a".
    name = name.substr(0, name.find('.'));
    if (name.empty())
        return QLocale::AnyLanguage;
    const QString text = platform::FromUtf8(name);
    // Tries every language enumerator against its English name, ignoring case, before falling back
    // to locale codes.
    for (int value = QLocale::AnyLanguage + 1; value <= QLocale::LastLanguage; ++value) {
        const auto language = static_cast<QLocale::Language>(value);
        if (QLocale::languageToString(language).compare(text, Qt::CaseInsensitive) == 0)
            return language;
    }
    // A locale code; QLocale answers the C locale for a name it does not know.
    const QLocale locale(text);
    return locale.language() == QLocale::C ? QLocale::AnyLanguage : locale.language();
}
