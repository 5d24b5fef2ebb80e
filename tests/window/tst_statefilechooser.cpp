// The open dialog lists the slot files each emulator writes, under a filter of its
// own and all together, and nothing else unless the player asks for all files.
#include "tests/support/modal.h"
#include "window/statefilechooser.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// The file names a filter "Name (*.a *.b)" lets through, out of names.
QStringList passing(const QString& filter, const QStringList& names)
{
    const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    const QStringList wildcards = patterns.match(filter).captured(1).split(u' ', Qt::SkipEmptyParts);
    QStringList shown;
    for (const QString& name : names) {
        for (const QString& wildcard : wildcards) {
            if (QRegularExpression::fromWildcard(wildcard, Qt::CaseSensitive).match(name).hasMatch()) {
                shown << name;
                break;
            }
        }
    }
    return shown;
}

// The filter of an emulator's states, by the name the player reads.
QString filterTitled(const QStringList& filters, const QString& title)
{
    for (const QString& filter : filters)
        if (filter.startsWith(title + QStringLiteral(" (")))
            return filter;
    return {};
}

const QStringList EmulatorFilters{QStringLiteral("RetroArch states"), QStringLiteral("Snes9x snapshots"),
                                  QStringLiteral("Mednafen states"), QStringLiteral("Mesen 2 states"),
                                  QStringLiteral("ZSNES states")};

