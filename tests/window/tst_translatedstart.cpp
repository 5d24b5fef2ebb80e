// The editor started in the desktop's language: a child process started with
// LANG or LANGUAGE set loads the translations as main() does, from the system
// locale, and shows its File menu and a refusal; the program's --help speaks the
// same language, Qt's own words included.
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"
#include "window/frmeditor.h"
#include "window/translations.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The test binary starts itself again with this one argument to play the translated editor; main()
// compares it exactly, so any other arguments run the tests instead.
constexpr char ChildArgument[] = "--start-translated";

// In the child: what the player sees, on one line of JSON.
int showTranslatedStart(int argc, char* argv[])
{
    // The child has its own application, so QLocale::system() below is read from the environment
    // the parent chose for it and not from the parent's.
    QApplication application(argc, argv);
    useEmptyTestSettings();
    // The language returned is what the parent checks, so a locale without a translation must come
    // back as English.
    const QLocale::Language language =
        Translations::install(QLocale::system(), QStringLiteral(TRANSLATIONS_FOLDER)); // as main() does
    frmEditor window;
    window.show();
    // The folder and its file go when the function returns, after the JSON is written.
    QTemporaryDir folder;
    const QString notAState = folder.filePath(u"notes.zs1"_s);
    // A failed write gives exit code 1, which the parent's exit-code check reports.
    if (!writeFile(notAState, "Notes for the second dungeon\n"))
        return 1;
    // The catcher exists before loadFile, so the refusal the load raises is caught and its text
    // kept.
    MessageBoxCatcher refusal;
    window.loadFile(notAState);
    // These keys are the ones window() reads back.
    const QJsonObject seen{
        {u"language"_s, QLocale::languageToCode(language)},
        {u"file menu"_s, window.findChild<QMenu*>(u"mnuFile"_s)->title()},
        {u"refusal"_s, refusal.text()},
    };
    // Compact JSON on stdout, with nothing else printed there, lets the parent parse the whole
    // output as one document.
    std::fputs(QJsonDocument(seen).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// The environment of a desktop in some language: the variables given, none other
// that chooses one.
QProcessEnvironment desktop(const QStringList& variables)
{
    // The parent's own locale variables are removed, so only those of the row choose the language;
    // offscreen lets the window show without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromUtf8(name));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    // Each entry is split at its first '=', so "LANGUAGE=pt_BR:pt:es" gives the name LANGUAGE and
    // the value pt_BR:pt:es.
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    return environment;
}

} // namespace

class TestTranslatedStart : public QObject
{
    Q_OBJECT

private slots:
    void window_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fileMenu");
        QTest::addColumn<QString>("refusalStart"); // the refusal's words before the file's name
        QTest::newRow("German") << QStringList{u"LANG=de_DE.UTF-8"_s} << u"de"_s << u"&Datei"_s << u"„"_s;
        QTest::newRow("Japanese") << QStringList{u"LANG=ja_JP.UTF-8"_s} << u"ja"_s << u"ファイル(&F)"_s << u"「"_s;
        QTest::newRow("French, by LANGUAGE") << QStringList{u"LANG=C.UTF-8"_s, u"LANGUAGE=fr"_s} << u"fr"_s
                                             << u"&Fichier"_s << u"Impossible d'ouvrir «\u00a0"_s;
        // Neither pt_BR nor pt has a translation, so the search goes on along LANGUAGE to es,
        // ahead of LANG.
        QTest::newRow("the first language there is a translation for")
            << QStringList{u"LANG=pt_BR.UTF-8"_s, u"LANGUAGE=pt_BR:pt:es"_s} << u"es"_s << u"&Archivo"_s
            << u"No se puede abrir «"_s;
        // LANGUAGE names en_GB first, so English wins although LANG and the second entry are
        // German.
        QTest::newRow("English before German") << QStringList{u"LANG=de_DE.UTF-8"_s, u"LANGUAGE=en_GB:de"_s}
                                               << u"en"_s << u"&File"_s << u"Cannot open \""_s;
        QTest::newRow("a language without translation") << QStringList{u"LANG=it_IT.UTF-8"_s} << u"en"_s
                                                        << u"&File"_s << u"Cannot open \""_s;
    }
    void window()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QFETCH(QString, fileMenu);
        QFETCH(QString, refusalStart);
        QProcess child;
        child.setProcessEnvironment(desktop(environment));
        child.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(ChildArgument)});
        // Thirty seconds are allowed for the child to start, build the window and print.
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QJsonObject seen = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
        QCOMPARE(seen.value(u"language"_s).toString(), language);
        QCOMPARE(seen.value(u"file menu"_s).toString(), fileMenu);
        const QString refusal = seen.value(u"refusal"_s).toString();
        // The refusal names either the bare file or its full path, which begins with '/', so both
        // openings are accepted.
        QVERIFY2(refusal.startsWith(refusalStart + u"notes.zs1"_s) || refusal.startsWith(refusalStart + u'/'),
                 qPrintable(refusal));
    }

    // The program's own --help, before any window: the description in the
    // player's language, and Qt's headings in it too.
    void help_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("usage");
        QTest::newRow("German") << u"de_DE.UTF-8"_s << u"bearbeitet die Gruppe in einem Speicherstand"_s
                                << u"Aufruf: "_s;
        QTest::newRow("Japanese") << u"ja_JP.UTF-8"_s << u"のセーブステートのパーティーを編集します"_s
                                  << u"使い方: "_s;
        QTest::newRow("English") << u"C.UTF-8"_s << u"edits the party in a save state"_s << u"Usage: "_s;
    }
    void help()
    {
        QFETCH(QString, lang);
        QFETCH(QString, description);
        QFETCH(QString, usage);
        QProcess program;
        QProcessEnvironment environment = desktop({u"LANG="_s + lang});
        // With no platform forced, the program prints its help the way a player would start it.
        environment.remove(u"QT_QPA_PLATFORM"_s); // --help needs no display
        program.setProcessEnvironment(environment);
        // This runs the editor's real program, not this test binary, so its own main() installs
        // the translations.
        program.start(QStringLiteral(EDITOR_PROGRAM), {u"--help"_s});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // The help must open with Qt's usage heading in the language LANG sets, as well as carry
        // the program's translated description.
        QVERIFY2(help.startsWith(usage), qPrintable(help));
        QVERIFY2(help.contains(description), qPrintable(help));
    }
};

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], ChildArgument) == 0)
        return showTranslatedStart(argc, argv);
    // Without the child argument the binary runs every test slot in this process.
    QApplication application(argc, argv);
    TestTranslatedStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translatedstart.moc"
