// Formatting the network commands sent to RetroArch and parsing its answers.
#include "live/commands.h"

#include "party/partyinworkram.h"

namespace Live {

namespace {

QByteArray nameOf(Command command)
{
    // The names are the command words RetroArch expects, and ParseReply requires the same words
    // echoed at the start of an answer.
    switch (command) {
    case Command::Version:
        return "VERSION";
    case Command::GetStatus:
        return "GET_STATUS";
    case Command::ReadCoreMemory:
        return "READ_CORE_MEMORY";
    case Command::WriteCoreMemory:
        return "WRITE_CORE_MEMORY";
    case Command::ReadCoreRam:
        return "READ_CORE_RAM";
    case Command::WriteCoreRam:
        return "WRITE_CORE_RAM";
    case Command::PauseToggle:
        return "PAUSE_TOGGLE";
    case Command::FrameAdvance:
        return "FRAMEADVANCE";
    }
    Q_UNREACHABLE();
    return {};
}

// The address as RetroArch echoes it: lower-case hex without leading zeros.
QByteArray addressText(const Request& request)
{
    // Memory-map commands address the core's bus, so WorkRamBusAddress is added to the work RAM
    // offset; RAM commands send the offset alone. Base 16 gives lower case without leading zeros:
    // offset 0x1A0 on ReadCoreRam gives "1a0".
    const bool memoryMap = request.command == Command::ReadCoreMemory || request.command == Command::WriteCoreMemory;
    const quint32 address = quint32(request.offset) + (memoryMap ? WorkRamBusAddress : 0);
    return QByteArray::number(address, 16);
}

std::optional<Refusal> checkRange(qint64 offset, qint64 count, qint64 most)
{
    // Checked in this order, a count of zero is NoBytes whatever the offset.
    if (count <= 0)
        return Refusal::NoBytes;
    if (count > most)
        return Refusal::TooManyBytes;
    // Comparing the offset with WorkRamSize - count keeps offset + count within work RAM without
    // forming the sum.
    if (offset < 0 || offset > SaveStates::WorkRamSize - count)
        return Refusal::OutsideWorkRam;
    return {};
}

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // The caller has already checked the digit with isUpperHexDigit; lower case would give a wrong
    // value here.
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

char upperHexDigit(int value)
{
    // Masking keeps the index within the 16 digits, so both the shifted and the unshifted byte
    // give a single digit.
    return "0123456789ABCDEF"[value & 0xF];
}

// RetroArch's reasons after -1, and what each means here.
ParsedReply refusalOf(QByteArrayView reason)
{
    // Control bytes and bytes above 0x7E make the whole reply Malformed, so only printable ASCII
    // reaches the kept reason text.
    for (char c : reason) {
        if (quint8(c) < 0x20 || quint8(c) > 0x7E)
            return {ReplyProblem::Malformed, {}, {}};
    }
    // A printable reason that matches none of the strings below stays NoMemory, with its text
    // kept.
    ParsedReply parsed{ReplyProblem::NoMemory, QString::fromLatin1(reason), {}};
    if (reason == "no memory map defined")
        parsed.problem = ReplyProblem::NoMemoryMap;
    else if (reason == "no descriptor for address")
        parsed.problem = ReplyProblem::NoDescriptor;
    else if (reason == "no data for descriptor")
        parsed.problem = ReplyProblem::NoDataForDescriptor;
    else if (reason == "descriptor data is readonly")
        parsed.problem = ReplyProblem::ReadOnly;
    return parsed;
}

// "-1" alone or "-1 <reason>": a refusal; else none.
std::optional<ParsedReply> refusalIn(QByteArrayView rest)
{
    if (rest == "-1")
        return ParsedReply{ReplyProblem::NoMemory, {}, {}};
    // "-1 " with nothing after it is no refusal; it falls through to the caller's parse, which
    // then rejects it for its length or text.
    if (rest.startsWith("-1 ") && rest.size() > 3)
        return refusalOf(rest.sliced(3));
    return {};
}

ParsedReply malformed()
{
    return {ReplyProblem::Malformed, {}, {}};
}

ParsedReply parseRead(const Request& request, QByteArrayView rest)
{
    if (std::optional<ParsedReply> refusal = refusalIn(rest))
        return *refusal;
    // "HH HH ... HH": 3 characters a byte but the last.
    if (rest.size() != request.count * 3 - 1)
        return malformed();
    // For a count of 2 the reply is "0A FF", 5 characters, as the length check above requires.
    QByteArray bytes(request.count, Qt::Uninitialized);
    for (qint64 i = 0; i < request.count; ++i) {
        const qsizetype at = i * 3;
        if (!isUpperHexDigit(rest[at]) || !isUpperHexDigit(rest[at + 1]))
            return malformed();
        // Each byte needs a space after it except the last, so a trailing space or a missing
        // separator fails.
        if (i + 1 < request.count && rest[at + 2] != ' ')
            return malformed();
        // "3C" gives 3 << 4 | 12, the byte 0x3C.
        bytes[i] = char(hexValue(rest[at]) << 4 | hexValue(rest[at + 1]));
    }
    ParsedReply parsed;
    parsed.reply.bytes = bytes;
    return parsed;
}

ParsedReply parseWriteCount(const Request& request, QByteArrayView rest)
{
    if (std::optional<ParsedReply> refusal = refusalIn(rest))
        return *refusal;
    // A count other than the bytes sent is the only sign that RetroArch read the
    // command otherwise than meant (and perhaps filled work RAM with zeros).
    if (rest != QByteArray::number(request.count))
        return malformed();
    ParsedReply parsed;
    parsed.reply.written = request.count;
    return parsed;
}

// "1.14.0": numbers separated by dots.
ParsedReply parseVersion(QByteArrayView body)
{
    // This rejects an empty body, more than 32 characters, a dot at either end and an empty part
    // between dots, as in "1..2".
    if (body.isEmpty() || body.size() > 32 || body.front() == '.' || body.back() == '.' || body.contains(".."))
        return malformed();
    for (char c : body) {
        if (!(c >= '0' && c <= '9') && c != '.')
            return malformed();
    }
    ParsedReply parsed;
    parsed.reply.version = QString::fromLatin1(body);
    return parsed;
}

// "GET_STATUS CONTENTLESS", or "GET_STATUS PLAYING|PAUSED <system>,<content>,crc32=<hex>".
ParsedReply parseStatus(QByteArrayView body)
{
    static constexpr QByteArrayView Prefix = "GET_STATUS ";
    if (!body.startsWith(Prefix))
        return malformed();
    const QByteArrayView rest = body.sliced(Prefix.size());
    ParsedReply parsed;
    if (rest == "CONTENTLESS") {
        parsed.reply.status.state = RunState::Contentless;
        return parsed;
    }
    QByteArrayView details;
    if (rest.startsWith("PLAYING ")) {
        parsed.reply.status.state = RunState::Playing;
        details = rest.sliced(8);
    } else if (rest.startsWith("PAUSED ")) {
        parsed.reply.status.state = RunState::Paused;
        details = rest.sliced(7);
    } else {
        return malformed();
    }
    const qsizetype firstComma = details.indexOf(',');
    static constexpr QByteArrayView CrcMark = ",crc32=";
    // The last ",crc32=" is taken, so a content name that itself contains that text still splits
    // at the real checksum.
    const qsizetype crcAt = details.lastIndexOf(CrcMark);
    // firstComma must be above 0, so the system is not empty; crcAt below firstComma covers a
    // missing mark, where it is -1.
    if (firstComma <= 0 || crcAt < firstComma)
        return malformed();
    const QByteArrayView system = details.first(firstComma);
    if (system.contains(' ') || system.contains(','))
        return malformed();
    // The content's name may hold commas; it is UTF-8, and ends where the CRC begins.
    const QByteArrayView content = crcAt > firstComma ? details.sliced(firstComma + 1, crcAt - firstComma - 1)
                                                      : QByteArrayView();
    // For example "snes,Game, Part 2,crc32=1a2b" gives system "snes", content "Game, Part 2" and
    // checksum 0x1a2b.
    if (crcAt == firstComma)
        return malformed(); // "system,crc32=..." names no content at all
    const QByteArrayView crc = details.sliced(crcAt + CrcMark.size());
    // At most eight lower-case hex digits, so the value fits 32 bits without overflow.
    if (crc.isEmpty() || crc.size() > 8)
        return malformed();
    quint32 crcValue = 0;
    for (char c : crc) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return malformed();
        crcValue = crcValue << 4 | quint32(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    parsed.reply.status.system = QString::fromLatin1(system);
    parsed.reply.status.content = QString::fromUtf8(content);
    parsed.reply.status.crc32 = crcValue;
    return parsed;
}

} // namespace

bool Request::hasReply() const
{
    // No answer is awaited for these three commands: CommandClient skips the wait for them, and
    // ParseReply takes any datagram for them as Malformed.
    return command != Command::PauseToggle && command != Command::FrameAdvance && command != Command::WriteCoreRam;
}

Formatted FormatCommand(Command command)
{
    switch (command) {
    case Command::Version:
    case Command::GetStatus:
    case Command::PauseToggle:
    case Command::FrameAdvance: {
        Request request;
        request.command = command;
        request.datagram = nameOf(command);
        return request;
    }
    case Command::ReadCoreMemory:
    case Command::WriteCoreMemory:
    case Command::ReadCoreRam:
    case Command::WriteCoreRam:
        // Commands that take an address and a count or bytes are built only by FormatRead and
        // FormatWrite.
        return Refusal::NeedsArguments;
    }
    // Reached only for a value outside the enumerators.
    return Refusal::NeedsArguments;
}

Formatted FormatRead(Route route, qint64 offset, qint64 count)
{
    if (std::optional<Refusal> refusal = checkRange(offset, count, MostBytesPerRead))
        return *refusal;
    Request request;
    request.command = route == Route::CoreMemory ? Command::ReadCoreMemory : Command::ReadCoreRam;
    request.offset = offset;
    request.count = count;
    // Route::CoreRam with offset 0x100 and count 4 gives "READ_CORE_RAM 100 4".
    request.datagram = nameOf(request.command) + ' ' + addressText(request) + ' ' + QByteArray::number(count);
    return request;
}

Formatted FormatWrite(Route route, qint64 offset, QByteArrayView bytes)
{
    if (std::optional<Refusal> refusal = checkRange(offset, bytes.size(), MostBytesPerWrite))
        return *refusal;
    Request request;
    request.command = route == Route::CoreMemory ? Command::WriteCoreMemory : Command::WriteCoreRam;
    request.offset = offset;
    request.count = bytes.size();
    // "NAME address HH HH ... HH" and not one character more: RetroArch reads a
    // trailing space, a CR, a comma or any other non-hex token as more bytes.
    QByteArray text = nameOf(request.command) + ' ' + addressText(request);
    // Each byte adds three characters: a space and two digits.
    text.reserve(text.size() + bytes.size() * 3);
    for (char byte : bytes) {
        text += ' ';
        // The byte 0xA5 appends " A5".
        text += upperHexDigit(quint8(byte) >> 4);
        text += upperHexDigit(quint8(byte));
    }
    request.datagram = text;
    return request;
}

ParsedReply ParseReply(const Request& request, QByteArrayView datagram)
{
    if (!request.hasReply())
        return malformed();
    QByteArrayView body = datagram;
    // Only one trailing newline is dropped; any other byte below 0x20 or DEL left in the body
    // rejects it, while bytes from 0x80 up pass.
    if (body.endsWith('\n'))
        body.chop(1);
    for (char c : body) {
        if (quint8(c) < 0x20 || quint8(c) == 0x7F)
            return malformed(); // a second line, a CR, a NUL; UTF-8 in a game's name passes
    }
    if (request.command == Command::Version)
        return parseVersion(body);
    if (request.command == Command::GetStatus)
        return parseStatus(body);

    // The echo is built just as the request was, so the answer must repeat the command word and
    // the lower-case address exactly, as in "READ_CORE_RAM 100 ".
    const QByteArray echo = nameOf(request.command) + ' ' + addressText(request) + ' ';
    if (!body.startsWith(echo))
        return malformed();
    const QByteArrayView rest = body.sliced(echo.size());
    // Of the commands with an address, only WriteCoreMemory answers with a count; WriteCoreRam was
    // turned away by hasReply above, so both reads are left for parseRead.
    if (request.command == Command::WriteCoreMemory)
        return parseWriteCount(request, rest);
    return parseRead(request, rest);
}

} // namespace Live
