// ZSNES save states (Game.zst, Game.zs1 to Game.zs9): a signature, the emulator's
// own data, and the console's work RAM at a fixed place. The party lies near the
// start, so a load reads only that far, however long the file is.
#include "forms/kinds/headerfields.h"
#include "forms/stateform.h"
#include "party/partyinworkram.h"
#include "party/partymember.h"

#include <QCoreApplication>

namespace SaveStates {

namespace {

constexpr char Signature[] = "ZSNES Save State File";
// Where work RAM begins in the file.
constexpr qint64 WorkRamOffset = 0xC13;

class ZsnesState final : public StateForm
{
    Q_DECLARE_TR_FUNCTIONS(ZsnesState)

public:
    QString name() const override { return tr("ZSNES save state"); }
    unsigned foundIn() const override { return unsigned(Place::File); }
    Place holds() const override { return Place::WorkRam; }

    bool recognises(QByteArrayView head) const override { return head.startsWith(Signature); }

    qint64 leadingBytesToRead() const override { return WorkRamOffset + PartyInWorkRam + PartyBlockSize; }

    // Older states stop short of the end of work RAM: what is there is work RAM,
    // and a save refuses to write past the end.
    Inside unwrap(QByteArrayView, qint64 size) const override
    {
        return InsideRun{WorkRamOffset, qBound<qint64>(0, size - WorkRamOffset, WorkRamSize)};
    }
};

} // namespace

const StateForm& ZsnesStateForm()
{
    static const ZsnesState form;
    return form;
}

} // namespace SaveStates
