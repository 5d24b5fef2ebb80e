// Taking a state file apart through its forms down to work RAM, and back.
#pragma once

#include "files/fileproblem.h"
#include "forms/stateform.h"
#include "party/editorstate.h"
#include "party/partyinworkram.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Taking a state file apart down to the console's work RAM, whatever emulator
// wrote it, and putting it together again after an edit.
namespace SaveStates {

struct Unwrapping;
Unwrapping UnwrapFile(QByteArray bytes, qint64 fileSize);

// A state file taken apart: each level is a form and the bytes it was found in,
// the file first and the core's state, which holds work RAM, last.
class UnwrappedState
{
public:
    struct Level
    {
        const StateForm* form = nullptr;
        QByteArray bytes; // as much of the level as was read; a level kept as a run refers into the one above
        qint64 size = 0;  // the level's whole length
        Inside inside; // a run or made bytes, never a problem
    };

    const std::vector<Level>& levels() const { return m_levels; }

    // As much of work RAM as was read (all of it, unless the file was read only
    // up to the party), and its whole length in the state.
    QByteArrayView workRam() const;
    qint64 workRamSize() const;
    // Where work RAM begins in the file when every level keeps its inside as a run
    // of the file's own bytes (nothing is compressed); -1 otherwise.
    qint64 workRamInFile() const;

    // The size of the core's state, which holds work RAM.
    qint64 coreStateSize() const;
    // What the state is, for a player: "bsnes-mercury core state (Balanced profile)
    // in a RetroArch state, compressed".
    QString description() const;

    // The file's bytes again, whole, with the patches written into work RAM. Only
    // for a state that was read whole; null when a form could not wrap it again.
    // Takes the state's bytes to build the new file in place: the state is empty
    // afterwards (copy it first to keep it).
    QByteArray rewrap(const std::vector<WorkRamPatch>& patches) &&;

private:
    friend Unwrapping UnwrapFile(QByteArray bytes, qint64 fileSize);
    std::vector<Level> m_levels;
};

struct Unwrapping
{
    UnwrappedState state;
    std::optional<FileProblem> problem; // why it is not a state this editor reads
};

// The form a file begins as, from its first bytes (at least FileHeadSize of
// them, or the whole file when shorter); null when it is none of them.
const StateForm* FileForm(QByteArrayView head);
inline constexpr qint64 FileHeadSize = 64;

// How many bytes a load reads first: enough for every form to recognise the file,
// and all there is to read of a form that is read only up to the party.
qint64 FirstReadBytes();

// How many bytes of a file of fileSize bytes, beginning with head, a load must
// read; a problem when it is no state this editor reads, or too large to be one.
struct ReadPlan
{
    qint64 bytes = 0;
    std::optional<FileProblem> problem;
};
ReadPlan PlanRead(QByteArrayView head, qint64 fileSize);

// Takes apart a file of fileSize bytes, of which bytes are the first (as many as
// PlanRead said). Nothing is copied that does not have to be decompressed.
Unwrapping UnwrapFile(QByteArray bytes, qint64 fileSize);

// Takes apart a whole file already in memory (a backup, or a state read in one
// piece): as much of it as PlanRead asks for, or PlanRead's refusal.
Unwrapping UnwrapWholeFile(const QByteArray& bytes);

// What the editor remembers of a state it read: its form, the size of the core's
// state and the party block.
DiskSnapshot SnapshotOf(const UnwrappedState& state);

} // namespace SaveStates
