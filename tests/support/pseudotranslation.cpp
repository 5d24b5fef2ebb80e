#include "tests/support/pseudotranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace PseudoTranslation {

namespace {

QTranslator& translator()
{
    static QTranslator pseudo;
    return pseudo;
}

// Qt's own words (a standard button, --help's headings) in its own contexts,
// QPlatformTheme, QCommandLineParser and the like: marked too, as Qt's
// translations put them in the player's language.
class QtWords : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArrayView name(context);
        if (!source || name.size() < 2 || name[0] != 'Q' || !QChar::isUpper(name[1]))
            return {};
        return marked(QString::fromUtf8(source));
    }
};

QtWords& qtWords()
{
    static QtWords words;
    return words;
}

} // namespace

bool install()
{
    if (translator().isEmpty()
        && !translator().load(QStringLiteral("quorvane-editor_pseudo"), QStringLiteral(PSEUDO_TRANSLATION_FOLDER)))
        return false;
    // The last installed is asked first: the program's texts, then Qt's.
    return QCoreApplication::installTranslator(&qtWords()) && QCoreApplication::installTranslator(&translator());
}

void remove()
{
    QCoreApplication::removeTranslator(&translator());
    QCoreApplication::removeTranslator(&qtWords());
}

QString wordsLeftUntranslated(const QString& text, const QStringList& names)
{
    QString rest = text;
    for (const QString& name : names)
        rest.remove(name);
    QString letters;
    for (const QChar c : rest)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            letters += c;
    return letters;
}

} // namespace PseudoTranslation
