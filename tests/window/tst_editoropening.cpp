// The ways of opening a state besides File > Load: the command line, a drop onto
// the window and File > Open Recent, and where the open dialog starts.
#include "forms/statefile.h"
#include "openstate/recentfiles.h"
#include "party/memberfields.h"
#include "tests/support/editorfacts.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"
#include "window/commandline.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QWindow>

using namespace SaveStates;
using namespace Qt::StringLiterals;

namespace {

// Tests the routes into a state other than File > Load, against both the editor window and the
// built program. readCommandLine turns arguments into a cleaned absolute path or a RetroArch port,
// and loadFile opens that path. The tests also cover a drag onto the window, the Open Recent menu
// kept by RecentFiles, and the folder handed to the file chooser. Most tests build an
// EditorFixture and drive its window, temporary folder and chooser, with MessageBoxCatcher and
// QuestionAnswerer answering dialogs in place of the user. The program tests launch the executable
// through runProgram and read its exit code and output. Caption is the bare title, which a loaded
// file's name and " - " prefix.
const QString& Caption = WindowCaption;

// What the editor saw of a folder before its open dialog starts.
enum class History { NeverLoaded, LoadedHere, LoadedInAnEarlierWindow, FolderGoneSince };

// Runs the real program; false when it did not end by itself.
struct Run
{
    // Stays false when the 20-second wait ran out and the process was killed; the other fields
    // then keep their defaults.
    bool finished = false;
    // Also -1 when the process crashed rather than exiting normally, so a crash never matches an
    // expected 0 or 1.
    int exitCode = -1;
    // Standard output and error, decoded with the local 8-bit encoding.
    QString output;
    QString errors;
};

// Without a display, unless withDisplay: then on Qt's offscreen one.
Run runProgram(const QStringList& arguments, bool withDisplay)
{
    QProcess program;
    // Starts from the test's own environment, then drops every variable that names a display or
    // platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With all three gone, a row with withDisplay false checks that the answer needs no display at
    // all.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromUtf8(name));
    if (withDisplay)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // EDITOR_PROGRAM must expand to a string literal, as QStringLiteral requires. The arguments
    // are passed without a program name.
    program.start(QStringLiteral(EDITOR_PROGRAM), arguments);
    Run run;
    // 20000 ms bounds a hang; on timeout the process is killed and reaped so it cannot outlive the
    // test.
    run.finished = program.waitForFinished(20000);
    if (!run.finished) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    // Read only after the process has ended, so each stream is complete.
    run.output = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

// Goes back to the folder a test started in, however it ends.
class CurrentFolder
{
public:
    // Switches the process's current folder at once; relative paths in the test then resolve
    // against it.
    explicit CurrentFolder(const QString& path) { QDir::setCurrent(path); }
    // Restores on destruction, which includes a QVERIFY returning early from the test function.
    ~CurrentFolder() { QDir::setCurrent(m_previous); }

private:
    // The member initialiser runs before the constructor body, so this captures the folder that
    // was current before the switch.
    QString m_previous = QDir::currentPath();
};

// Compares the window's editor state with a state file as loaded, member 1 on the
// page; fails the test when the file does not load.
#define QCOMPARE_STATE_OF(window, path)                                                            \
    do {                                                                                           \
        EditorState onDisk_;                                                                       \
        QVERIFY_LOADS((path), onDisk_);                                                            \
        onDisk_.CurrentMember = 1;                                                                 \
        QCOMPARE((window)->editorState(), onDisk_);                                                \
    } while (false)

} // namespace

// Lets History serve as a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(History)

class TestEditorOpening : public QObject
{
    Q_OBJECT

private slots:
    // The command line names a state file, or with --retroarch the port of the game
    // running in RetroArch, RetroArch's own 55355 when none is given.
    void commandLineNamesWhatToOpen_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "@" stands for the current folder
        QTest::addColumn<QString>("file");           // relative to it; empty for none
        QTest::addColumn<int>("port");               // -1 for no --retroarch
        // With no arguments, stateFile must be an empty QString rather than the current folder.
        QTest::newRow("none") << QStringList{} << QString() << -1;
        QTest::newRow("absolute") << QStringList{u"@/Game.zst"_s} << QStringLiteral("Game.zst") << -1;
        QTest::newRow("relative") << QStringList{u"Game.zs1"_s} << QStringLiteral("Game.zs1") << -1;
        // The expected path is cleaned, so readCommandLine must resolve the "..".
        QTest::newRow("in a folder") << QStringList{u"states/../states/Game.zs2"_s} << QStringLiteral("states/Game.zs2")
                                     << -1;
        QTest::newRow("with spaces") << QStringList{u"My Game.zs3"_s} << QStringLiteral("My Game.zs3") << -1;
        // After "--", a leading dash belongs to a file name, not an option.
        QTest::newRow("after --") << QStringList{u"--"_s, u"-odd.zst"_s} << QStringLiteral("-odd.zst") << -1;
        QTest::newRow("a file named like the option, after --")
            << QStringList{u"--"_s, u"--retroarch=7"_s} << QStringLiteral("--retroarch=7") << -1;
        // A bare number without --retroarch is a file, not a port.
        QTest::newRow("a file named like a port") << QStringList{u"55356"_s} << QStringLiteral("55356") << -1;
        QTest::newRow("--retroarch") << QStringList{u"--retroarch"_s} << QString() << 55355;
        QTest::newRow("--retroarch and a port") << QStringList{u"--retroarch"_s, u"55356"_s} << QString() << 55356;
        // The port may come before the option.
        QTest::newRow("the port first") << QStringList{u"55400"_s, u"--retroarch"_s} << QString() << 55400;
        // The "=" form is read as well. 1 is accepted here, while the program rows show that 0 is
        // refused.
        QTest::newRow("--retroarch=port") << QStringList{u"--retroarch=1"_s} << QString() << 1;
        QTest::newRow("the highest port") << QStringList{u"--retroarch"_s, u"65535"_s} << QString() << 65535;
    }
    void commandLineNamesWhatToOpen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(int, port);
        // Each row gets its own empty folder. inDir is declared after dir, so it is destroyed
        // first and the folder is left before it is removed.
        QTemporaryDir dir;
        CurrentFolder inDir(dir.path());
        // This first entry plays the program name; the "none" row shows it is never taken as a
        // file.
        QStringList commandLine{QStringLiteral("quorvane-editor")};
        for (const QString& argument : arguments)
            commandLine << QString(argument).replace(u'@', QDir::currentPath());
        // Example: file "states/Game.zs2" in the temporary folder expects that folder's absolute
        // path joined with states/Game.zs2, with no "..".
        const QString expected = file.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(file));
        const CommandLine read = readCommandLine(commandLine);
        QCOMPARE(read.stateFile, expected);
        // A negative port in the data means retroArchPort must stay unset. Otherwise the value
        // must fit quint16, as 65535 does.
        QCOMPARE(read.retroArchPort, port < 0 ? std::nullopt : std::optional<quint16>(quint16(port)));
    }

    // The file named on the command line opens in the window as File > Load would,
    // or the window says why not and stays open with nothing loaded.
    void commandLineFileOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("size"); // of a file's content
        QTest::addColumn<bool>("loads");
        // left(size) cuts the fixture's state image to that many bytes; the 7000-byte cut must be
        // refused.
        QTest::newRow("a state") << QStringLiteral("Game.zs1") << FileKind::Bytes << 270 * 1024 << true;
        QTest::newRow("missing") << QStringLiteral("Gone.zs1") << FileKind::Missing << 0 << false;
        QTest::newRow("folder") << QStringLiteral("Folder.zst") << FileKind::Folder << 0 << false;
        QTest::newRow("too short") << QStringLiteral("Short.zs2") << FileKind::Bytes << 7000 << false;
    }
    void commandLineFileOpens()
    {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QFETCH(int, size);
        QFETCH(bool, loads);
        EditorFixture f;
        CurrentFolder inDir(f.dir.path());
        QVERIFY(putAt(f.dir.filePath(name), kind, f.stateImage.left(size)));
        // The window is shown and exposed first, so the title can be read from its native window
        // handle.
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));

        // The bare name goes through readCommandLine like a real argument. file is therefore
        // absolute, resolved against the fixture folder made current above.
        const QString file = readCommandLine({QStringLiteral("quorvane-editor"), name}).stateFile;
        // Catches the error box a failed load raises, so the test does not block on it and can
        // read its text.
        MessageBoxCatcher message;
        QCOMPARE(f.window->loadFile(file), loads);

        QVERIFY(f.window->isVisible());
        QCOMPARE(message.seen(), !loads);
        // Controls that need a state become enabled only after a successful load.
        QCOMPARE(f.find<QWidget>("picOptions")->isEnabled(), loads);
        QCOMPARE(f.action("mnuFileSave")->isEnabled(), loads);
        if (loads) {
            QCOMPARE(f.window->fileName(), file);
            // The title shows the bare file name, not the full path, ahead of the caption.
            QCOMPARE(f.window->windowHandle()->title(), name + QStringLiteral(" - ") + Caption);
            QCOMPARE_STATE_OF(f.window, file);
        } else {
            // The message names the path with native separators.
            QVERIFY2(message.text().contains(QDir::toNativeSeparators(file)), qPrintable(message.text()));
            QVERIFY(f.window->fileName().isEmpty());
            QCOMPARE(f.window->windowHandle()->title(), Caption);
            QCOMPARE(f.window->editorState(), EditorState());
            // A failed load must leave the recent list empty.
            QVERIFY(RecentFiles::list().isEmpty());
        }
    }

    // The program itself answers --help and --version without a window, so
    // without a display too, and refuses what it does not understand.
    void program_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDisplay");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("output"); // each must be in the standard output
        QTest::addColumn<QString>("error");      // must be in the error output
        // The exact --version output: the program name, the version text and one newline, nothing
        // more.
        const QStringList version{QStringLiteral("quorvane-editor " PROJECT_VERSION_TEXT "\n")};
        // Fragments that must each appear somewhere in the help text, in any order.
        const QStringList help{QStringLiteral("Usage:"), QStringLiteral("[file]"), QStringLiteral("--version"),
                               QStringLiteral("--help"), QStringLiteral("--retroarch"), QStringLiteral("55355"),
                               QStringLiteral("Quorvane I")};
        QTest::newRow("--version") << QStringList{u"--version"_s} << false << 0 << version << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << false << 0 << version << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << false << 0 << help << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << false << 0 << help << QString();
        // --help still answers, with exit code 0, when a file is also named.
        QTest::newRow("--help with a file") << QStringList{u"Game.zst"_s, u"--help"_s} << false << 0 << help << QString();
        // Failure rows run with the offscreen display, so exit code 1 comes from refusing the
        // arguments rather than from lacking a display.
        QTest::newRow("unknown option") << QStringList{u"--colour"_s} << true << 1 << QStringList{} << u"colour"_s;
        QTest::newRow("two files") << QStringList{u"a.zst"_s, u"b.zst"_s} << true << 1 << QStringList{} << u"one"_s;
        // A port that is not one names what was given, and what would do.
        const auto notAPort = [](const QString& given) {
            // The message quotes the raw argument, so a leading space or an empty value stays
            // visible; --retroarch= yields "".
            return u"\"%1\" is not a port: --retroarch takes a number from 1 to 65535, or none for 55355"_s.arg(given);
        };
        // The refused values are out of range, too long, not plain decimal, padded or a file name,
        // and each gets the port message.
        for (const char* port : {"0", "65536", "99999999999", "5x", "0x10", " 80", "Game.zst"})
            QTest::addRow("--retroarch %s", port) << QStringList{u"--retroarch"_s, QString::fromLatin1(port)} << true
                                                  << 1 << QStringList{} << notAPort(QString::fromLatin1(port));
        QTest::newRow("--retroarch=") << QStringList{u"--retroarch="_s} << true << 1 << QStringList{} << notAPort({});
        // A file named before --retroarch is refused with the port message naming that file, so
        // the two cannot be combined.
        QTest::newRow("--retroarch and a state file")
            << QStringList{u"Game.zst"_s, u"--retroarch"_s} << true << 1 << QStringList{} << notAPort(u"Game.zst"_s);
        QTest::newRow("--retroarch and two ports")
            << QStringList{u"--retroarch"_s, u"55355"_s, u"55356"_s} << true << 1 << QStringList{}
            << u"--retroarch takes one port at most"_s;
    }
    void program()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDisplay);
        QFETCH(int, exitCode);
        QFETCH(QStringList, output);
        QFETCH(QString, error);
        const Run run = runProgram(arguments, withDisplay);
        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, exitCode);
        // A single entry ending in a newline is the --version form and must match the whole
        // output; any other entry need only appear in it.
        if (output.size() == 1 && output.constFirst().endsWith(u'\n'))
            QCOMPARE(run.output, output.constFirst());
        else
            for (const QString& part : output)
                QVERIFY2(run.output.contains(part), qPrintable(run.output));
        // An empty expected error is contained in any string, so the success rows accept whatever
        // stderr holds.
        QVERIFY2(run.errors.contains(error), qPrintable(run.errors));
    }

    // A drag is taken only when it brings exactly one local file, and then as a
    // copy, so the source never deletes the file.
    void drop_data()
    {
        QTest::addColumn<QStringList>("urls"); // a name without a scheme is a file in the test folder
        QTest::addColumn<bool>("withText");
        QTest::addColumn<int>("actions");
        QTest::addColumn<bool>("shift"); // held: the source proposes a move
        QTest::addColumn<bool>("accepted");
        // Actions are kept as ints in the data and turned back into Qt::DropActions at the drag.
        const int copy = Qt::CopyAction;
        const int move = Qt::MoveAction;
        const int link = Qt::LinkAction;
        const QStringList one{QStringLiteral("other.zs2")};
        QTest::newRow("one state") << one << true << copy << false << true;
        QTest::newRow("copy or move offered") << one << true << (copy | move) << false << true;
        // Shift makes the source propose a move, yet the drop is still taken, because copy is
        // among the offered actions.
        QTest::newRow("move proposed") << one << true << (copy | move) << true << true;
        QTest::newRow("copy, move or link offered") << one << true << (copy | move | link) << true << true;
        QTest::newRow("without text") << one << false << copy << false << true;
        // A drag that offers no copy is refused.
        QTest::newRow("move only") << one << true << move << false << false;
        QTest::newRow("two states") << QStringList{u"other.zs2"_s, u"game.zs1"_s} << true << copy << false << false;
        // A URL that is not a local file disqualifies the whole drag, even beside a valid file.
        QTest::newRow("a web address") << QStringList{u"https://example.org/other.zs2"_s} << true << copy << false << false;
        QTest::newRow("a file and a web address")
            << QStringList{u"other.zs2"_s, u"https://example.org/a.zs1"_s} << true << copy << false << false;
        QTest::newRow("text only") << QStringList{} << true << copy << false << false;
    }
    void drop()
    {
        QFETCH(QStringList, urls);
        QFETCH(bool, withText);
        QFETCH(int, actions);
        QFETCH(bool, shift);
        QFETCH(bool, accepted);
        EditorFixture f;
        // Made with 12, the same number later given to randomStateImage to check that the file's
        // bytes are unchanged.
        const QString other = f.makeState(QStringLiteral("other.zs2"), 12);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // A state is open first, so a refused drop can be shown to leave it and its text box as
        // they were.
        QVERIFY(f.window->loadFile(f.statePath));
        auto* box = f.find<QLineEdit>("txtStr");
        const QString shownBefore = box->text();

        QMimeData data;
        QList<QUrl> list;
        for (const QString& url : urls)
            list << (url.contains(u':') ? QUrl(url) : QUrl::fromLocalFile(f.dir.filePath(url)));
        if (!list.isEmpty())
            data.setUrls(list);
        if (withText) // as file managers offer it, for boxes that take text
            data.setText(list.isEmpty() ? other : list.constFirst().toString());

        // Dropped onto a box: the window takes it, the box does not get the text.
        const EditorFixture::Drag drag =
            f.drag(box, data, Qt::DropActions(actions), true, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(drag.accepted, accepted);
        // Runs pending events so anything the drop posted is finished before the checks.
        QCoreApplication::processEvents();
        if (accepted) {
            // Whatever was offered or proposed, the action reported back is a copy.
            QCOMPARE(drag.action, Qt::CopyAction);
            QCOMPARE(f.window->fileName(), other);
            QCOMPARE_STATE_OF(f.window, other);
            // The box shows member 1's Str field of the newly loaded state, not the dragged text.
            QCOMPARE(box->text(), FieldText(f.window->editorState(), 1, MemberField::Str));
        } else {
            QCOMPARE(f.window->fileName(), f.statePath);
            QCOMPARE(box->text(), shownBefore);
        }
        // Taken or refused, the dragged file keeps its bytes and stays in place.
        QCOMPARE(readFile(other), randomStateImage(12));
        QVERIFY(QFile::exists(other));
    }

    // A dropped file that is not a state is still accepted as a drag, then fails to load with a
    // message. The open state, its file name and the recent list stay untouched.
    void droppedFileThatDoesNotLoad()
    {
        EditorFixture f;
        const QString shortFile = f.dir.filePath(QStringLiteral("notes.txt"));
        // Content far too short to be a state.
        QVERIFY(writeFile(shortFile, "not a state"));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(f.window->loadFile(f.statePath));
        const EditorState before = f.window->editorState();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(shortFile)});
        MessageBoxCatcher message;
        // The drop targets the central widget rather than a text box.
        QVERIFY(f.drag(f.window->centralWidget(), data, Qt::CopyAction, true).accepted);
        QCoreApplication::processEvents();
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(shortFile)), qPrintable(message.text()));
        QCOMPARE(f.window->fileName(), f.statePath);
        QCOMPARE(f.window->editorState(), before);
        // Only the state loaded before is listed; the failed file was not added.
        QCOMPARE(RecentFiles::list(), QStringList{f.statePath});
    }

    // Entries get &1, &2 and so on in order. A literal & in a name is doubled so it is not read as
    // a mnemonic, which turns R&D into R&&D. Tooltips carry the full native path.
    void recentStatesMostRecentFirst()
    {
        EditorFixture f;
        auto* recent = f.find<QMenu>("mnuFileRecent");
        QVERIFY(!recent->isEnabled()); // nothing to offer yet
        const QString a = f.makeState(QStringLiteral("a.zs1"), 1);
        const QString b = f.makeState(QStringLiteral("R&D.zs2"), 2);
        const QString c = f.makeState(QStringLiteral("c.zst"), 3);
        QVERIFY(f.load(a));
        QVERIFY(f.load(b));
        QVERIFY(f.load(c));
        QVERIFY(f.load(b)); // moves up rather than showing twice
        MessageBoxCatcher message;
        QVERIFY(!f.load(f.dir.filePath(QStringLiteral("missing.zs4")))); // did not load: not listed
        QVERIFY(message.seen());

        QVERIFY(recent->isEnabled());
        QCOMPARE(f.recentItems(), (QStringList{u"&1 R&&D.zs2"_s, u"&2 c.zst"_s, u"&3 a.zs1"_s}));
        QStringList paths;
        for (QAction* item : recent->actions())
            paths << item->toolTip();
        QCOMPARE(paths, (QStringList{QDir::toNativeSeparators(b), QDir::toNativeSeparators(c),
                                     QDir::toNativeSeparators(a)}));

        // Choosing an entry loads that state and moves it to the top.
        f.recentItem(c)->trigger();
        QCOMPARE(f.window->fileName(), c);
        QCOMPARE_STATE_OF(f.window, c);
        QCOMPARE(f.recentItems(), (QStringList{u"&1 c.zst"_s, u"&2 R&&D.zs2"_s, u"&3 a.zs1"_s}));
    }

    void recentListKeepsTheLastEight()
    {
        EditorFixture f;
        QStringList expected;
        for (int i = 1; i <= 10; ++i) {
            // The number i makes each state's content distinct.
            QVERIFY(f.load(f.makeState(QStringLiteral("s%1.zs1").arg(i), quint32(i))));
            // Ten loads leave s3 to s10, newest first. Example: i = 10 is prepended last as "&1
            // s10.zs1", and i = 3 ends up as "&8 s3.zs1", since 11 - i counts from the top.
            if (i > 2)
                expected.prepend(QStringLiteral("&%1 s%2.zs1").arg(11 - i).arg(i));
        }
        QCOMPARE(f.recentItems(), expected);
    }

    void recentListOutlivesTheWindow()
    {
        EditorFixture f;
        const QString a = f.makeState(QStringLiteral("a.zs1"), 1);
        QVERIFY(f.load(a));
        QVERIFY(f.load(f.statePath));
        // Destroys the first window before the second is built.
        f.window.reset();

        // A fresh window, given its own ScriptedChooser, shows both states without loading
        // anything itself.
        frmEditor next(std::make_unique<ScriptedChooser>());
        QStringList shown;
        for (QAction* item : next.findChild<QMenu*>(QStringLiteral("mnuFileRecent"))->actions())
            shown << item->text();
        QCOMPARE(shown, (QStringList{u"&1 game.zs1"_s, u"&2 a.zs1"_s}));
    }

    // A listed state that no longer loads says why and leaves the list.
    void staleRecentStateIsRemoved()
    {
        EditorFixture f;
        const QString a = f.makeState(QStringLiteral("a.zs1"), 1);
        QVERIFY(f.load(a));
        QVERIFY(f.load(f.statePath));
        // a is now listed behind the fixture's state, and its file is gone.
        QVERIFY(QFile::remove(a));

        MessageBoxCatcher message;
        f.recentItem(a)->trigger();
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(a)), qPrintable(message.text()));
        // Only the fixture's game.zs1 remains, renumbered &1.
        QCOMPARE(f.recentItems(), QStringList{u"&1 game.zs1"_s});
        QCOMPARE(RecentFiles::list(), QStringList{f.statePath});
        QCOMPARE(f.window->fileName(), f.statePath);
        // The failed attempt leaves the open state loaded.
        QCOMPARE_STATE_OF(f.window, f.statePath);
    }

    void recentStateThatFailsStaysUnlessGone_data()
    {
        QTest::addColumn<bool>("folderBecomesFile"); // a file where the state's folder was
        QTest::addColumn<FileKind>("kind");                 // otherwise what is put in the state's place
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("listed"); // still on the list afterwards
        const QByteArray state = randomStateImage(1);
        QTest::newRow("gone") << false << FileKind::Missing << QByteArray() << false;
        // A 4000-byte prefix of a state fails to load yet stays listed.
        QTest::newRow("caught half-written") << false << FileKind::Bytes << state.left(4000) << true;
        QTest::newRow("no longer a state") << false << FileKind::Bytes << QByteArray("emulator settings") << true;
        QTest::newRow("a folder in its place") << false << FileKind::Folder << QByteArray() << true;
        // "not a folder": gone as well
        QTest::newRow("its folder is a file now") << true << FileKind::Missing << QByteArray() << false;
    }

    // Only a state that is gone leaves the list; one that fails for another reason
    // (the emulator was writing it, say) says why and stays, to be tried again.
    void recentStateThatFailsStaysUnlessGone()
    {
        QFETCH(bool, folderBecomesFile);
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, listed);
        EditorFixture f;
        // The state sits in a subfolder, so that folder can later be replaced by a plain file.
        const QString folder = f.dir.filePath(QStringLiteral("slots"));
        QVERIFY(QDir().mkpath(folder));
        const QString a = QDir(folder).filePath(QStringLiteral("a.zs1"));
        QVERIFY(writeFile(a, randomStateImage(1)));
        QVERIFY(f.load(a));
        QVERIFY(f.load(f.statePath));
        if (folderBecomesFile) {
            // With the folder replaced by a file, a's path now runs through a file, which counts
            // as gone.
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(writeFile(folder, "a file"));
        } else {
            QVERIFY(putAt(a, kind, content));
        }

        MessageBoxCatcher message;
        f.recentItem(a)->trigger();
        QVERIFY(message.seen());
        QVERIFY2(message.text().contains(QDir::toNativeSeparators(a)), qPrintable(message.text()));
        // A kept entry stays second, behind the fixture's state; it is not moved to the top, since
        // it did not load.
        const QStringList expected = listed ? QStringList{f.statePath, a} : QStringList{f.statePath};
        QCOMPARE(RecentFiles::list(), expected);
        // The menu holds as many entries as the list.
        QCOMPARE(f.recentItems().size(), expected.size());
        QCOMPARE(f.window->fileName(), f.statePath); // what was open stays open
    }

    // Edits are asked about before a recent state that turns out stale; kept on Cancel.
    void staleRecentStateAfterEdits()
    {
        EditorFixture f;
        const QString a = f.makeState(QStringLiteral("a.zs1"), 1);
        QVERIFY(f.load(a));
        QVERIFY(f.load(f.statePath));
        // An unsaved edit makes the window ask before another state replaces it.
        f.type("txtMag", QStringLiteral("12"));
        QVERIFY(QFile::remove(a));

        {
            // This answerer lives only in the block, so the second trigger meets the Discard
            // answerer instead.
            QuestionAnswerer cancel(QStringLiteral("Cancel"));
            f.recentItem(a)->trigger();
            QVERIFY(cancel.asked());
            QCOMPARE(RecentFiles::list().size(), 2); // not tried, so not removed
        }
        // Discard lets the load be tried. It fails, the stale entry leaves the list and the edit
        // remains in the window.
        QuestionAnswerer discard(QStringLiteral("&Discard"));
        MessageBoxCatcher message;
        f.recentItem(a)->trigger();
        QVERIFY(discard.asked());
        QVERIFY(message.seen());
        QCOMPARE(RecentFiles::list(), QStringList{f.statePath});
        // Member 1's Mag still holds the typed 12, since the failed load replaced nothing.
        QCOMPARE(f.window->editorState().Party(1).Mag, quint8(12)); // the party stays
        QVERIFY(f.window->hasUnsavedEdits());
    }

    void openDialogStartsInTheLastFolder_data()
    {
        QTest::addColumn<History>("history");
        QTest::addColumn<bool>("startsThere");
        QTest::newRow("nothing loaded ever") << History::NeverLoaded << false;
        QTest::newRow("loaded in this window") << History::LoadedHere << true;
        QTest::newRow("loaded in an earlier window") << History::LoadedInAnEarlierWindow << true;
        QTest::newRow("folder gone since") << History::FolderGoneSince << false;
    }
    // The chooser is asked to start in the folder of the last state loaded, if one was loaded and
    // its folder still exists. This holds even when that load happened in a window since
    // destroyed.
    void openDialogStartsInTheLastFolder()
    {
        QFETCH(History, history);
        QFETCH(bool, startsThere);
        EditorFixture f;
        // A nested folder whose name contains a space.
        const QString folder = f.dir.filePath(QStringLiteral("saves/slot states"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/Game.zs5");
        QVERIFY(writeFile(path, f.stateImage));
        switch (history) {
        case History::NeverLoaded:
            break;
        case History::LoadedHere:
            QVERIFY(f.window->loadFile(path));
            break;
        // f.chooser is pointed at the new chooser before ownership moves into the new window, so
        // the checks read the chooser that window asks.
        case History::LoadedInAnEarlierWindow: {
            QVERIFY(f.window->loadFile(path));
            auto scripted = std::make_unique<ScriptedChooser>();
            f.chooser = scripted.get();
            // Assigning destroys the first window, which had loaded the state.
            f.window = std::make_unique<frmEditor>(std::move(scripted));
            break;
        }
        case History::FolderGoneSince:
            QVERIFY(f.window->loadFile(path));
            // The remembered folder is deleted, so the dialog must not be sent there.
            QVERIFY(QDir(folder).removeRecursively());
            break;
        }

        // An empty path makes the fixture's load ask the chooser, exactly once, and the load
        // reports failure.
        QVERIFY(!f.load(QString()));
        QCOMPARE(f.chooser->asked, 1);
        // Empty when nothing was loaded or the folder is gone; otherwise exactly the folder
        // holding Game.zs5, without the file name.
        QCOMPARE(f.chooser->lastStartFolder, startsThere ? folder : QString());
    }
};

// Supplies main, creating the application object and running every slot, with each _data row in
// turn.
QTEST_MAIN(TestEditorOpening)
#include "tst_editoropening.moc"
