/*
 * Installs at most one Qt base catalogue at a time. The installed translator is held in a
 * function-local static, so that the next call can remove it before loading another. Catalogues
 * are looked for first in Qt's translations path, then in the application folder.
 */
#include "platform/core/ToolkitTranslation.h"

#include "platform/core/Utf8Text.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& Installed()
{
    // Owns the installed translator; QCoreApplication keeps only a pointer to it, so it must stay
    // alive while installed.
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> LoadCatalogue(QLocale::Language language, const std::string& appFolder)
{
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(language);
    // appFolder needs a trailing separator, because "translations" is appended to it directly.
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        platform::FromUtf8(appFolder) + QStringLiteral("translations"),
    };
    for (const QString& folder : folders) {
        // load tries file names built from the locale, such as qtbase_ru_RU.qm, and shorter forms
        // such as qtbase_ru.qm.
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

}  // namespace

bool UseToolkitTranslation(QLocale::Language language, const std::string& appFolder)
{
    // Removing first means that a failed load or an English request leaves no catalogue of the
    // previous language active.
    if (Installed() != nullptr) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    if (language == QLocale::AnyLanguage || language == QLocale::C || language == QLocale::English)
        return false;
    std::unique_ptr<QTranslator> translator = LoadCatalogue(language, appFolder);
    if (translator == nullptr || !QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed() = std::move(translator);
    return true;
}