// A home folder of its own for the test, with the configuration folder in it.
class FakeHome
{
public:
    FakeHome()
        : m_oldHome(qgetenv("HOME"))
        , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral(".config"))));
    }
    ~FakeHome()
    {
        qputenv("HOME", m_oldHome);
        if (m_oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }
    QString path(const QString& relative) const { return QDir(m_home.path()).filePath(relative); }
    QString make(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    bool write(const QString& relative, const QDateTime& time) const
    {
        QFile file(path(relative));
        // Written out before the time is set, or the write at close would set it again.
        return file.open(QIODevice::WriteOnly) && file.write("state") == 5 && file.flush()
            && file.setFileTime(time, QFileDevice::FileModificationTime);
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};

// What the real dialog shows when it opens.
struct Shown
{
    QStringList filters;
    QString selectedFilter;
    QList<QUrl> places;
    QString folder;
};

Shown openDialog(const QString& startFolder)
{
    Shown shown;
    onNextModal([&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        QVERIFY(files);
        shown.filters = files->nameFilters();
        shown.selectedFilter = files->selectedNameFilter();
        shown.places = files->sidebarUrls();
        shown.folder = files->directory().absolutePath();
        files->reject();
    });
    DialogStateFileChooser chooser;
    if (!chooser.chooseStateFile(nullptr, startFolder).isEmpty())
        shown.folder.clear();
    return shown;
}

} // namespace

class TestStateFileChooser : public QObject
{
    Q_OBJECT

    // What Qt's dialogs remember goes here for the whole run: Qt fixes its settings
    // path at first use, so a fake home of one test would be written again after it
    // is gone, and read by the next test.
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_settings.path());
    }

    void filtersName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("filters"); // which list it, besides all save states and all files
        const QStringList retroArch{QStringLiteral("RetroArch states")};
        const QStringList snes9x{QStringLiteral("Snes9x snapshots")};
        const QStringList mednafen{QStringLiteral("Mednafen states")};
        const QStringList mesen{QStringLiteral("Mesen 2 states")};
        const QStringList zsnes{QStringLiteral("ZSNES states")};
        QTest::newRow("RetroArch slot 0") << "Quorvane I (USA).state" << retroArch;
        QTest::newRow("RetroArch slot 1") << "Game.state1" << retroArch;
        QTest::newRow("RetroArch slot 9") << "Game.state9" << retroArch;
        QTest::newRow("RetroArch auto save") << "Game.state.auto" << retroArch;
        QTest::newRow("Snes9x slot 0") << "Game.000" << snes9x;
        QTest::newRow("Snes9x slot 9") << "Game.009" << snes9x;
        QTest::newRow("Snes9x backup before a load") << "Game.undo" << snes9x;
        QTest::newRow("Snes9x backup before a save") << "Game.oops" << snes9x;
        QTest::newRow("Mednafen slot 0") << "party.12c4d52a59a301e59d3ebe9f84c56b2c.mc0" << mednafen;
        QTest::newRow("Mednafen slot 9") << "Game.54b14e88655d1dbe41d0182c419ef3e8.mc9" << mednafen;
        QTest::newRow("Mednafen automatic state") << "Game.54b14e88655d1dbe41d0182c419ef3e8.mca" << mednafen;
        QTest::newRow("Mednafen movie (not a state)") << "Game.54b14e88655d1dbe41d0182c419ef3e8.mcm" << QStringList{};
        QTest::newRow("Mesen 2 slot 1") << "Quorvane I (USA)_1.mss" << mesen;
        QTest::newRow("Mesen 2 automatic state") << "Game_11.mss" << mesen;
        QTest::newRow("ZSNES slot 0") << "Game.zst" << zsnes;
        QTest::newRow("ZSNES slot 7") << "Game.zs7" << zsnes;
        QTest::newRow("ZSNES slot 10") << "Game.z10" << zsnes;
        QTest::newRow("ZSNES slot 99") << "Game.z99" << zsnes;
        QTest::newRow("the game itself") << "Game.sfc" << QStringList{};
        QTest::newRow("battery save") << "Game.srm" << QStringList{};
        QTest::newRow("RetroArch thumbnail") << "Game.state.png" << QStringList{};
        QTest::newRow("RetroArch thumbnail of slot 1") << "Game.state1.png" << QStringList{};
        QTest::newRow("Snes9x slot 10 (not a slot)") << "Game.010" << QStringList{};
        QTest::newRow("a ZIP archive") << "Game.zip" << QStringList{};
        QTest::newRow("ZSNES has no slot 100") << "Game.z100" << QStringList{};
    }
    void filtersName()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, filters);
        const QStringList all = StateFileFilters();
        QVERIFY(all.constFirst().startsWith(u"Save states ("));
        QVERIFY(all.constLast().startsWith(u"All files ("));
        QCOMPARE(passing(all.constFirst(), {fileName}).isEmpty(), filters.isEmpty());
        QCOMPARE(passing(all.constLast(), {fileName}), QStringList{fileName});
        for (const QString& title : EmulatorFilters) {
            const QString filter = filterTitled(all, title);
            QVERIFY2(!filter.isEmpty(), qPrintable(title));
            QVERIFY2(passing(filter, {fileName}).isEmpty() != filters.contains(title), qPrintable(filter));
        }
    }

    // The real dialog offers these filters, all save states first, and at its side
    // the folders where the emulators keep their states, those that exist: for
    // RetroArch, that of every core whose states the editor reads.
    void dialogOffersFiltersAndFolders()
    {
        const FakeHome home;
        const QString retroArch = home.make(QStringLiteral(".config/retroarch/states"));
        const QString mercury = home.make(QStringLiteral(".config/retroarch/states/bsnes-mercury Balanced"));
        const QString snes9x = home.make(QStringLiteral(".config/retroarch/states/Snes9x"));
        home.make(QStringLiteral(".config/retroarch/states/mGBA")); // another console's core
        const QString mednafen = home.make(QStringLiteral(".mednafen/mcs"));
        const QString mesen = home.make(QStringLiteral(".config/Mesen2/SaveStates"));
        const QString elsewhere = home.make(QStringLiteral("games"));

        const Shown shown = openDialog(elsewhere);
        QCOMPARE(shown.filters, StateFileFilters());
        QCOMPARE(shown.selectedFilter, StateFileFilters().constFirst());
        QCOMPARE(shown.folder, elsewhere);
        QCOMPARE(shown.places, (QList<QUrl>{QUrl::fromLocalFile(home.path(QString())), QUrl::fromLocalFile(retroArch),
                                            QUrl::fromLocalFile(snes9x), QUrl::fromLocalFile(mercury),
                                            QUrl::fromLocalFile(mednafen), QUrl::fromLocalFile(mesen)}));
    }

    // Without a folder of its own to start in, the dialog starts where the newest
    // state is.
    void dialogStartsAtTheNewestState()
    {
        const FakeHome home;
        const QString retroArch = home.make(QStringLiteral(".config/retroarch/states/bsnes-mercury Accuracy"));
        const QString mesen = home.make(QStringLiteral(".config/Mesen2/SaveStates"));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(home.write(QStringLiteral(".config/retroarch/states/bsnes-mercury Accuracy/Game.state"), now.addDays(-1)));
        QVERIFY(home.write(QStringLiteral(".config/Mesen2/SaveStates/Game_1.mss"), now.addDays(-2)));
        QVERIFY(home.write(QStringLiteral(".config/Mesen2/SaveStates/notes.txt"), now)); // not a state
        QCOMPARE(openDialog(QString()).folder, retroArch);
        QVERIFY(home.write(QStringLiteral(".config/Mesen2/SaveStates/Game_2.mss"), now));
        QCOMPARE(openDialog(QString()).folder, mesen);
    }
};

QTEST_MAIN(TestStateFileChooser)
#include "tst_statefilechooser.moc"
