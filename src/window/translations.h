// The player's language for every text of the program.
#pragma once

#include <QLocale>
#include <QString>

// The player's language for every text of the program: the editor's own
// translation and Qt's (the standard buttons, the file dialog, the command line's
// errors), chosen from the desktop's languages in their order of preference.
// English is the language of the sources: for it only the singular forms of the
// texts with a count are loaded.
namespace Translations {

// The folder that holds the program's translations: the installed data folder,
// or the build tree's when the program runs from there.
QString programFolder();

// Installs the translations for the first of locale's languages that the editor
// has, or English's plural forms when English comes first or none is there;
// replaces those of an earlier call. The application object must exist, and no
// window yet. Returns the language loaded, QLocale::English for English.
QLocale::Language install(const QLocale& locale = QLocale::system(), const QString& folder = programFolder());

// The language install() loaded last (QLocale::English when none).
QLocale::Language language();

} // namespace Translations
