// Choosing the program's font families for the player's language.
#include "window/applicationfont.h"

namespace {

// Debian's fonts-noto-cjk, in the variant whose glyphs each language expects.
QString familyWithLettersOf(QLocale::Language language)
{
    switch (language) {
    case QLocale::Japanese: return QStringLiteral("Noto Sans CJK JP");
    case QLocale::Chinese: return QStringLiteral("Noto Sans CJK SC");
    case QLocale::Korean: return QStringLiteral("Noto Sans CJK KR");
    default: return {};
    }
}

} // namespace

QFont applicationFont(const QString& layoutFamily, qreal pointSize, QLocale::Language language)
{
    QFont font(layoutFamily);
    font.setPointSizeF(pointSize);
    if (const QString letters = familyWithLettersOf(language); !letters.isEmpty())
        font.setFamilies({layoutFamily, letters});
    return font;
}
