// The party and its gold in the console's work RAM.
#pragma once

#include "party/editorstate.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The party in the console's work RAM, whatever file holds it: reading it into the
// editor state, and the bytes a save puts back.
namespace SaveStates {

// The console's work RAM: banks $7E and $7F.
inline constexpr qint64 WorkRamSize = 128 * 1024;

// Bytes that a save writes into work RAM, at an offset from its start.
struct WorkRamPatch
{
    qint64 offset;
    QByteArray bytes;

    qint64 end() const { return offset + bytes.size(); } // one past the last byte written
};

// The party block within work RAM, as much of it as work RAM holds.
QByteArrayView PartyBlockOf(QByteArrayView workRam);

// The gold in work RAM; none when work RAM, as far as it was read, ends before it.
std::optional<quint32> GoldOf(QByteArrayView workRam);
// The gold of its three bytes as work RAM holds them.
quint32 GoldFromBytes(QByteArrayView bytes);

// Replaces state's Party and PartyExp with those of a 640-byte party block, and
// its Gold with gold, and remembers seen as what is on disk. CurrentMember stays.
void ReadParty(QByteArrayView partyBlock, std::optional<quint32> gold, DiskSnapshot seen, EditorState& state);

// The gold a save writes: 999,999 when maxGold, else the gold the player typed;
// none when the gold stays as the file has it.
std::optional<quint32> GoldToWrite(const EditorState& state, bool maxGold);

// A member's experience total that does not fit the record's three bytes.
struct ExperienceOutOfRange
{
    int member;
    qint64 total;
};

// What saving state writes into work RAM: the party block, whose experience bytes
// carry the totals of PartyExp, and the gold of GoldToWrite. A problem (and
// no patches) when a total does not fit its three bytes.
struct SavePlan
{
    std::vector<WorkRamPatch> patches; // the party block first
    std::optional<ExperienceOutOfRange> problem;

    QByteArrayView partyBlock() const { return patches.front().bytes; }
    qint64 end() const; // one past the last byte of work RAM written
};
SavePlan PlanSave(const EditorState& state, bool maxGold);

} // namespace SaveStates
