#pragma once

#include <QString>
#include <QStringList>

// The pseudo-translation that the build makes from the texts lupdate finds in the
// sources (see tests/CMakeLists.txt): every translation is its source between two
// marks, its Latin letters written in their full-width forms ("&Save" becomes
// "⟦&Ｓａｖｅ⟧"), but %1 and %n as they are. Installed, it shows which texts a
// player would read in their language and which would stay English: an English
// piece put into a translated sentence keeps its plain letters.
namespace PseudoTranslation {

inline constexpr char16_t Open = u'\u27E6';  // ⟦
inline constexpr char16_t Close = u'\u27E7'; // ⟧

// source's pseudo-translation.
inline QString marked(const QString& source)
{
    QString text = QChar(Open);
    for (qsizetype i = 0; i < source.size(); ++i) {
        const char16_t c = source[i].unicode();
        const bool argument = i > 0 && source[i - 1] == u'%';
        const bool latin = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        text += QChar(latin && !argument ? char16_t(c + 0xFEE0) : c);
    }
    return text + QChar(Close);
}

// Installs the pseudo-translation over any other translation, with one that marks
// Qt's own words the same way; false when the build did not make it.
bool install();
void remove();

// The plain Latin letters of text, once the given names (file names, emulators'
// names, words that are no language's) are taken out: empty when each word of text
// went through a translation, whatever sentence of another it was put into.
QString wordsLeftUntranslated(const QString& text, const QStringList& names = {});

} // namespace PseudoTranslation
