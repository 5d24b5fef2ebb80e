// Loading the program's and Qt's translations for the player's languages.
#include "window/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace Translations {

namespace {

// quorvane-editor_de.qm and so on.
const QString ProgramTranslations = QStringLiteral("quorvane-editor");

std::vector<QPointer<QTranslator>>& installedTranslators()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

QLocale::Language loadedLanguage = QLocale::English;

void removeInstalled()
{
    for (const QPointer<QTranslator>& translator : installedTranslators())
        delete translator.data(); // which also takes it out of the application
    installedTranslators().clear();
    loadedLanguage = QLocale::English;
}

// Owned by the application, so that none outlives it.
bool installLoaded(const QLocale& language, const QString& fileName, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, fileName, QStringLiteral("_"), folder)
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installedTranslators().emplace_back(translator);
    return true;
}

} // namespace

QString programFolder()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(programDir.filePath(QStringLiteral(QUORVANE_TRANSLATIONS_FROM_BINDIR)));
    if (QFileInfo(installed).isDir())
        return installed;
    return programDir.filePath(QStringLiteral("translations"));
}

QLocale::Language install(const QLocale& locale, const QString& folder)
{
    removeInstalled();
    // "de-DE", then "de"; each name also stands for its shorter forms.
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            break; // the language the texts are written in
        if (!installLoaded(language, ProgramTranslations, folder))
            continue;
        // Qt's own words in the same language, where Qt has them; not in another
        // one, so that no dialog mixes two languages but English.
        installLoaded(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        loadedLanguage = language.language();
        break;
    }
    // The sources are English, but a text with a count is written in its plural:
    // English keeps its singular forms ("1 backup") in a file of its own.
    if (loadedLanguage == QLocale::English)
        installLoaded(QLocale(QLocale::English), ProgramTranslations, folder);
    return loadedLanguage;
}

QLocale::Language language()
{
    return loadedLanguage;
}

} // namespace Translations
