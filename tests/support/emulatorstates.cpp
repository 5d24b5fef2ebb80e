#include "tests/support/emulatorstates.h"

#include "tests/support/statefixture.h"

#include <QtEndian>

#include <zlib.h>

namespace EmulatorStates {

namespace {

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray zlibCompressed(QByteArrayView bytes, int level)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), level) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

} // namespace

QByteArray workRam(quint32 seed)
{
    return randomBytes(seed, WorkRamSize);
}

QByteArray zsnesState(QByteArrayView workRam, quint32 seed)
{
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
    return {};
}

// Measured on the cores with 8 KiB of battery RAM: 297,876, 384,040 and 329,133
// bytes in all; what follows work RAM is the rest.
qsizetype tailSize(Profile profile)
{
    const qsizetype withEightKiB = profile == Profile::Accuracy ? 297876 : profile == Profile::Balanced ? 384040 : 329133;
    return withEightKiB - BsnesWorkRamAt - 8192 - WorkRamSize;
}

QByteArray bsnesMercuryState(QByteArrayView workRam, Profile profile, qsizetype batteryRam, quint32 seed)
{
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
    for (qsizetype at = 8; at + 8 <= container.size();) {
        const QByteArray id = container.sliced(at, 4).toByteArray();
        const quint32 size = qFromLittleEndian<quint32>(container.data() + at + 4);
        if (id == "END ")
            return blocks;
        if (size > container.size() - at - 8)
            return {};
        blocks.append({id, container.sliced(at + 8, size).toByteArray()});
        at += 8 + (size + 7) / 8 * 8;
    }
    return {};
}

QByteArray retroArchCompressed(QByteArrayView bytes, quint32 chunkSize, int level)
{
    QByteArray file = QByteArray("#RZIPv\x01#", 8) + littleEndian32(chunkSize);
    char total[8];
    qToLittleEndian(quint64(bytes.size()), total);
    file.append(total, 8);
    for (qsizetype at = 0; at < bytes.size(); at += chunkSize) {
        const QByteArray chunk = zlibCompressed(bytes.sliced(at, qMin<qsizetype>(chunkSize, bytes.size() - at)), level);
        file += littleEndian32(quint32(chunk.size())) + chunk;
    }
    return file;
}

Rzip fromRetroArchCompressed(QByteArrayView file)
{
    Rzip result;
    if (file.size() < 20 || !file.startsWith(QByteArrayView("#RZIPv\x01#", 8)))
        return result;
    result.chunkSize = qFromLittleEndian<quint32>(file.data() + 8);
    const quint64 total = qFromLittleEndian<quint64>(file.data() + 12);
    for (qsizetype at = 20; at < file.size();) {
        if (file.size() - at < 4)
            return {};
        const quint32 size = qFromLittleEndian<quint32>(file.data() + at);
        if (size > file.size() - at - 4)
            return {};
        QByteArray chunk(result.chunkSize, '\0');
        uLongf produced = result.chunkSize;
        if (uncompress(reinterpret_cast<Bytef*>(chunk.data()), &produced,
                       reinterpret_cast<const Bytef*>(file.data() + at + 4), size) != Z_OK)
            return {};
        result.bytes += chunk.left(qsizetype(produced));
        at += 4 + size;
    }
    result.ok = quint64(result.bytes.size()) == total;
    return result;
}

QByteArray gzipped(QByteArrayView bytes, const QByteArray& name, int level)
{
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    gz_header header{};
    QByteArray nameBytes = name;
    header.name = reinterpret_cast<Bytef*>(nameBytes.data());
    header.time = 1765551845;
    header.os = 3;
    deflateSetHeader(&stream, &header);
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
    QByteArray out(8 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
    stream.avail_in = uInt(file.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
    out.truncate(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return whole ? out : QByteArray();
}

QByteArray partyOf(QByteArrayView workRam)
{
    return workRam.sliced(PartyInWorkRam, 640).toByteArray();
}

} // namespace EmulatorStates
