// Backups through the window: which writes keep one, what a backup that cannot be
// kept asks, and File > Restore Backup....
#include "backups/backups.h"
#include "openstate/editorsettings.h"
#include "tests/support/emulatorstates.h"
#include "tests/support/modal.h"
#include "tests/support/statefixture.h"
#include "tests/window/editorfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QSessionManager>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace SaveStates;

namespace {

// What changes the state file, in a scenario of the backup table.
enum class Step {
    Save,                // types a new level for member 1 and saves
    Load,                // File > Load of the same state
    EmulatorSaves,       // the emulator writes a new state, with another party
    EmulatorSavesParty,  // the emulator writes a new state, keeping the party on disk
    EmulatorSavesFirst,  // the emulator writes the very first state again
};

// A name as the game stores it: capitals are codes 193 to 218, a blank is 0.
QByteArray gameName(const QByteArray& capitals)
{
    QByteArray name(4, '\0');
    for (qsizetype i = 0; i < capitals.size(); ++i)
        name[i] = char(quint8(capitals[i]) + 128);
    return name;
}

// Writes names and levels into the party block that begins at partyAt.
void putParty(QByteArray& bytes, qsizetype partyAt, const QList<QByteArray>& names, const QList<int>& levels)
{
    for (int i = 0; i < MemberCount; ++i) {
        bytes.replace(partyAt + i * RecordSize, 4, gameName(names[i]));
        bytes[partyAt + i * RecordSize + 10] = char(levels[i]);
    }
}

// A ZSNES state with that party; the party block lies at file offset 7251.
QByteArray zsnesWithParty(quint32 seed, const QList<QByteArray>& names, const QList<int>& levels)
{
    QByteArray state = randomStateImage(seed);
    putParty(state, Layout::ZsnesPartyAt, names, levels);
    return state;
}

// A compressed RetroArch state of the bsnes-mercury core, with that party.
QByteArray retroArchWithParty(quint32 seed, const QList<QByteArray>& names, const QList<int>& levels)
{
    using namespace EmulatorStates;
    QByteArray ram = workRam(seed);
    putParty(ram, EmulatorStates::PartyInWorkRam, names, levels);
    const QByteArray core = bsnesMercuryState(ram, Profile::Balanced, 8192, seed);
    return retroArchCompressed(retroArchContainer({{"RPLY", randomBytes(seed, 61)}, {"MEM ", core}}));
}

int modeOf(const QString& path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

const QDateTime FirstMoment(QDate(2026, 12, 12), QTime(15, 4, 5));

} // namespace

// The editor window with a home folder of its own, in which its settings and its
// backups are kept, away from the user's and from every other test's.
struct BackupsFixture : EditorFixture
{
    BackupsFixture()
    {
        home = dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home);
        oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home)); // the data folder lies under it
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, home + QStringLiteral("/config"));
        // Where the data folder is in Qt's test mode: ~/.qttest/share/<application>.
        backupFolder = home + QStringLiteral("/.qttest/share/quorvane-editor/backups");
    }
    ~BackupsFixture() { qputenv("HOME", oldHome); }

    // A setting as the player writes it into the settings file.
    void set(const QString& key, const QString& value)
    {
        QSettings settings = EditorSettings::open();
        settings.setValue(key, value);
    }

    // A file where the backup folder should be: no backup can be kept, whoever runs
    // the test (root too).
    [[nodiscard]] bool blockBackupFolder() const
    {
        return QDir().mkpath(QFileInfo(backupFolder).path()) && writeFile(backupFolder, "not a folder");
    }

    // The contents of every backup on disk, in no particular order but sorted, so
    // that two lists compare as collections.
    QList<QByteArray> backupsOnDisk() const
    {
        QList<QByteArray> contents;
        for (const QString& path : backupFiles())
            contents << readFile(path);
        std::sort(contents.begin(), contents.end());
        return contents;
    }

    QStringList backupFiles() const
    {
        QStringList paths;
        QDirIterator it(backupFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = it.fileName();
            if (name != u"state-path.txt" && name != u"SHA256SUMS" && !name.startsWith(u".pending."))
                paths << path;
        }
        return paths;
    }

    // An edit that differs from every one before it, then File > Save.
    void editAndSave()
    {
        type("txtLevel", QString::number(++level));
        action("mnuFileSave")->trigger();
    }

    QString home;
    QString backupFolder;
    QByteArray oldHome;
    int level = 10;
};

