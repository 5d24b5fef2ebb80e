/*
 * Builds emulator state files byte for byte for the tests, and reads some of them back. It covers
 * raw ZSNES and bsnes-mercury images with work RAM at a fixed offset, Snes9x snapshots made of
 * named, length-prefixed blocks, RetroArch's block container and its chunked RZIP stream, and
 * gzip, zlib and Zstandard streams made directly with zlib and libzstd. Builders fill everything
 * outside the fields under test with seeded random bytes, so the same seed gives the same file.
 * Readers return an empty or not-ok result as soon as a length or stream does not check out.
 */
#include "tests/support/emulatorstates.h"

#include "tests/support/statefixture.h"

#include <QtEndian>

#include <zlib.h>
#define ZSTD_STATIC_LINKING_ONLY // the frame header's fields
#include <zstd.h>

namespace EmulatorStates {

namespace {

// For example, 27 becomes the bytes 1B 00 00 00.
QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The buffer starts at the library's worst-case bound, so one call always has room. On error the
// result is empty.
QByteArray zstdCompressed(QByteArrayView bytes, int level)
{
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), '\0');
    const size_t size = ZSTD_compress(out.data(), size_t(out.size()), bytes.data(), size_t(bytes.size()), level);
    if (ZSTD_isError(size))
        return {};
    out.truncate(qsizetype(size));
    return out;
}

} // namespace

QByteArray zlibCompressed(QByteArrayView bytes, int level)
{
    // compress2 writes a zlib wrapper around the deflate data and updates size to the length
    // actually written, which the buffer is then cut to. On any failure the result is empty.
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), level) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

QByteArray workRam(quint32 seed)
{
    return randomBytes(seed, WorkRamSize);
}

QByteArray zsnesState(QByteArrayView workRam, quint32 seed)
{
    // Replacing with a slice of the same length keeps the 270 KiB image size while work RAM
    // overwrites its bytes at ZsnesWorkRam.
    QByteArray state = randomStateImage(seed, 270 * 1024);
    state.replace(ZsnesWorkRam, workRam.size(), workRam.toByteArray());
    return state;
}

