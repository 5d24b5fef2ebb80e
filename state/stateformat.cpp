#include "state/stateformat.h"

#include "state/expcodec.h"

#include <algorithm>

namespace Process {

namespace {

// 999,999 as three little-endian bytes.
constexpr char MaxGold[] = {'\x3F', '\x42', '\x0F'};

} // namespace

StateShape CheckHead(QByteArrayView head, qint64 fileSize)
{
    if (!head.startsWith(QByteArrayView(StateSignature, StateSignatureSize)))
        return StateShape::NotAState;
    if (fileSize < PartyBlockEnd || head.size() < HeadSize)
        return StateShape::TooShort;
    return StateShape::State;
}

QByteArrayView PartyBlockOf(QByteArrayView head)
{
    return head.sliced(PartyBlockPosition - 1, PartyBlockSize);
}

void ReadParty(QByteArrayView partyBlock, qint64 fileSize, EditorState& state)
{
    Q_ASSERT(partyBlock.size() == PartyBlockSize);
    // The one allocation first: should it fail, state is as it was.
    DiskSnapshot seen{fileSize, partyBlock.toByteArray()};
    for (int member = 1; member <= MemberCount; ++member) {
        PartyMember& record = state.Party(member);
        record = PartyMember::fromFileForm(partyBlock.sliced((member - 1) * RecordSize, RecordSize));
        state.PartyExp(member) = ReadExp(record.ExpLow, record.ExpHigh);
    }
    state.OnDisk = std::move(seen);
}

qint64 SavePlan::lastPosition() const
{
    qint64 last = 0;
    for (const StatePatch& patch : patches)
        last = std::max(last, patch.end());
    return last;
}

SavePlan PlanSave(const EditorState& state, bool maxGold)
{
    // The block as a file image of its own, so WriteExp can address it by position.
    constexpr qint64 BlockStart = PartyBlockPosition - 1;
    QByteArray block;
    block.reserve(PartyBlockSize);
    for (int member = 1; member <= MemberCount; ++member)
        block += state.Party(member).toFileForm();
    // The totals go last, so they win over the ExpLow/ExpHigh bytes of the records.
    for (int member = 1; member <= MemberCount; ++member) {
        if (!WriteExp(block, MemberPosition(member) + ExpOffset - BlockStart, state.PartyExp(member)))
            return {{},
                    QStringLiteral("member %1's experience %2 is outside 0 to %3.")
                        .arg(member)
                        .arg(state.PartyExp(member))
                        .arg(MaxExpTotal)};
    }

    SavePlan plan;
    plan.patches.push_back({PartyBlockPosition, block});
    if (maxGold)
        plan.patches.push_back({GoldPosition, QByteArray(MaxGold, sizeof MaxGold)});
    return plan;
}

void ApplyPatches(QByteArray& image, const std::vector<StatePatch>& patches)
{
    for (const StatePatch& patch : patches)
        if (patch.end() <= image.size())
            image.replace(patch.position - 1, patch.bytes.size(), patch.bytes);
}

} // namespace Process
