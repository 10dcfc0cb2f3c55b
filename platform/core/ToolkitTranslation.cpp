#include "platform/core/ToolkitTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include <memory>

namespace {

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> loadCatalogue(QLocale::Language language, const std::string& appFolder)
{
    auto translator = std::make_unique<QTranslator>();
    const QLocale locale(language);
    const QString folders[] = {
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QString::fromUtf8(appFolder.data(), static_cast<qsizetype>(appFolder.size())) + QStringLiteral("translations"),
    };
    for (const QString& folder : folders) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

} // namespace

bool UseToolkitTranslation(QLocale::Language language, const std::string& appFolder)
{
    if (installed() != nullptr) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    if (language == QLocale::AnyLanguage || language == QLocale::C || language == QLocale::English)
        return false;
    std::unique_ptr<QTranslator> translator = loadCatalogue(language, appFolder);
    if (translator == nullptr || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed() = std::move(translator);
    return true;
}
