/*
 * Maps languages to Windows primary language ids through a fixed table, to report the system's
 * interface language. On Windows the id comes straight from the system's default UI language.
 * Elsewhere the first of the system locale's UI language names is parsed back into a Qt language
 * and looked up in the table. Only the system's default, C and POSIX reach the table through the C
 * locale.
 */
#include "platform/core/SystemLanguage.h"

#include <QStringList>
#include <QtGlobal>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <utility>

namespace {

// Qt languages and their Windows primary language ids (LANG_* of winnt.h).
// clang-format off
constexpr std::pair<QLocale::Language, int> PrimaryIds[] = {
    {QLocale::C, 0x09},         {QLocale::Arabic, 0x01},      {QLocale::Bulgarian, 0x02},
    {QLocale::Catalan, 0x03},   {QLocale::Chinese, 0x04},     {QLocale::Czech, 0x05},
    {QLocale::Danish, 0x06},    {QLocale::German, 0x07},      {QLocale::Greek, 0x08},
    {QLocale::English, 0x09},   {QLocale::Spanish, 0x0a},     {QLocale::Finnish, 0x0b},
    {QLocale::French, 0x0c},    {QLocale::Hebrew, 0x0d},      {QLocale::Hungarian, 0x0e},
    {QLocale::Icelandic, 0x0f}, {QLocale::Italian, 0x10},     {QLocale::Japanese, 0x11},
    {QLocale::Korean, 0x12},    {QLocale::Dutch, 0x13},       {QLocale::NorwegianBokmal, 0x14},
    {QLocale::NorwegianNynorsk, 0x14}, {QLocale::Polish, 0x15}, {QLocale::Portuguese, 0x16},
    {QLocale::Romansh, 0x17},   {QLocale::Romanian, 0x18},    {QLocale::Russian, 0x19},
    {QLocale::Croatian, 0x1a},  {QLocale::Serbian, 0x1a},     {QLocale::Bosnian, 0x1a},
    {QLocale::Slovak, 0x1b},    {QLocale::Albanian, 0x1c},    {QLocale::Swedish, 0x1d},
    {QLocale::Thai, 0x1e},      {QLocale::Turkish, 0x1f},     {QLocale::Urdu, 0x20},
    {QLocale::Indonesian, 0x21}, {QLocale::Ukrainian, 0x22},  {QLocale::Belarusian, 0x23},
    {QLocale::Slovenian, 0x24}, {QLocale::Estonian, 0x25},    {QLocale::Latvian, 0x26},
    {QLocale::Lithuanian, 0x27}, {QLocale::Persian, 0x29},    {QLocale::Vietnamese, 0x2a},
    {QLocale::Armenian, 0x2b},  {QLocale::Azerbaijani, 0x2c}, {QLocale::Basque, 0x2d},
    {QLocale::Macedonian, 0x2f}, {QLocale::Afrikaans, 0x36},  {QLocale::Georgian, 0x37},
    {QLocale::Hindi, 0x39},     {QLocale::Irish, 0x3c},       {QLocale::Malay, 0x3e},
    {QLocale::Kazakh, 0x3f},    {QLocale::Swahili, 0x41},     {QLocale::Uzbek, 0x43},
    {QLocale::Bangla, 0x45},    {QLocale::Tamil, 0x49},       {QLocale::Mongolian, 0x50},
    {QLocale::Galician, 0x56},
};
// clang-format on

}  // namespace

// Linear search in which the first matching entry wins; several Qt languages share one id, such as
// Croatian, Serbian and Bosnian at 0x1a.
int PrimaryLanguageId(QLocale::Language language)
{
    for (const auto& [qtLanguage, id] : PrimaryIds) {
        if (qtLanguage == language)
            return id;
    }
    // A language the table lacks, AnyLanguage among them, gives 0.
    return 0;
}

int PrimaryLanguageIdOfLocaleName(const QString& name)
{
    // QLocale falls back to the C locale for a name it does not know: that is no language.
    const QLocale locale(name);
    // Example: "xx_YY" parses to C and yields 0, while "C" and "POSIX" go on to the table's C
    // entry, 0x09.
    if (locale.language() == QLocale::C && name != u"C" && name != u"POSIX")
        return 0;
    return PrimaryLanguageId(locale.language());
}

#ifdef Q_OS_WIN

int GetSystemLanguageId()
{
    // Masking keeps the low 8 bits and drops the sublanguage bits above them: 0x0419 gives 0x19.
    return GetSystemDefaultUILanguage() & 0xff;
}

#else

int GetSystemLanguageId()
{
    const QLocale system = QLocale::system();
    const QStringList languages = system.uiLanguages();
    // uiLanguages lists the preferred language first; with an empty list, the locale's own
    // language is used.
    return languages.isEmpty() ? PrimaryLanguageId(system.language())
                               : PrimaryLanguageIdOfLocaleName(languages.first());
}

#endif
