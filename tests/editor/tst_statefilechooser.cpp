// The open dialog lists the slot files each emulator writes, under a filter of its
// own and all together, and nothing else unless the player asks for all files.
#include "editor/statefilechooser.h"
#include "tests/support/modal.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The file names a filter "Name (*.a *.b)" lets through, out of names.
QStringList passing(const QString& filter, const QStringList& names)
{
    // The wildcards are the text between the first pair of parentheses: "Save states (*.state
    // *.000)" gives "*.state" and "*.000". A filter without parentheses captures nothing and lets
    // no name through.
    const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    const QStringList wildcards = patterns.match(filter).captured(1).split(u' ', Qt::SkipEmptyParts);
    QStringList shown;
    for (const QString& name : names) {
        for (const QString& wildcard : wildcards) {
            // fromWildcard anchors the pattern to the whole name, so "*.state" does not pass
            // "Game.state.png". The break adds a name once, however many wildcards match it.
            if (QRegularExpression::fromWildcard(wildcard, Qt::CaseSensitive).match(name).hasMatch()) {
                shown << name;
                break;
            }
        }
    }
    return shown;
}

// Positions in StateFileFilters(): all save states first, one filter per emulator, All files last.
// Rows hold them as ints in QList<int>.
enum Filter { SaveStates, RetroArch, Snes9x, Zsnes, AllFiles };

} // namespace

class TestStateFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void filtersName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QList<int>>("filters"); // which list it, besides All files
        QTest::newRow("RetroArch slot 0") << "Quorvane I (USA).state" << QList<int>{SaveStates, RetroArch};
        QTest::newRow("RetroArch slot 1") << "Game.state1" << QList<int>{SaveStates, RetroArch};
        QTest::newRow("RetroArch slot 9") << "Game.state9" << QList<int>{SaveStates, RetroArch};
        QTest::newRow("RetroArch auto save") << "Game.state.auto" << QList<int>{SaveStates, RetroArch};
        QTest::newRow("Snes9x slot 0") << "Game.000" << QList<int>{SaveStates, Snes9x};
        QTest::newRow("Snes9x slot 9") << "Game.009" << QList<int>{SaveStates, Snes9x};
        QTest::newRow("Snes9x backup before a load") << "Game.undo" << QList<int>{SaveStates, Snes9x};
        QTest::newRow("Snes9x backup before a save") << "Game.oops" << QList<int>{SaveStates, Snes9x};
        QTest::newRow("ZSNES slot 0") << "Game.zst" << QList<int>{SaveStates, Zsnes};
        QTest::newRow("ZSNES slot 7") << "Game.zs7" << QList<int>{SaveStates, Zsnes};
        QTest::newRow("the game itself") << "Game.sfc" << QList<int>{};
        QTest::newRow("battery save") << "Game.srm" << QList<int>{};
        // It begins like a RetroArch state, so this row shows the filters match the whole ending.
        QTest::newRow("RetroArch thumbnail") << "Game.state.png" << QList<int>{};
        // Snes9x slots stop at .009, so .010 must fall through every emulator's filter.
        QTest::newRow("Snes9x slot 10 (not a slot)") << "Game.010" << QList<int>{};
    }
    void filtersName()
    {
        QFETCH(QString, fileName);
        QFETCH(QList<int>, filters);
        const QStringList all = StateFileFilters();
        // Exactly five, so every Filter value indexes the list.
        QCOMPARE(all.size(), 5);
        QVERIFY(all[SaveStates].startsWith(u"Save states ("));
        QVERIFY(all[AllFiles].startsWith(u"All files ("));
        // A name must pass a filter exactly when that filter is All files or is listed in the row.
        // For "Game.zs7", Save states, ZSNES and All files pass it, while RetroArch and Snes9x
        // reject it. The message names the filter that disagrees.
        for (int filter = SaveStates; filter <= AllFiles; ++filter) {
            const bool expected = filter == AllFiles || filters.contains(filter);
            QVERIFY2(passing(all[filter], {fileName}).isEmpty() != expected, qPrintable(all[filter]));
        }
    }

    // The real dialog offers these filters, all save states first.
    void dialogOffersTheFilters()
    {
        // An empty temporary folder, so the dialog starts in a place holding no files.
        QTemporaryDir dir;
        QStringList offered;
        QString selected;
        // The callback reads the dialog's filters and rejects it; the chooser must then return an
        // empty string.
        onNextModal([&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            // On failure this returns from the callback only, and the checks after chooseStateFile
            // fail on the empty lists.
            QVERIFY(files);
            offered = files->nameFilters();
            selected = files->selectedNameFilter();
            files->reject();
        });
        DialogStateFileChooser chooser;
        QCOMPARE(chooser.chooseStateFile(nullptr, dir.path()), QString());
        QCOMPARE(offered, StateFileFilters());
        // The filter selected at first is the first one, all save states.
        QCOMPARE(selected, StateFileFilters().constFirst());
    }
};

QTEST_MAIN(TestStateFileChooser)
#include "tst_statefilechooser.moc"
