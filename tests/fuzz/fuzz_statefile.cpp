// The file layer on whatever a file may hold, ZSNES states in particular (the
// other forms are taken apart by fuzz_stateforms, without a disk).
//
// Each input is a file's content (its front) and a few choices (taken from its
// end): what to edit after the load, whether to max the gold, and what happens to
// the file on disk between the load and the save. Properties checked:
// - LoadState and SaveState never crash, hang or read out of bounds.
// - A load never writes; a refused load leaves the editor state as it was.
// - A refused save leaves the file byte for byte as it was.
// - A successful save keeps the file's length and changes no byte outside the
//   party block and, when the gold was asked for, the gold field (set to 999,999);
//   reading the file back gives exactly the party that was saved.
#include "forms/statefile.h"
#include "party/expcodec.h"
#include "party/memberfields.h"
#include "tests/fuzz/require.h"
#include "tests/support/zsneslayout.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace {

using namespace SaveStates;

// A folder of this process's own, in memory where the machine has one: a save
// syncs its copy to disk, which on a real disk would slow every run down.
QString stateFile()
{
    static const QString path = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        const QString folder = QStringLiteral("%1/quorvane-fuzz-%2").arg(base).arg(::getpid());
        QDir().mkpath(folder);
        return folder + QStringLiteral("/fuzz.zst");
    }();
    return path;
}

void put(const QByteArray& bytes)
{
    QFile file(stateFile());
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    require(file.write(bytes) == bytes.size());
}

QByteArray contents()
{
    QFile file(stateFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The party as a save writes it, without the experience bytes of the records,
// which the totals replace.
bool sameParty(const EditorState& a, const EditorState& b)
{
    for (int member = 1; member <= MemberCount; ++member) {
        PartyMember x = a.Party(member);
        PartyMember y = b.Party(member);
        x.ExpLow = y.ExpLow = 0;
        x.ExpHigh = y.ExpHigh = 0;
        if (!(x == y) || a.PartyExp(member) != b.PartyExp(member))
            return false;
    }
    return true;
}

constexpr MemberField Fields[] = {
    MemberField::Level, MemberField::Exp, MemberField::HPL, MemberField::HPR, MemberField::APL, MemberField::APR,
    MemberField::Str,   MemberField::Vig, MemberField::Wis, MemberField::Agl, MemberField::Mag, MemberField::Luck,
    MemberField::Atk,   MemberField::Def, MemberField::Int, MemberField::Act, MemberField::Fate,
};

enum class Meanwhile { Nothing, FlipPartyByte, FlipOtherByte, Grow, Shrink, Replace };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Choices come from the end of the input, the file from its front.
    const int edits = input.ConsumeIntegralInRange(0, 4);
    struct Edit { int member; MemberField field; qint32 value; };
    std::vector<Edit> planned;
    for (int i = 0; i < edits; ++i) {
        const int member = input.ConsumeIntegralInRange(1, MemberCount);
        const MemberField field = Fields[input.ConsumeIntegralInRange<std::size_t>(0, std::size(Fields) - 1)];
        planned.push_back({member, field, input.ConsumeIntegralInRange(0, FieldMaximum(field))});
    }
    const bool tooMuchExperience = input.ConsumeBool();
    const bool maxGold = input.ConsumeBool();
    const auto meanwhile = Meanwhile(input.ConsumeIntegralInRange(0, int(Meanwhile::Replace)));
    const std::size_t where = input.ConsumeIntegral<std::size_t>();
    const bool overwrite = input.ConsumeBool();
    const std::string front = input.ConsumeRemainingBytesAsString();
    const QByteArray file(front.data(), qsizetype(front.size()));

    put(file);
    EditorState state;
    state.PartyExp(2) = 7; // to see that a refused load leaves it
    const EditorState untouched = state;
    const FileResult loaded = LoadState(stateFile(), state);
    require(contents() == file);
    if (!loaded.ok()) {
        require(state == untouched);
        return 0;
    }
    require(file.size() >= PartyBlockEnd);
    if (!file.startsWith("ZSNES Save State File"))
        return 0; // another form: the positions below are a ZSNES state's

    state.CurrentMember = 1;
    for (const Edit& edit : planned)
        StoreField(state, edit.member, edit.field, edit.value);
    if (tooMuchExperience)
        state.PartyExp(4) = MaxExpTotal + 1;

    QByteArray before = file;
    switch (meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::FlipPartyByte: {
        const qsizetype at = Layout::ZsnesPartyAt + qsizetype(where % PartyBlockSize);
        before[at] = char(~before[at]);
        break;
    }
    case Meanwhile::FlipOtherByte: {
        const qsizetype at = qsizetype(where % std::size_t(before.size()));
        before[at] = char(before[at] ^ 0x5A);
        break;
    }
    case Meanwhile::Grow: before += QByteArray(qsizetype(where % 64) + 1, '\x7F'); break;
    case Meanwhile::Shrink: before.chop(qsizetype(where % std::size_t(before.size())) + 1); break;
    case Meanwhile::Replace: before = QByteArray("\x28\xB5\x2F\xFD") + before.mid(4); break;
    }
    if (meanwhile != Meanwhile::Nothing)
        put(before);

    const EditorState edited = state;
    const FileResult saved = SaveState(stateFile(), maxGold, state,
                                       overwrite ? IfChangedOnDisk::Overwrite : IfChangedOnDisk::Refuse);
    const QByteArray after = contents();
    if (!saved.ok()) {
        require(after == before);
        require(state == edited);
        return 0;
    }

    require(!tooMuchExperience);
    require(after.size() == before.size());
    for (qsizetype i = 0; i < after.size(); ++i) {
        const qint64 position = i + 1;
        const bool inParty = position >= PartyBlockPosition && position <= PartyBlockEnd;
        const bool inGold = maxGold && position >= GoldPosition && position <= GoldEnd;
        if (!inParty && !inGold)
            require(after[i] == before[i]);
    }
    if (maxGold)
        require(after.mid(Layout::ZsnesGoldAt, 3) == QByteArray("\x3F\x42\x0F"));
    require(sameParty(state, edited));
    return 0;
}