QString profileName(Profile profile)
{
    switch (profile) {
    case Profile::Accuracy: return QStringLiteral("Accuracy");
    case Profile::Balanced: return QStringLiteral("Balanced");
    case Profile::Performance: return QStringLiteral("Performance");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

// Measured on the cores with 8 KiB of battery RAM: 297,876, 384,040 and 329,133
// bytes in all; what follows work RAM is the rest.
qsizetype tailSize(Profile profile)
{
    // For Accuracy this gives 297876 − 10915 − 8192 − 131072 = 147697 bytes of tail.
    const qsizetype withEightKiB = profile == Profile::Accuracy ? 297876 : profile == Profile::Balanced ? 384040 : 329133;
    return withEightKiB - BsnesWorkRamAt - 8192 - WorkRamSize;
}

QByteArray bsnesMercuryState(QByteArrayView workRam, Profile profile, qsizetype batteryRam, quint32 seed)
{
    // The total is laid out so that with 8192 bytes of battery RAM it equals the measured size.
    // The header fields below then overwrite the first 600 random bytes: magic, version 27, hash,
    // description and profile name.
    QByteArray state = randomBytes(seed, BsnesWorkRamAt + batteryRam + WorkRamSize + tailSize(profile));
    state.replace(0, 4, "BST1");
    state.replace(4, 4, littleEndian32(27));
    state.replace(8, 64, QByteArray(64, 'a'));                  // the cartridge's hash, as hex digits
    QByteArray description = QByteArray("Quorvane I").leftJustified(512, '\0');
    state.replace(72, 512, description);
    state.replace(584, 16, profileName(profile).toLatin1().leftJustified(16, '\0'));
    state.replace(BsnesWorkRamAt + batteryRam, WorkRamSize, workRam.toByteArray());
    return state;
}

QByteArray snes9xSnapshot(QByteArrayView workRam, int version, quint32 seed, bool longBlock)
{
    QByteArray snapshot = QByteArray("#!s9xsnp:") + QByteArray::number(version).rightJustified(4, '0') + '\n';
    // Each block is its three-letter name, then a length, then the data. A length up to 999999 is
    // six decimal digits between colons, so 65536 bytes give "VRA:065536:". Anything longer is
    // written as ":--" followed by four big-endian bytes and a colon, which is how the
    // 1000001-byte MOV block appears.
    const auto block = [&](const char* name, const QByteArray& data) {
        snapshot += name;
        if (data.size() <= 999999) {
            snapshot += ':' + QByteArray::number(data.size()).rightJustified(6, '0') + ':';
        } else {
            char length[4];
            qToBigEndian(quint32(data.size()), length);
            snapshot += ":--" + QByteArray(length, 4) + ':';
        }
        snapshot += data;
    };
    // Each random block takes the next seed, so no two blocks repeat each other's bytes while the
    // whole snapshot still depends on seed alone.
    quint32 next = seed;
    if (version < 12)
        block("NAM", QByteArray("/home/player/roms/Quorvane I.sfc").append('\0'));
    block("CPU", randomBytes(++next, 48));
    block("REG", randomBytes(++next, 15));
    block("PPU", randomBytes(++next, 2377));
    block("DMA", randomBytes(++next, 176));
    block("VRA", randomBytes(++next, 0x10000));
    block("RAM", workRam.toByteArray());
    block("SRA", randomBytes(++next, 0x2000));
    block("FIL", randomBytes(++next, 0x8000));
    block("SND", randomBytes(++next, 66000));
    block("CTL", randomBytes(++next, 18));
    block("TIM", randomBytes(++next, 64));
    if (longBlock)
        block("MOV", QByteArray(1000001, '\x11'));
    if (version >= 14)
        block("SHO", randomBytes(++next, 512));
    return snapshot;
}

QByteArray retroArchContainer(const QList<Block>& blocks)
{
    QByteArray container = QByteArray("RASTATE") + '\x01';
    const auto add = [&](const QByteArray& id, const QByteArray& data) {
        container += id + littleEndian32(quint32(data.size())) + data;
        // Pads the data to a multiple of 8: 13 bytes get 3 zeros, 16 bytes get none. The "END "
        // block has size 0, so it is its 8-byte header alone.
        container += QByteArray((8 - data.size() % 8) % 8, '\0');
    };
    for (const Block& block : blocks)
        add(block.id, block.data);
    add("END ", {});
    return container;
}

QList<Block> blocksOf(QByteArrayView container)
{
    QList<Block> blocks;
    if (!container.startsWith("RASTATE\x01"))
        return {};
    // at starts after the 8-byte magic and moves over each header and padded body: a 13-byte block
    // advances 8 + 16 = 24 bytes.
    for (qsizetype at = 8; at + 8 <= container.size();) {
        const QByteArray id = container.sliced(at, 4).toByteArray();
        const quint32 size = qFromLittleEndian<quint32>(container.data() + at + 4);
        if (id == "END ")
            return blocks;
        // The size is checked against what is left before slicing, so a length that runs past the
        // end gives an empty list instead of reading out of bounds. A container that ends without
        // "END " also gives an empty list.
        if (size > container.size() - at - 8)
            return {};
        blocks.append({id, container.sliced(at + 8, size).toByteArray()});
        at += 8 + (size + 7) / 8 * 8;
    }
    return {};
}

QByteArray retroArchCompressed(QByteArrayView bytes, quint32 chunkSize, int level, Rzip::Codec codec)
{
    // The 20-byte header is "#RZIPv", the codec byte, '#', the chunk size as u32 and the
    // uncompressed total as u64, all little-endian. Each chunk that follows is its compressed
    // length as u32 and then the compressed data; the last piece may be shorter than chunkSize.
    QByteArray file = QByteArray("#RZIPv", 6) + char(codec) + '#' + littleEndian32(chunkSize);
    char total[8];
    qToLittleEndian(quint64(bytes.size()), total);
    file.append(total, 8);
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize) {
        const QByteArrayView piece = bytes.sliced(at, qMin<qsizetype>(chunkSize, bytes.size() - at));
        const QByteArray chunk = codec == Rzip::Codec::Deflate ? zlibCompressed(piece, level) : zstdCompressed(piece, level);
        file += littleEndian32(quint32(chunk.size())) + chunk;
    }
    return file;
}

Rzip fromRetroArchCompressed(QByteArrayView file)
{
    Rzip result;
    // Codec bytes other than 1 and 2 are rejected here, so the cast below only ever sees a known
    // codec.
    if (file.size() < 20 || !file.startsWith("#RZIPv") || file[7] != '#' || (file[6] != 1 && file[6] != 2))
        return result;
    result.codec = Rzip::Codec(file[6]);
    result.chunkSize = qFromLittleEndian<quint32>(file.data() + 8);
    const quint64 total = qFromLittleEndian<quint64>(file.data() + 12);
    for (qsizetype at = 20; at < file.size();) {
        if (file.size() - at < 4)
            return {};
        const quint32 size = qFromLittleEndian<quint32>(file.data() + at);
        if (size > file.size() - at - 4)
            return {};
        const char* data = file.data() + at + 4;
        // Each chunk is decompressed into a buffer of chunkSize bytes, so a chunk that would
        // produce more than that fails.
        QByteArray chunk(result.chunkSize, '\0');
        if (result.codec == Rzip::Codec::Deflate) {
            uLongf produced = result.chunkSize;
            if (uncompress(reinterpret_cast<Bytef*>(chunk.data()), &produced, reinterpret_cast<const Bytef*>(data), size)
                != Z_OK)
                return {};
            chunk.truncate(qsizetype(produced));
        } else {
            // One whole frame, as RetroArch writes and reads it.
            ZSTD_frameHeader header{};
            // The whole stored length must be exactly one frame: a second frame or trailing bytes
            // inside the chunk make findFrameCompressedSize differ from size.
            if (ZSTD_getFrameHeader(&header, data, size) != 0 || ZSTD_findFrameCompressedSize(data, size) != size)
                return {};
            if (header.frameContentSize == ZSTD_CONTENTSIZE_UNKNOWN)
                result.everyFrameRecordsItsSize = false;
            if (header.checksumFlag)
                result.anyFrameHasAChecksum = true;
            const size_t produced = ZSTD_decompress(chunk.data(), size_t(chunk.size()), data, size);
            if (ZSTD_isError(produced))
                return {};
            chunk.truncate(qsizetype(produced));
        }
        result.bytes += chunk;
        at += 4 + size;
    }
    // ok also needs the chunks together to give exactly the total from the header; when it does
    // not, the bytes read so far are still returned with ok false.
    result.ok = quint64(result.bytes.size()) == total;
    return result;
}

QByteArray zstdFrame(QByteArrayView bytes, int level, bool recordsSize, quint8 dictionaryId, int windowLog)
{
    ZSTD_CCtx* context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, recordsSize ? 1 : 0);
    QByteArray frame(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), '\0');
    const size_t size = ZSTD_compress2(context, frame.data(), size_t(frame.size()), bytes.data(), size_t(bytes.size()));
    ZSTD_freeCCtx(context);
    // Inputs under 256 bytes are refused. A single-segment frame that small may record its size in
    // the one-byte form that the header rewrite below rejects.
    if (ZSTD_isError(size) || bytes.size() < 256)
        return {};
    frame.truncate(qsizetype(size));
    if (dictionaryId == 0 && windowLog == 0)
        return frame;

    // The header (RFC 8878, 3.1.1.1): magic, descriptor, window descriptor unless
    // the frame is a single segment, dictionary id, content size.
    const quint8 descriptor = quint8(frame[4]);
    // In the frame header descriptor, bit 5 is the single-segment flag, bits 0–1 give the
    // dictionary id's size and bits 6–7 the content size's size.
    const bool singleSegment = descriptor & 0x20;
    // A dictionary id is already present, or the one-byte content size is used, which only a
    // single-segment frame has. Clearing single segment would make that byte unreadable, so both
    // cases are refused.
    if ((descriptor & 0x03) != 0 || (singleSegment && (descriptor >> 6) == 0))
        return {}; // no room to keep the content size's meaning
    QByteArray header = frame.left(4);
    quint8 newDescriptor = descriptor;
    if (windowLog)
        newDescriptor &= quint8(~0x20);
    if (dictionaryId)
        newDescriptor |= 0x01;
    header += char(newDescriptor);
    qsizetype at = 5;
    // The window exponent sits in the top five bits with mantissa 0, giving 2^windowLog bytes:
    // windowLog 20 gives 0x50.
    if (windowLog)
        header += char((windowLog - 10) << 3);
    if (!singleSegment)
        at += 1; // the old window descriptor
    if (!singleSegment && !windowLog)
        header += frame[5];
    if (dictionaryId)
        header += char(dictionaryId);
    // frame.mid(at) starts at the old content size field, since the original frame carries no
    // dictionary id, so the new header is followed by the old content size and the compressed
    // blocks unchanged.
    return header + frame.mid(at);
}

