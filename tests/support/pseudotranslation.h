#pragma once

#include <QString>
#include <QStringList>

// The pseudo-translation that the build makes from the texts lupdate finds in the
// sources (see tests/CMakeLists.txt): every translation is its source between two
// marks. Installed, it shows which texts a player would read in their language,
// and which would stay English.
namespace PseudoTranslation {

inline constexpr char16_t Open = u'\u27E6';  // ⟦
inline constexpr char16_t Close = u'\u27E7'; // ⟧

// source between the marks.
inline QString marked(const QString& source)
{
    return QChar(Open) + source + QChar(Close);
}

// Installs the pseudo-translation over any other translation, with one that marks
// Qt's own words the same way; false when the build did not make it.
bool install();
void remove();

// The letters of text that lie outside every pair of marks, once the given names
// (file names, emulators' names, words that are no language's) are taken out: empty
// when each word of text went through a translation.
QString wordsLeftUntranslated(const QString& text, const QStringList& names = {});

} // namespace PseudoTranslation
