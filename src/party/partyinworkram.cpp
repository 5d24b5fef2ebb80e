// The party and its gold in the console's work RAM.
#include "party/partyinworkram.h"

#include "party/expcodec.h"

#include <algorithm>

namespace SaveStates {

namespace {

// The gold's three bytes as work RAM holds them, least significant first.
QByteArray goldBytes(quint32 gold)
{
    QByteArray bytes(GoldSize, Qt::Uninitialized);
    for (int i = 0; i < GoldSize; ++i)
        bytes[i] = char(gold >> (8 * i) & 0xFF);
    return bytes;
}

} // namespace

QByteArrayView PartyBlockOf(QByteArrayView workRam)
{
    if (workRam.size() <= PartyInWorkRam)
        return {};
    return workRam.sliced(PartyInWorkRam, qMin<qint64>(PartyBlockSize, workRam.size() - PartyInWorkRam));
}

std::optional<quint32> GoldOf(QByteArrayView workRam)
{
    if (workRam.size() < GoldInWorkRam + GoldSize)
        return {};
    return GoldFromBytes(workRam.sliced(GoldInWorkRam, GoldSize));
}

quint32 GoldFromBytes(QByteArrayView bytes)
{
    quint32 gold = 0;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i) // least significant byte first
        gold = gold << 8 | quint8(bytes[i]);
    return gold;
}

void ReadParty(QByteArrayView partyBlock, std::optional<quint32> gold, DiskSnapshot seen, EditorState& state)
{
    Q_ASSERT(partyBlock.size() == PartyBlockSize);
    if (partyBlock.size() != PartyBlockSize)
        return; // a caller's mistake; never read past the bytes given
    // Every allocation first: should one fail, state is as it was.
    std::array<PartyMember, MemberCount> party;
    for (int member = 1; member <= MemberCount; ++member)
        party[member - 1] = PartyMember::fromFileForm(partyBlock.sliced((member - 1) * RecordSize, RecordSize));
    for (int member = 1; member <= MemberCount; ++member) {
        state.Party(member) = party[member - 1];
        state.PartyExp(member) = ReadExp(party[member - 1].ExpLow, party[member - 1].ExpHigh);
    }
    state.Gold = gold;
    state.GoldOnDisk = gold;
    state.OnDisk = std::move(seen);
}

qint64 SavePlan::end() const
{
    qint64 last = 0;
    for (const WorkRamPatch& patch : patches)
        last = std::max(last, patch.end());
    return last;
}

std::optional<quint32> GoldToWrite(const EditorState& state, bool maxGold)
{
    if (maxGold)
        return MaxGoldAmount;
    if (state.Gold && state.goldEdited())
        return state.Gold;
    return {};
}

SavePlan PlanSave(const EditorState& state, bool maxGold)
{
    // The block as an image of its own, addressed by 1-based position for WriteExp.
    QByteArray block;
    block.reserve(PartyBlockSize);
    for (int member = 1; member <= MemberCount; ++member)
        block += state.Party(member).toFileForm();
    // The totals go last, so they win over the ExpLow/ExpHigh bytes of the records.
    for (int member = 1; member <= MemberCount; ++member) {
        if (!WriteExp(block, qint64(RecordSize) * (member - 1) + ExpOffset + 1, state.PartyExp(member)))
            return {{}, ExperienceOutOfRange{member, state.PartyExp(member)}};
    }

    SavePlan plan;
    plan.patches.push_back({PartyInWorkRam, block});
    if (const std::optional<quint32> gold = GoldToWrite(state, maxGold))
        plan.patches.push_back({GoldInWorkRam, goldBytes(*gold)});
    return plan;
}

} // namespace SaveStates
