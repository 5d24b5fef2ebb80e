#pragma once

#include "state/editorstate.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The state file as bytes: what makes a file a state, reading the party out of its
// first bytes, and the bytes a save puts back. The file layer (statefile.h) does the
// opening, copying and renaming around these.
namespace Process {

// Every save state the emulator writes begins with these bytes.
inline constexpr char StateSignature[] = "ZSNES Save State File";
inline constexpr qsizetype StateSignatureSize = sizeof(StateSignature) - 1;

// A load reads the file from its first byte through the end of the party block, in
// one read: the signature and the party together.
inline constexpr qint64 HeadSize = PartyBlockEnd;

enum class StateShape {
    State,     // signed, and long enough to hold the party
    NotAState, // does not begin with the signature
    TooShort,  // signed, but ends before the party does
};

// What the first bytes of a file (up to HeadSize of them) and its size say it is.
StateShape CheckHead(QByteArrayView head, qint64 fileSize);

// The party block of a head that CheckHead found to be a state.
QByteArrayView PartyBlockOf(QByteArrayView head);

// Replaces state's Party and PartyExp with those of a 640-byte party block, and
// remembers the block and the file's size as what is on disk. CurrentMember stays.
void ReadParty(QByteArrayView partyBlock, qint64 fileSize, EditorState& state);

// A run of bytes that a save writes at a 1-based file position.
struct StatePatch
{
    qint64 position;
    QByteArray bytes;

    qint64 end() const { return position + bytes.size() - 1; } // last position written
};

// What saving state writes: the party block, whose experience bytes carry the
// totals of PartyExp, and the 999,999 gold when maxGold. problem is set (and there
// are no patches) when a total does not fit its three bytes.
struct SavePlan
{
    std::vector<StatePatch> patches;
    QString problem;

    // The last file position written: the file must be at least this long.
    qint64 lastPosition() const;
};
SavePlan PlanSave(const EditorState& state, bool maxGold);

// Writes the patches that lie inside image into it; those past its end are left
// out (the head of a state holds the party, not the gold).
void ApplyPatches(QByteArray& image, const std::vector<StatePatch>& patches);

} // namespace Process
