#pragma once

#include "state/editorstate.h"
#include "state/fileproblem.h"
#include "state/stateforms.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The party in the console's work RAM, whatever file holds it: reading it into the
// editor state, and the bytes a save puts back.
namespace Process {

// The party block within work RAM, as much of it as work RAM holds.
QByteArrayView PartyBlockOf(QByteArrayView workRam);

// What the editor remembers of a state it read: its form, the size of the core's
// state and the party block.
DiskSnapshot SnapshotOf(const UnwrappedState& state);

// Replaces state's Party and PartyExp with those of a 640-byte party block, and
// remembers seen as what is on disk. CurrentMember stays.
void ReadParty(QByteArrayView partyBlock, DiskSnapshot seen, EditorState& state);

// What saving state writes into work RAM: the party block, whose experience bytes
// carry the totals of PartyExp, and the 999,999 gold when maxGold. A problem (and
// no patches) when a total does not fit its three bytes.
struct SavePlan
{
    std::vector<WorkRamPatch> patches; // the party block first
    std::optional<FileProblem> problem;

    QByteArrayView partyBlock() const { return patches.front().bytes; }
    qint64 end() const; // one past the last byte of work RAM written
};
SavePlan PlanSave(const EditorState& state, bool maxGold);

} // namespace Process
