#include "state/statefile.h"

#include "state/expcodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace Process {

namespace {

// 999,999 as three little-endian bytes.
constexpr char MaxGold[] = {'\x3F', '\x42', '\x0F'};

QString shown(const QString& fileName)
{
    return QDir::toNativeSeparators(fileName);
}

// Opens a state file for reading, or says in a sentence why it cannot be.
QString openForReading(const QString& fileName, QFile& file)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        return QStringLiteral("Cannot open \"%1\": there is no such file.").arg(shown(fileName));
    if (info.isDir())
        return QStringLiteral("Cannot open \"%1\": it is a folder, not a state file.").arg(shown(fileName));
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open \"%1\": %2.").arg(shown(fileName), file.errorString());
    return {};
}

QString tooShort(const QString& fileName, qint64 size)
{
    return QStringLiteral("\"%1\" is not a Quorvane I state: it has only %2 bytes, too few to hold "
                          "the party, which ends at byte %3.")
        .arg(shown(fileName))
        .arg(size)
        .arg(PartyBlockEnd);
}

bool writableByAnyone(const QFileInfo& info)
{
    return info.permissions()
        & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther);
}

} // namespace

FileResult LoadState(const QString& fileName, EditorState& state)
{
    if (fileName.isEmpty())
        return FileResult::success();

    QFile file;
    if (const QString error = openForReading(fileName, file); !error.isEmpty())
        return FileResult::failure(error);
    if (file.size() < PartyBlockEnd)
        return FileResult::failure(tooShort(fileName, file.size()));

    QByteArray block;
    if (file.seek(PartyBlockPosition - 1))
        block = file.read(PartyBlockSize);
    if (block.size() != PartyBlockSize)
        return FileResult::failure(
            QStringLiteral("Cannot read \"%1\": %2.").arg(shown(fileName), file.errorString()));

    EditorState loaded = state; // CurrentMember stays as it is
    for (int member = 1; member <= MemberCount; ++member) {
        PartyMember& record = loaded.Party(member);
        record = PartyMember::fromFileForm(QByteArrayView(block).sliced((member - 1) * RecordSize, RecordSize));
        loaded.PartyExp(member) = ReadExp(record.ExpLow, record.ExpHigh);
    }
    state = loaded;
    return FileResult::success();
}

FileResult SaveState(const QString& fileName, bool maxGold, EditorState& state)
{
    if (fileName.isEmpty())
        return FileResult::success();

    const auto failure = [&](const QString& reason) {
        return FileResult::failure(
            QStringLiteral("Cannot save into \"%1\": %2 The file was not changed.").arg(shown(fileName), reason));
    };

    QFile file;
    if (const QString error = openForReading(fileName, file); !error.isEmpty())
        return FileResult::failure(error + QStringLiteral(" Nothing was saved."));
    const qint64 lastWritten = maxGold ? GoldEnd : PartyBlockEnd;
    if (file.size() < lastWritten)
        return failure(QStringLiteral("it has only %1 bytes, but saving writes up to byte %2.")
                           .arg(file.size())
                           .arg(lastWritten));
    if (!writableByAnyone(QFileInfo(fileName)))
        return failure(QStringLiteral("the file is read-only."));

    QByteArray image = file.readAll();
    file.close();
    if (image.size() < lastWritten)
        return failure(QStringLiteral("reading it failed (%1).").arg(file.errorString()));

    for (int member = 1; member <= MemberCount; ++member)
        image.replace(MemberPosition(member) - 1, RecordSize, state.Party(member).toFileForm());
    if (maxGold)
        image.replace(GoldPosition - 1, sizeof MaxGold, MaxGold, sizeof MaxGold);
    // The totals go last, so they win over the ExpLow/ExpHigh bytes of the records.
    for (int member = 1; member <= MemberCount; ++member) {
        if (!WriteExp(image, MemberPosition(member) + ExpOffset, state.PartyExp(member)))
            return failure(QStringLiteral("member %1's experience %2 is outside 0 to %3.")
                               .arg(member)
                               .arg(state.PartyExp(member))
                               .arg(MaxExpTotal));
    }

    // Written beside the old file and renamed over it, so a failure at any point
    // leaves the old file whole.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return failure(out.errorString() + u'.');
    if (out.write(image) != image.size()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return failure(reason + u'.');
    }
    if (!out.commit())
        return failure(out.errorString() + u'.');

    if (const FileResult reread = LoadState(fileName, state); !reread.ok())
        return FileResult::failure(QStringLiteral("The state was saved, but reading it back failed. ") + reread.error);
    return FileResult::success();
}

} // namespace Process
