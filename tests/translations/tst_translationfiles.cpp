// The translations as lrelease builds them: complete, nothing left over, each one
// true to its source's arguments and access key, and covering every text that
// lupdate finds in the sources now (English's file: every text with a count).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString type;            // of its translation: "unfinished", "obsolete", "vanished" or none
    QStringList translations; // one per plural form
    bool numerus = false;     // a text with a count, in plural forms
};

// A .ts file's messages; numerus forms are read one by one.
QList<Message> readTsFile(const QString& path, QString& error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}, {}, xml.attributes().value(u"numerus"_s) == u"yes"});
        } else if (!messages.isEmpty() && xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (!messages.isEmpty() && xml.name() == u"comment") {
            messages.last().comment = xml.readElementText();
        } else if (!messages.isEmpty() && xml.name() == u"translation") {
            Message& message = messages.last();
            message.type = xml.attributes().value(u"type"_s).toString();
            QString text;
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters)
                    text += xml.text();
                else if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
                    message.translations << xml.readElementText();
                else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// The numbered arguments (%1 to %99) and %n of a text, each once.
QStringList arguments(const QString& text)
{
    static const QRegularExpression argument(u"%(\\d{1,2}|n)"_s);
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text))
        found.insert(match.captured());
    QStringList sorted(found.cbegin(), found.cend());
    sorted.sort();
    return sorted;
}

// Whether a text has an access key: a single & before a character.
bool hasAccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&' && !text[i + 1].isSpace())
            return true;
        ++i; // "&&" shows a "&"
    }
    return false;
}

QString key(const Message& message)
{
    return message.context + u" | "_s + message.source + u" | "_s + message.comment;
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void translation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("countsOnly"); // English: the texts with a count, nothing more
        for (const QString& file : QStringLiteral(TS_FILES).split(u','))
            QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file << false;
        const QString plurals = QStringLiteral(PLURALS_TS_FILE);
        QTest::newRow(qPrintable(QFileInfo(plurals).fileName())) << plurals << true;
    }

    // lrelease takes every text, finished, and the file holds nothing that the
    // sources no longer have.
    void translation()
    {
        QFETCH(QString, file);
        QFETCH(bool, countsOnly);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess lrelease;
        lrelease.setProcessChannelMode(QProcess::MergedChannels);
        lrelease.start(QStringLiteral(LRELEASE), {file, u"-qm"_s, out.filePath(u"check.qm"_s)});
        QVERIFY(lrelease.waitForFinished(60000));
        const QString report = QString::fromLocal8Bit(lrelease.readAll());
        QCOMPARE(lrelease.exitCode(), 0);
        QVERIFY2(report.contains(u" finished and 0 unfinished)"_s), qPrintable(report));
        QVERIFY2(!report.contains(u"untranslated"_s), qPrintable(report));

        QString error;
        const QList<Message> messages = readTsFile(file, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        for (const Message& message : messages) {
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + u": "_s + key(message)));
            for (const QString& translation : message.translations) {
                QVERIFY2(!translation.isEmpty(), qPrintable(key(message)));
                QVERIFY2(arguments(translation) == arguments(message.source),
                         qPrintable(key(message) + u" -> "_s + translation));
                QVERIFY2(hasAccessKey(translation) == hasAccessKey(message.source),
                         qPrintable(key(message) + u" -> "_s + translation));
            }
        }

        // The texts lupdate finds in the sources now, extracted afresh by the
        // build: each has its translation here, and there is none more.
        const QList<Message> extracted = readTsFile(QStringLiteral(EXTRACTED_TS), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QSet<QString> found, translated;
        for (const Message& message : extracted)
            if (message.numerus || !countsOnly)
                found.insert(key(message));
        for (const Message& message : messages)
            translated.insert(key(message));
        QStringList missing = QSet<QString>(found).subtract(translated).values();
        QStringList extra = QSet<QString>(translated).subtract(found).values();
        missing.sort();
        extra.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(u"not translated (build update_translations): "_s + missing.join(u'\n')));
        QVERIFY2(extra.isEmpty(), qPrintable(u"no longer in the sources: "_s + extra.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
