#pragma once
// The language of the system's user interface, as a Windows primary language id.

#include <QLocale>
#include <QString>

// The low 8 bits of the system's default user-interface language id (GetSystemDefaultUILanguage
// on Windows): the primary language, for example 0x09 for English and 0x19 for Russian.
// Elsewhere it is taken from the first of the system locale's user-interface languages.
int GetSystemLanguageId();

// The Windows primary language id of a Qt language; 0 (neutral) for a language without one.
// The C locale counts as English.
int PrimaryLanguageId(QLocale::Language language);

// The Windows primary language id of a locale name such as "ru_RU", "ru-RU", "en" or "C";
// 0 for a name Qt does not know.
int PrimaryLanguageIdOfLocaleName(const QString& name);
