// What every emulator's state form offers: recognise, unwrap, wrap again.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <variant>
#include <vector>

// One way an emulator keeps a state on disk. Every form either wraps the bytes of
// another form (a compressed stream, a container of blocks) or is the state of an
// emulator's core, which holds the console's work RAM somewhere inside. Reading a
// state unwraps form after form until work RAM is reached; a save puts the edited
// work RAM back and wraps it again in the same forms. The forms the editor knows
// are listed in the table of emulators.cpp, one file each under kinds/.
namespace SaveStates {

// Where bytes of a form can lie.
enum class Place : unsigned {
    File = 1u << 0,                 // a whole file, as an emulator wrote it
    RetroArchCompression = 1u << 1, // inside RetroArch's compressed stream
    RetroArchContainer = 1u << 2,   // inside the core's block of a RetroArch container
    Gzip = 1u << 3,                 // inside a gzip stream
    MesenBody = 1u << 4,            // inside the body of a Mesen 2 state
    WorkRam = 1u << 5,              // the console's work RAM itself, inside a core's state
    MesenSBody = 1u << 6,           // inside a Mesen-S core state
};

constexpr unsigned operator|(Place a, Place b)
{
    return unsigned(a) | unsigned(b);
}
constexpr unsigned operator|(unsigned a, Place b)
{
    return a | unsigned(b);
}

// A run of bytes that a save changed, within a form's inside.
struct ChangedBytes
{
    qint64 offset;
    qint64 length;
};

// What a form holds inside its bytes: a run of them as they are, bytes made from
// them (decompressed), or, when the bytes are broken, why.
struct InsideRun
{
    qint64 offset = 0;   // where the run begins in the outer bytes
    qint64 length = 0;
    QString detail = {}; // what the form says of itself to a player ("Balanced profile"); may be empty
};
struct MadeInside
{
    QByteArray bytes;
    QString detail = {};
};
struct InsideProblem
{
    QString clause; // why the bytes are unusable
};
using Inside = std::variant<InsideRun, MadeInside, InsideProblem>;

class StateForm
{
public:
    virtual ~StateForm() = default;

    // What players call it, for messages: "RetroArch compressed state".
    virtual QString name() const = 0;
    // Where it can lie: Place values or-ed together.
    virtual unsigned foundIn() const = 0;
    // What it holds: the place its inside offers to other forms, or WorkRam.
    virtual Place holds() const = 0;

    // Whether bytes begin as this form does. head may be only the first bytes of
    // it; forms decide on a signature, never on a file's name.
    virtual bool recognises(QByteArrayView head) const = 0;

    // How many of a file's first bytes a load reads to reach the party, for a form
    // that keeps it at a fixed place near its start; 0 for every other form, which
    // a load reads whole.
    virtual qint64 leadingBytesToRead() const { return 0; }

    // Finds the inside of bytes, which are the first of size bytes in all. A run
    // must lie within size (not necessarily within bytes, see leadingBytesToRead).
    virtual Inside unwrap(QByteArrayView bytes, qint64 size) const = 0;

    // Only for forms that make their inside: outer again in the same form, holding
    // newInside where unwrap found its inside, which differs from it only in the
    // changed runs (none: it is the same). Null when it cannot be done.
    virtual QByteArray wrap(QByteArrayView outer, QByteArrayView newInside,
                            const std::vector<ChangedBytes>& changed) const;
};

// The largest state, and the largest inside of any form, that the editor reads.
// Real states are well under 1 MiB; a header that claims more is not believed.
inline constexpr qint64 MaxStateBytes = 4 << 20;

} // namespace SaveStates