Q_DECLARE_METATYPE(Step)

// Why no backup can be kept before a save.
enum class NoBackup { FolderBlocked, StateTooLarge };
Q_DECLARE_METATYPE(NoBackup)

class TestEditorBackups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program does, so that the data folder is named as it will be.
        EditorSettings::nameApplication();
    }

    void backupsKept_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("settings"); // "Key=value"
        // The contents that end up kept: 0 is the state as the test began, n the
        // n-th state the emulator wrote.
        QTest::addColumn<QList<int>>("kept");

        using S = Step;
        QTest::newRow("first save keeps the state as it was") << QList{S::Save} << QStringList() << QList{0};
        QTest::newRow("second save of the session keeps none") << QList{S::Save, S::Save} << QStringList() << QList{0};
        QTest::newRow("loads alone keep none") << QList{S::Load, S::EmulatorSaves, S::Load} << QStringList() << QList<int>();
        QTest::newRow("load of new content, then a save")
            << QList{S::Save, S::EmulatorSaves, S::Load, S::Save, S::Save} << QStringList() << QList{0, 1};
        QTest::newRow("load of what the editor wrote keeps none")
            << QList{S::Save, S::Load, S::Save} << QStringList() << QList{0};
        QTest::newRow("identical content is not stored twice")
            << QList{S::Save, S::EmulatorSavesFirst, S::Load, S::Save} << QStringList() << QList{0};
        QTest::newRow("emulator saved meanwhile, without a load")
            << QList{S::Save, S::EmulatorSavesParty, S::Save} << QStringList() << QList{0, 1};
        QTest::newRow("two kept per state: the oldest goes")
            << QList{S::Save, S::EmulatorSaves, S::Load, S::Save, S::EmulatorSaves, S::Load, S::Save}
            << QStringList{QStringLiteral("Backups/KeptPerState=2")} << QList{1, 2};
        // A state is 270 KiB: three fit into 1 MiB, four do not.
        QTest::newRow("1 MiB in all: the oldest goes")
            << QList{S::Save, S::EmulatorSaves, S::Load, S::Save, S::EmulatorSaves, S::Load, S::Save,
                     S::EmulatorSaves, S::Load, S::Save}
            << QStringList{QStringLiteral("Backups/MaxTotalMiB=1")} << QList{1, 2, 3};
        QTest::newRow("turned off") << QList{S::Save, S::EmulatorSaves, S::Load, S::Save}
                                    << QStringList{QStringLiteral("Backups/Enabled=false")} << QList<int>();
    }

    // Which writes keep a backup, with what bytes, as files on disk show.
    void backupsKept()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, settings);
        QFETCH(QList<int>, kept);
        BackupsFixture f;
        for (const QString& setting : settings)
            f.set(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QList<QByteArray> versions{f.stateImage};
        QVERIFY(f.load(f.statePath));
        for (Step step : steps) {
            switch (step) {
            case Step::Save: f.editAndSave(); break;
            case Step::Load: QVERIFY(f.load(f.statePath)); break;
            case Step::EmulatorSaves: versions << randomStateImage(quint32(100 + versions.size())); break;
            case Step::EmulatorSavesParty: {
                QByteArray next = randomStateImage(quint32(100 + versions.size()));
                const qsizetype party = Layout::ZsnesPartyAt;
                next.replace(party, PartyBlockSize, readFile(f.statePath).mid(party, PartyBlockSize));
                versions << next;
                break;
            }
            case Step::EmulatorSavesFirst: versions << f.stateImage; break;
            }
            if (step == Step::EmulatorSaves || step == Step::EmulatorSavesParty || step == Step::EmulatorSavesFirst)
                QVERIFY(writeFile(f.statePath, versions.constLast()));
            QVERIFY(!f.window->hasUnsavedEdits()); // every save went through
        }
        QList<QByteArray> expected;
        for (int version : kept)
            expected << versions.at(version);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);
        if (kept.isEmpty())
            QVERIFY(!QFileInfo::exists(f.backupFolder));
    }

    // The emulator's save that an overwrite replaces is kept first: the file as the
    // overwrite finds it, made while the question was open. Nothing is kept while
    // the question is open, since the save was refused then.
    void overwriteKeepsTheEmulatorsSaves()
    {
        BackupsFixture f;
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QByteArray emulators = randomStateImage(71);
        const QByteArray whileAsked = randomStateImage(72);
        QVERIFY(writeFile(f.statePath, emulators));
        const ModalCheck overwrite([&](QDialog* dialog) {
            QVERIFY(writeFile(f.statePath, whileAsked));
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
                if (button->text() == u"&Overwrite")
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        f.editAndSave();
        QVERIFY(overwrite.ran());
        QVERIFY(!f.window->hasUnsavedEdits());
        QList<QByteArray> expected{f.stateImage, whileAsked};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);
    }

    // Only the player may read the backups, whatever the umask says.
    void backupsArePrivate()
    {
        BackupsFixture f;
        const mode_t umaskBefore = ::umask(0);
        const auto restoreUmask = qScopeGuard([&] { ::umask(umaskBefore); });
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QStringList files = f.backupFiles();
        QCOMPARE(files.size(), 1);
        QCOMPARE(modeOf(f.backupFolder), 0700);
        QCOMPARE(modeOf(QFileInfo(files[0]).path()), 0700);
        QCOMPARE(modeOf(files[0]), 0600);
    }

    // A backup larger than all may take is kept all the same, and the player told.
    void backupAboveTheSizeLimit()
    {
        BackupsFixture f;
        f.set(QStringLiteral("Backups/MaxTotalMiB"), QStringLiteral("1"));
        const QByteArray large = randomStateImage(61, 1536 * 1024);
        QVERIFY(writeFile(f.statePath, large));
        QVERIFY(f.load(f.statePath));
        MessageBoxCatcher note;
        f.editAndSave();
        QVERIFY(note.seen());
        QVERIFY2(note.text().contains(QStringLiteral("1572864 bytes")) && note.text().contains(QStringLiteral("1 MiB")),
                 qPrintable(note.text()));
        QCOMPARE(f.backupsOnDisk(), QList<QByteArray>{large});
        QVERIFY(!f.window->hasUnsavedEdits());
        QCOMPARE(quint8(readFile(f.statePath)[MemberPosition(1) + 9]), quint8(f.level));
    }

    void backupCannotBeKept_data()
    {
        QTest::addColumn<NoBackup>("why");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("folder blocked, Cancel") << NoBackup::FolderBlocked << Answer::Cancel << false;
        QTest::newRow("folder blocked, Escape") << NoBackup::FolderBlocked << Answer::Escape << false;
        QTest::newRow("folder blocked, save without") << NoBackup::FolderBlocked << Answer::SaveWithoutBackup << true;
        QTest::newRow("over 64 MiB, Cancel") << NoBackup::StateTooLarge << Answer::Cancel << false;
        QTest::newRow("over 64 MiB, save without") << NoBackup::StateTooLarge << Answer::SaveWithoutBackup << true;
    }

    // No backup can be kept: a file where the backup folder should be stops root as
    // it stops anyone, and a backup is read back whole, so its size is bounded (only
    // a ZSNES state, read only as far as the party, opens at over 64 MiB). Save says
    // why and asks; nothing is written without the player's yes.
    void backupCannotBeKept()
    {
        QFETCH(NoBackup, why);
        QFETCH(Answer, answer);
        QFETCH(bool, written);
        constexpr qint64 TooLarge = (qint64(64) << 20) + 1;
        const qint64 levelAt = Layout::ZsnesMemberAt(1) + 10; // the first member's level
        BackupsFixture f;
        if (why == NoBackup::FolderBlocked)
            QVERIFY(f.blockBackupFolder());
        else
            QVERIFY(QFile::resize(f.statePath, TooLarge)); // sparse: costs no disk
        const qint64 size = QFileInfo(f.statePath).size();
        QVERIFY(f.load(f.statePath));
        f.type("txtLevel", QStringLiteral("200"));

        const std::unique_ptr<QuestionAnswerer> answerer = answerWith(answer);
        f.action("mnuFileSave")->trigger();
        const SeenMessageBox& question = answerer->question();
        QVERIFY(question.seen);
        QVERIFY(question.closedByAnswer);
        const QString reason = why == NoBackup::FolderBlocked
            ? QStringLiteral("\"%1\" is a file where the backup folder should be")
                  .arg(QDir::toNativeSeparators(f.backupFolder))
            : QStringLiteral("at 67108865 bytes it is larger than the 67108864 bytes");
        QVERIFY2(question.text.startsWith(QStringLiteral("Cannot keep a backup of \"%1\": %2")
                                              .arg(QDir::toNativeSeparators(f.statePath), reason))
                     && question.text.endsWith(QStringLiteral("Save game.zs1 without a backup?")),
                 qPrintable(question.text));
        QStringList buttons = question.buttons; // in the order of the platform's layout
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Save &Without Backup")}));
        QCOMPARE(question.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(question.escapeButton, QStringLiteral("Cancel"));

        QFile state(f.statePath); // a save puts a new file in the old one's place
        QVERIFY(state.open(QIODevice::ReadOnly));
        QCOMPARE(state.size(), size);
        QVERIFY(state.seek(levelAt));
        QCOMPARE(quint8(state.read(1).at(0)), written ? quint8(200) : quint8(f.stateImage[levelAt]));
        if (why == NoBackup::FolderBlocked) { // the rest of the file as it was, too
            QByteArray expected = f.stateImage;
            if (written)
                patch(expected, MemberPosition(1) + 10, bytesOf({200}));
            QCOMPARE(readFile(f.statePath), expected);
            QCOMPARE(readFile(f.backupFolder), QByteArray("not a folder"));
        } else {
            QVERIFY(f.backupFiles().isEmpty());
        }
        QCOMPARE(f.window->hasUnsavedEdits(), !written);
    }

    void refusedSaveKeepsNoBackupAndAsksNothing_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("backupFolderBlocked");
        QTest::addColumn<QString>("why");
        for (const bool blocked : {false, true}) {
            const QByteArray suffix = blocked ? ", backup folder blocked" : "";
            QTest::newRow("read-only" + suffix) << FileKind::Bytes << QByteArray() << blocked
                                                << QStringLiteral("the file is read-only");
            QTest::newRow("no longer a state" + suffix) << FileKind::Bytes << QByteArray("emulator settings") << blocked
                                                        << QStringLiteral("not a save state");
            QTest::newRow("gone" + suffix) << FileKind::Missing << QByteArray() << blocked
                                           << QStringLiteral("there is no such file any more");
        }
    }

    // A save that the state refuses is refused before anything is kept for it:
    // no backup of a write that does not happen, and no question whether to write
    // without one.
    void refusedSaveKeepsNoBackupAndAsksNothing()
    {
        QFETCH(FileKind, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, backupFolderBlocked);
        QFETCH(QString, why);
        BackupsFixture f;
        if (backupFolderBlocked) {
            QVERIFY(f.blockBackupFolder());
        }
        QVERIFY(f.load(f.statePath));
        f.type("txtLevel", QStringLiteral("200"));
        if (content.isEmpty() && kind == FileKind::Bytes)
            QVERIFY(QFile::setPermissions(f.statePath, QFileDevice::ReadOwner));
        else
            QVERIFY(putAt(f.statePath, kind, content));

        MessageBoxCatcher message;
        f.action("mnuFileSave")->trigger();
        QVERIFY(message.seen());
        QVERIFY2(message.text().startsWith(QStringLiteral("Cannot save into")) && message.text().contains(why),
                 qPrintable(message.text()));
        QVERIFY(!QApplication::activeModalWidget()); // nothing more to answer
        QCOMPARE(f.backupFiles(), QStringList());
        QVERIFY(f.window->hasUnsavedEdits());
    }

    // The session ends with nobody at the screen to ask: the save that goes ahead
    // keeps its backup like any other, and without a backup nothing is written,
    // as Cancel, the question's default, would have it.
    void sessionEndKeepsABackupFirst_data()
    {
        QTest::addColumn<bool>("backupFolderBlocked");
        QTest::newRow("a backup can be kept") << false;
        QTest::newRow("no backup can be kept") << true;
    }
    void sessionEndKeepsABackupFirst()
    {
        QFETCH(bool, backupFolderBlocked);
        QSessionManager* session = qGuiApp->findChild<QSessionManager*>();
        QVERIFY(session);
        QVERIFY(!session->allowsInteraction());
        BackupsFixture f;
        if (backupFolderBlocked) {
            QVERIFY(f.blockBackupFolder());
        }
        QVERIFY(f.load(f.statePath));
        f.type("txtLevel", QStringLiteral("201"));
        MessageBoxCatcher message; // nobody is there to read one
        emit qGuiApp->commitDataRequest(*session);
        QVERIFY(!message.seen());

        QByteArray expected = f.stateImage;
        if (!backupFolderBlocked)
            patch(expected, MemberPosition(1) + 10, bytesOf({201}));
        QCOMPARE(readFile(f.statePath), expected);
        QCOMPARE(f.window->hasUnsavedEdits(), backupFolderBlocked);
        if (!backupFolderBlocked)
            QCOMPARE(f.backupsOnDisk(), QList<QByteArray>{f.stateImage});
    }

    void restoreBringsBackTheOldBytes_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<int>("level"); // of member 3 in it
        const QList<QByteArray> names{"ALEX", "BORA", "CYD", "DEE"};
        QTest::newRow("ZSNES") << zsnesWithParty(41, names, {5, 6, 7, 8}) << 7;
        QTest::newRow("RetroArch, compressed") << retroArchWithParty(42, names, {15, 16, 17, 18}) << 17;
    }

    // Restoring puts the backup's every byte back, keeps the file as it was just
    // before, and shows the restored party on the member that was selected.
    void restoreBringsBackTheOldBytes()
    {
        QFETCH(QByteArray, original);
        QFETCH(int, level);
        BackupsFixture f;
        QVERIFY(writeFile(f.statePath, original));
        QVERIFY(!f.action("mnuFileRestoreBackup")->isEnabled());
        QVERIFY(f.load(f.statePath));
        QVERIFY(f.action("mnuFileRestoreBackup")->isEnabled());
        f.selectTab(3);
        f.type("txtLevel", QStringLiteral("99"));
        f.action("mnuFileSave")->trigger();
        const QByteArray saved = readFile(f.statePath);
        QVERIFY(saved != original);

        const ModalCheck chosen([&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            QVERIFY(list);
            QCOMPARE(list->topLevelItemCount(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(0)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(chosen.ran());

        QCOMPARE(readFile(f.statePath), original);
        QList<QByteArray> expected{original, saved};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);
        QCOMPARE(f.find<QTabWidget>("tbsOptions")->currentIndex(), 2);
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(level));
        QCOMPARE(f.find<QLineEdit>("txtName")->text(), QStringLiteral("CYD"));
        QVERIFY(!f.window->hasUnsavedEdits());

        // The restored content is the editor's own now: the next save keeps nothing more.
        f.editAndSave();
        QCOMPARE(f.backupFiles().size(), 2);
    }

    // Keeping the file as it was before a restore may remove the very backup
    // restored; the next save then keeps the restored state again.
    void restoreOfABackupThatMadeRoom()
    {
        BackupsFixture f;
        f.set(QStringLiteral("Backups/KeptPerState"), QStringLiteral("2"));
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QByteArray emulators = randomStateImage(81);
        QVERIFY(writeFile(f.statePath, emulators));
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QByteArray beforeRestore = readFile(f.statePath);

        const ModalCheck oldestChosen([&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            QVERIFY(list && list->topLevelItemCount() == 2);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(oldestChosen.ran());
        QCOMPARE(readFile(f.statePath), f.stateImage);
        QList<QByteArray> expected{emulators, beforeRestore};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);

        f.editAndSave();
        expected = {beforeRestore, f.stateImage};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);
    }

    // A restore whose backup of the file as it is cannot be kept asks first, and
    // Cancel leaves the file alone. The backup folder is held by "another editor"
    // (a lock of the test's, which stops root too); the store waits for it a while.
    void restoreWithoutBackupAsks()
    {
        BackupsFixture f;
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QByteArray saved = readFile(f.statePath);
        const int folder = ::open(QFile::encodeName(f.backupFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
        QVERIFY(::flock(folder, LOCK_EX | LOCK_NB) == 0);

        const ModalCheck restoreChosen([](QDialog* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        QuestionAnswerer cancel(QStringLiteral("Cancel"));
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(restoreChosen.ran());
        QVERIFY(cancel.asked());
        const QString text = cancel.question().text;
        QVERIFY2(text.contains(QStringLiteral("another copy of the editor is writing into the backup folder"))
                     && text.endsWith(
                         QStringLiteral("Restore the backup into game.zs1 without a backup of it as it is now?")),
                 qPrintable(text));
        QStringList buttons = cancel.question().buttons;
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Restore &Without Backup")}));
        QCOMPARE(cancel.question().defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(cancel.question().escapeButton, QStringLiteral("Cancel"));
        QCOMPARE(readFile(f.statePath), saved);
        QCOMPARE(f.backupsOnDisk(), QList<QByteArray>{f.stateImage});
    }

    void restoreAsksAboutUnsavedEdits_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Cancel") << Answer::Cancel;
        QTest::newRow("Discard") << Answer::Discard;
        QTest::newRow("Save") << Answer::Save;
    }

    void restoreAsksAboutUnsavedEdits()
    {
        QFETCH(Answer, answer);
        BackupsFixture f;
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QByteArray saved = readFile(f.statePath);
        f.type("txtLevel", QStringLiteral("3"));

        QByteArray beforeRestore;
        const std::unique_ptr<QuestionAnswerer> answerer = answerWith(answer);
        const QuestionAnswerer& question = *answerer;
        const ModalCheck listed([&](QDialog* dialog) {
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            QVERIFY(list);
            beforeRestore = readFile(f.statePath);
            // The oldest: the state as the test began.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(question.asked());
        QCOMPARE(question.question().text, QStringLiteral("Save changes to game.zs1?"));

        bool savedFirst = false;
        switch (answer) {
        case Answer::Cancel:
            QVERIFY(!listed.ran());
            QCOMPARE(readFile(f.statePath), saved);
            QVERIFY(f.window->hasUnsavedEdits());
            QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QStringLiteral("3"));
            return;
        case Answer::Save: savedFirst = true; break;
        case Answer::Discard: break;
        case Answer::Overwrite:
        case Answer::SaveWithoutBackup:
        case Answer::Reload:
        case Answer::KeepMyEdits:
        case Answer::Escape: QFAIL("not an answer to this question"); break;
        }
        QVERIFY(listed.ran());
        QCOMPARE(readFile(f.statePath), f.stateImage);
        QVERIFY(!f.window->hasUnsavedEdits());
        QCOMPARE(quint8(f.find<QLineEdit>("txtLevel")->text().toInt()), quint8(f.stateImage[MemberPosition(1) + 9]));
        if (savedFirst) // the edit was saved, and kept before the restore
            QCOMPARE(quint8(beforeRestore[MemberPosition(1) + 9]), quint8(3));
        else
            QCOMPARE(beforeRestore, saved);
        QList<QByteArray> expected{f.stateImage, beforeRestore};
        std::sort(expected.begin(), expected.end());
        QCOMPARE(f.backupsOnDisk(), expected);
    }

    // Newest first, each with its time and party; one that cannot be restored is
    // shown with the reason and cannot be chosen.
    void dialogListsTheBackups()
    {
        BackupsFixture f;
        const Backups::Settings settings = Backups::readSettings(EditorSettings::open());
        const QByteArray first = zsnesWithParty(51, {"ALEX", "BORA", "CYD", ""}, {1, 2, 3, 4});
        const QByteArray compressed = retroArchWithParty(52, {"EVE", "FINN", "GUS", "HAL"}, {10, 20, 30, 255});
        const QByteArray third = zsnesWithParty(53, {"IVY", "JO", "KAI", "LEO"}, {0, 99, 100, 101});
        const QList<QByteArray> contents{first, compressed, "no state at all", third, third + "x"};
        for (int i = 0; i < contents.size(); ++i)
            QVERIFY(Backups::keep(settings, f.statePath, contents[i], FirstMoment.addSecs(i)).ok());
        // The newest is damaged on disk after it was kept.
        QString damaged;
        for (const QString& path : f.backupFiles())
            if (readFile(path) == third + "x")
                damaged = path;
        const QDateTime keptAt = QFileInfo(damaged).lastModified();
        QFile damage(damaged);
        QVERIFY(damage.open(QIODevice::ReadWrite) && damage.seek(third.size()) && damage.write("y") == 1 && damage.flush());
        QVERIFY(damage.setFileTime(keptAt, QFileDevice::FileModificationTime));
        damage.close();

        QVERIFY(f.load(f.statePath));
        QStringList shown;
        QList<bool> enabled;
        QString heading;
        bool restoreEnabled = false;
        const ModalCheck dialogShown([&](QDialog* dialog) {
            heading = dialog->findChild<QLabel*>(QStringLiteral("lblBackups"))->text();
            auto* list = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"));
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = list->topLevelItem(i);
                shown << item->text(0) + QStringLiteral(" | ") + item->text(1);
                enabled << bool(item->flags() & Qt::ItemIsEnabled);
            }
            // The newest that can be restored is chosen to begin with.
            restoreEnabled = dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore"))->isEnabled()
                && list->currentItem() == list->topLevelItem(1) && list->currentItem()->isSelected();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(4)).center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(dialogShown.ran());

        QVERIFY2(heading.startsWith(QStringLiteral("Backups of game.zs1, newest first.")), qPrintable(heading));
        QCOMPARE(shown.size(), 5);
        QVERIFY2(shown[0].startsWith(QStringLiteral("2026-12-12 15:04:09 | Cannot read the backup \"%1\"")
                                         .arg(QDir::toNativeSeparators(damaged))),
                 qPrintable(shown[0]));
        QCOMPARE(shown[1], QStringLiteral("2026-12-12 15:04:08 | IVY Lv 0, JO Lv 99, KAI Lv 100, LEO Lv 101"));
        QVERIFY2(shown[2].startsWith(QStringLiteral("2026-12-12 15:04:07 | It is not a save state that this editor reads")),
                 qPrintable(shown[2]));
        QCOMPARE(shown[3], QStringLiteral("2026-12-12 15:04:06 | EVE Lv 10, FINN Lv 20, GUS Lv 30, HAL Lv 255"));
        QCOMPARE(shown[4], QStringLiteral("2026-12-12 15:04:05 | ALEX Lv 1, BORA Lv 2, CYD Lv 3, (no name) Lv 4"));
        QCOMPARE(enabled, (QList<bool>{false, true, false, true, true}));
        QVERIFY(restoreEnabled);
        QCOMPARE(readFile(f.statePath), first); // the oldest, as clicked
    }

    void dialogWithoutBackups()
    {
        BackupsFixture f;
        QVERIFY(f.load(f.statePath));
        QString heading;
        int items = -1;
        bool restoreEnabled = true;
        const ModalCheck dialogShown([&](QDialog* dialog) {
            heading = dialog->findChild<QLabel*>(QStringLiteral("lblBackups"))->text();
            items = dialog->findChild<QTreeWidget*>(QStringLiteral("lstBackups"))->topLevelItemCount();
            restoreEnabled = dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore"))->isEnabled();
        });
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(dialogShown.ran());
        QVERIFY2(heading.startsWith(QStringLiteral("There are no backups of game.zs1 yet.")), qPrintable(heading));
        QCOMPARE(items, 0);
        QVERIFY(!restoreEnabled);
        QCOMPARE(readFile(f.statePath), f.stateImage);
    }

    void restoreFails_data()
    {
        QTest::addColumn<bool>("damageBackup"); // else the state itself is replaced
        QTest::addColumn<QString>("reason");
        QTest::newRow("backup damaged after it was listed") << true << QStringLiteral("Cannot read the backup");
        QTest::newRow("state replaced by something else") << false << QStringLiteral("Cannot restore");
    }

    // The state layer's message, and the file as it was.
    void restoreFails()
    {
        QFETCH(bool, damageBackup);
        QFETCH(QString, reason);
        BackupsFixture f;
        QVERIFY(f.load(f.statePath));
        f.editAndSave();
        const QString backup = f.backupFiles().value(0);
        const QByteArray saved = readFile(f.statePath);
        const QByteArray notAState("a note the player wrote");

        const ModalCheck restoreChosen([&](QDialog* dialog) {
            if (damageBackup)
                QVERIFY(writeFile(backup, f.stateImage.left(1000)));
            else
                QVERIFY(writeFile(f.statePath, notAState));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdRestore")), Qt::LeftButton);
        });
        MessageBoxCatcher message;
        f.action("mnuFileRestoreBackup")->trigger();
        QVERIFY(restoreChosen.ran());
        QVERIFY(message.seen());
        const QString named = QDir::toNativeSeparators(damageBackup ? backup : f.statePath);
        QVERIFY2(message.text().startsWith(reason) && message.text().contains(named), qPrintable(message.text()));
        if (!damageBackup)
            QVERIFY2(message.text().endsWith(QStringLiteral("The file was not changed.")), qPrintable(message.text()));
        QCOMPARE(readFile(f.statePath), damageBackup ? saved : notAState);
        QCOMPARE(f.find<QLineEdit>("txtLevel")->text(), QString::number(f.level));
    }
};

QTEST_MAIN(TestEditorBackups)
#include "tst_editorbackups.moc"
