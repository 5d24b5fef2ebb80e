/*
 * Builds and inspects test data for state-file tests: seeded random ZSNES images, Zstandard
 * archives, paths of a chosen kind, and readable reports of where two byte arrays differ. The same
 * seed always gives the same bytes, so a failure repeats from run to run. StateFileFixture
 * combines these helpers: it writes a random image into a fresh temporary folder and loads it.
 */
#include "tests/support/statefixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <sys/stat.h>
#include <unistd.h>

QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

QByteArray randomBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray randomStateImage(quint32 seed, qsizetype size)
{
    QByteArray image = randomBytes(seed, size);
    // A size shorter than the signature gets only that many of its leading bytes.
    const qsizetype signed_ = qMin(size, ZsnesSignatureSize);
    image.replace(0, signed_, QByteArrayView(ZsnesSignature, signed_));
    return image;
}

QByteArray zstandardArchive(qsizetype size)
{
    QByteArray archive = QByteArray::fromHex("28b52ffd2005290000") + QByteArrayLiteral("hello");
    // The archive is 9 header bytes plus 5 letters, and 8 more follow for the skippable frame, so
    // the padding is size minus 22. For example, size 100 gives 78 padding bytes. Below 22 the
    // padding is 0 and the result stays 22 bytes long.
    const qsizetype padding = qMax<qsizetype>(size - archive.size() - 8, 0);
    archive += QByteArray::fromHex("502a4d18"); // a skippable frame, then its length
    for (int shift = 0; shift < 32; shift += 8)
        archive += char((padding >> shift) & 0xFF);
    return archive + randomBytes(quint32(size), padding);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString differingPositions(const QByteArray& a, const QByteArray& b)
{
    if (a == b)
        return {};
    constexpr int MostShown = 20;
    QStringList positions;
    const qsizetype longer = qMax(a.size(), b.size());
    // Stops after 20 positions. Comparing "abc" with "abd" gives "3", and "ab" with "abcd" gives
    // "3, 4".
    for (qsizetype i = 0; i < longer && positions.size() < MostShown; ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            positions << QString::number(i + 1);
    return positions.join(QStringLiteral(", "));
}

QString memoryDifferences(const QByteArray& expected, const QByteArray& actual)
{
    if (expected.size() != actual.size())
        return QStringLiteral("%1 bytes instead of %2").arg(actual.size()).arg(expected.size());
    constexpr int MostShown = 8;
    QStringList found;
    qsizetype count = 0;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // count keeps rising past MostShown, so the total is exact even though only eight
        // differences are listed.
        if (expected[i] == actual[i] || ++count > MostShown)
            continue;
        found.append(QStringLiteral("$%1: %2 instead of %3")
                         .arg(i, 5, 16, QLatin1Char('0'))
                         .arg(quint8(actual[i]), 2, 16, QLatin1Char('0'))
                         .arg(quint8(expected[i]), 2, 16, QLatin1Char('0')));
    }
    return QStringLiteral("%1 bytes differ: %2").arg(count).arg(found.join(QStringLiteral(", ")));
}

void patch(QByteArray& image, qint64 position, const QByteArray& bytes)
{
    // position is 1-based, as differingPositions reports it.
    image.replace(position - 1, bytes.size(), bytes);
}

bool putAt(const QString& path, FileKind kind, const QByteArray& content)
{
    const QByteArray native = QFile::encodeName(path);
    QFileInfo existing(path);
    // A symbolic link to a folder is unlinked itself, so the folder it points to keeps its
    // contents.
    if (existing.isDir() && !existing.isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(native.constData());
    switch (kind) {
    // A dangling link fails exists(), so it is checked for separately.
    case FileKind::Missing: return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    case FileKind::Folder: return QDir().mkpath(path);
    case FileKind::Pipe: return ::mkfifo(native.constData(), 0644) == 0;
    case FileKind::Bytes: return writeFile(path, content);
    case FileKind::LinkTo: return ::symlink(content.constData(), native.constData()) == 0;
    }
    return false;
}

struct stat statusOf(const QString& path)
{
    // Zeroed first, so a failed lstat returns all zeros. lstat describes a link itself, not its
    // target.
    struct stat info{};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void StateFileFixture::setUpStateFile(const QString& name, int currentMember)
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = pathOf(name);
    // The fixed seed gives every test the same image.
    m_original = randomStateImage(2026);
    QVERIFY(writeFile(m_path, m_original));
    m_loaded = SaveStates::EditorState();
    QVERIFY_LOADS(m_path, m_loaded);
    // Set after loading, since the load fills in the whole editor state.
    m_loaded.CurrentMember = currentMember;
}
