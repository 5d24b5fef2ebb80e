// What RetroArch, or anything else on its port, may send back to any request.
//
// Properties checked on every input:
// - ParseReply never crashes, hangs or reads out of bounds, for any datagram and any
//   request the formatter makes (the first input bytes choose the request).
// - An answer it accepts to a read holds exactly the bytes asked for, and is the
//   very datagram RetroArch would send for them: formatting those bytes back gives
//   the input again, up to its one optional line feed. So nothing but the exact
//   answer passes, and nothing passes in part.
// - An answer it accepts to a write confirms exactly the count sent.
// - A refusal or a malformed answer carries no bytes.
#include "live/commands.h"
#include "tests/fuzz/require.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

using namespace Live;

namespace {

QByteArray upperHex(const QByteArray& bytes)
{
    QByteArray text;
    for (char byte : bytes) {
        text += ' ';
        text += "0123456789ABCDEF"[quint8(byte) >> 4];
        text += "0123456789ABCDEF"[quint8(byte) & 0xF];
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    // The request: which command, where and how many bytes.
    const int choice = data[0] % 6;
    const qint64 offset = (qint64(data[1]) << 9 | qint64(data[2]) << 1) % (128 * 1024);
    const qint64 count = 1 + data[3] % 16;
    const QByteArrayView datagram(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    const Route route = choice % 2 ? Route::CoreRam : Route::CoreMemory;

    Formatted formatted;
    if (choice < 2)
        formatted = FormatRead(route, offset, count);
    else if (choice == 2)
        formatted = FormatWrite(Route::CoreMemory, offset, QByteArray(count, '\0'));
    else if (choice == 3)
        formatted = FormatCommand(Command::GetStatus);
    else if (choice == 4)
        formatted = FormatCommand(Command::Version);
    else
        formatted = FormatWrite(Route::CoreRam, offset, QByteArray(count, '\0'));
    const Request* request = std::get_if<Request>(&formatted);
    if (!request)
        return 0; // reaching past work RAM's end: nothing is sent, nothing is parsed

    const ParsedReply parsed = ParseReply(*request, datagram);
    if (parsed.problem) {
        require(parsed.reply.bytes.isEmpty());
        return 0;
    }
    QByteArrayView body = datagram;
    if (body.endsWith('\n'))
        body.chop(1);
    switch (request->command) {
    case Command::ReadCoreMemory:
    case Command::ReadCoreRam: {
        require(parsed.reply.bytes.size() == request->count);
        const QByteArray name = request->command == Command::ReadCoreMemory ? "READ_CORE_MEMORY" : "READ_CORE_RAM";
        const quint32 address = quint32(request->offset) + (request->command == Command::ReadCoreMemory ? 0x7E0000 : 0);
        require(body == name + ' ' + QByteArray::number(address, 16) + upperHex(parsed.reply.bytes));
        break;
    }
    case Command::WriteCoreMemory:
        require(parsed.reply.written == request->count);
        require(body == "WRITE_CORE_MEMORY " + QByteArray::number(0x7E0000 + request->offset, 16) + ' '
                            + QByteArray::number(request->count));
        break;
    case Command::WriteCoreRam:
        require(false); // never answered, so no answer passes
        break;
    case Command::GetStatus:
        require(body.startsWith("GET_STATUS "));
        break;
    case Command::Version:
        require(!parsed.reply.version.isEmpty());
        break;
    default:
        break;
    }
    return 0;
}