QByteArray gzipped(QByteArrayView bytes, const QByteArray& name, int level)
{
    z_stream stream{};
    // windowBits 15 + 16 makes zlib write a gzip wrapper instead of a zlib one.
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    gz_header header{};
    QByteArray nameBytes = name;
    // nameBytes holds a NUL-terminated copy that lives until deflate has written the header. With
    // an empty name no header is set, so zlib writes its default one.
    header.name = reinterpret_cast<Bytef*>(nameBytes.data());
    header.time = 1765551845;
    header.os = 3;
    if (!name.isEmpty())
        deflateSetHeader(&stream, &header);
    // The deflate bound, plus room for the gzip name and header fields, lets one Z_FINISH call
    // finish the stream; anything short of Z_STREAM_END gives a null result.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 64 + name.size(), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

QByteArray gunzipped(QByteArrayView file)
{
    z_stream stream{};
    if (inflateInit2(&stream, 15 + 16) != Z_OK)
        return {};
    // Output is capped at 8 MiB: a larger stream cannot reach Z_STREAM_END and gives null.
    QByteArray out(8 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
    stream.avail_in = uInt(file.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    // avail_in must also be 0, so bytes after the end of the stream make the result null.
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    out.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return whole ? out : QByteArray();
}

QByteArray partyOf(QByteArrayView workRam)
{
    // Takes 640 bytes starting at PartyInWorkRam; workRam must reach that far.
    return workRam.sliced(PartyInWorkRam, 640).toByteArray();
}

} // namespace EmulatorStates
