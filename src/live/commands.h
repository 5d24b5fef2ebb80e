// The words of RetroArch's network commands, both ways: the one formatter of every datagram the editor sends and the one parser of every datagram it reads back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace Live {

// The two ways RetroArch reaches work RAM: the core's memory map, where banks $7E-$7F
// are work RAM (READ/WRITE_CORE_MEMORY), or offsets into work RAM itself
// (READ/WRITE_CORE_RAM), for cores without a map.
enum class Route { CoreMemory, CoreRam };

enum class Command {
    Version,
    GetStatus,
    ReadCoreMemory,
    WriteCoreMemory,
    ReadCoreRam,
    WriteCoreRam,
    PauseToggle,
    FrameAdvance,
};

// Where the memory map shows work RAM's first byte.
inline constexpr quint32 WorkRamBusAddress = 0x7E0000;
// A write piece: 3 characters a byte plus the command stay far below the 2,047
// characters after which RetroArch cuts a datagram (and then fills the rest of work
// RAM with zeros).
inline constexpr qint64 MostBytesPerWrite = 256;
// A read: its answer, 3 characters a byte, is one datagram.
inline constexpr qint64 MostBytesPerRead = 4096;

// One datagram to send, with what its answer must echo.
struct Request
{
    Command command = Command::Version;
    qint64 offset = 0; // into work RAM, where a read or a write starts
    qint64 count = 0;  // bytes read or written
    QByteArray datagram;

    // RetroArch answers neither the hotkey-like commands nor WRITE_CORE_RAM.
    bool hasReply() const;
};

// Why the formatter sends nothing.
enum class Refusal {
    NeedsArguments,   // a read or write asked for without its place and bytes
    TakesNoArguments, // a read or write command where one without arguments was asked for
    OutsideWorkRam,   // offset and count reach outside work RAM's 128 KiB
    NoBytes,
    TooManyBytes,     // more than a read or a write piece may carry
};

using Formatted = std::variant<Request, Refusal>;

// VERSION, GET_STATUS, PAUSE_TOGGLE or FRAMEADVANCE.
Formatted FormatCommand(Command command);
// READ_CORE_MEMORY or READ_CORE_RAM of count bytes from offset in work RAM.
Formatted FormatRead(Route route, qint64 offset, qint64 count);
// WRITE_CORE_MEMORY or WRITE_CORE_RAM of bytes at offset in work RAM.
Formatted FormatWrite(Route route, qint64 offset, QByteArrayView bytes);

enum class RunState { Playing, Paused, Contentless };

// GET_STATUS: whether a game runs, for which system, and which.
struct Status
{
    RunState state = RunState::Contentless;
    QString system; // the core's system id, "super_nes" for a SNES core
    QString content; // the game's file name without extension
    quint32 crc32 = 0;

    friend bool operator==(const Status&, const Status&) = default;
};

// Why a datagram is no answer to the request. RetroArch's "-1 <reason>" gives one of
// the refusals; anything else that is not exactly the expected answer is Malformed.
enum class ReplyProblem {
    Malformed,
    NoMemoryMap,         // "no memory map defined": the core hands over no map
    NoDescriptor,        // "no descriptor for address": the map does not show work RAM there
    NoDataForDescriptor, // "no data for descriptor"
    ReadOnly,            // "descriptor data is readonly"
    NoMemory,            // a bare -1 (READ_CORE_RAM), or a reason this editor does not know
};

struct Reply
{
    QString version;    // VERSION
    Status status;      // GET_STATUS
    QByteArray bytes;   // READ_CORE_MEMORY, READ_CORE_RAM: exactly the count asked
    qint64 written = 0; // WRITE_CORE_MEMORY: exactly the count sent
};

struct ParsedReply
{
    std::optional<ReplyProblem> problem; // none: reply holds the answer
    QString reason;                      // RetroArch's words after -1, if any
    Reply reply;
};

// The answer datagram to request, checked whole: the echoed command and address, the
// number of bytes, two upper-case hex digits per byte, single spaces, and nothing
// after but the one line feed RetroArch ends its answers with.
ParsedReply ParseReply(const Request& request, QByteArrayView datagram);

} // namespace Live
