#pragma once

#include "forms/statefile.h"
#include "party/memberfields.h"
#include "tests/support/zsneslayout.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <initializer_list>
#include <memory>

#include <sys/stat.h>

// Lets tables of test cases name the field they are about.
Q_DECLARE_METATYPE(SaveStates::MemberField)

// What every ZSNES save state begins with.
inline constexpr char ZsnesSignature[] = "ZSNES Save State File";
inline constexpr qsizetype ZsnesSignatureSize = sizeof(ZsnesSignature) - 1;

// The bytes of a list of values 0 to 255, as a test writes them down.
QByteArray bytesOf(std::initializer_list<int> values);

// Random bytes, the same for the same seed.
QByteArray randomBytes(quint32 seed, qsizetype size);

// A ZSNES state file of realistic size: the signature it begins with, then
// random bytes, the same for the same seed.
QByteArray randomStateImage(quint32 seed, qsizetype size = 270 * 1024);

// A real Zstandard archive of size bytes (at least 22): a frame holding "hello",
// then a skippable frame of random bytes. Such archives also end in ".zst".
QByteArray zstandardArchive(qsizetype size);

// Writes bytes to a file; false when that failed.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// The first (up to 20) 1-based positions at which two files differ, a position
// past the end of one of them included, as text: empty when they are equal. A
// failed comparison then says where.
QString differingPositions(const QByteArray& a, const QByteArray& b);

// Where two memory images differ, as a failed test shows it: "$01040: 3f instead
// of 40, ..." with offsets and bytes in hexadecimal, the first few of them.
QString memoryDifferences(const QByteArray& expected, const QByteArray& actual);

// Puts bytes at a 1-based file position of an image.
void patch(QByteArray& image, qint64 position, const QByteArray& bytes);

// What a test puts at a path where the editor expects a state.
enum class FileKind {
    Missing, // nothing at all
    Folder,
    Pipe,    // a named pipe (FIFO), which blocks a reader that waits for a writer
    Bytes,   // a regular file holding given bytes
    LinkTo,  // a symbolic link to a given path
};
Q_DECLARE_METATYPE(FileKind)

// Replaces whatever is at path by a thing of that kind; content is the bytes of a
// file or the target of a link. False when that failed.
bool putAt(const QString& path, FileKind kind, const QByteArray& content = {});

// What lstat says of a path (all zero when it fails), for tests that compare a
// file's mode, owner or inode before and after.
struct stat statusOf(const QString& path);

// The names in a folder, hidden ones too: a save must leave no temporary copy.
QStringList namesIn(const QString& folder);

// A ZSNES state in a temporary folder of its own, for a test class to set up again
// in its init(): the file on disk and the editor state loaded from it.
class StateFileFixture
{
protected:
    // Makes a new folder, writes the state into it as name and loads it, member
    // currentMember on the page. A step that fails fails the running test, so that
    // none runs on a fixture that is not what it says.
    void setUpStateFile(const QString& name, int currentMember);

    QString pathOf(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;                // the state
    QByteArray m_original;         // its bytes, a random ZSNES state of realistic size
    SaveStates::EditorState m_loaded; // m_original as loaded
};

// Loads a state file into state, failing the test (with the load's message) when
// the load fails, so that a test can never compare two failed loads.
#define QVERIFY_LOADS(path, state)                                                                 \
    do {                                                                                           \
        const SaveStates::FileResult loadResult_ = SaveStates::LoadState((path), (state));              \
        QVERIFY2(loadResult_.ok(), qPrintable(loadResult_.message()));                                 \
    } while (false)
