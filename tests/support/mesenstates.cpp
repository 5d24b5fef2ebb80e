/*
 * Builds Mesen save files for the tests and takes them apart again. superNesBody writes key
 * records, with work RAM under WorkRamKey among seeded random fillers. state puts a header, with a
 * zlib-compressed picture and the game name, before that body, stored either plain or
 * zlib-compressed with both sizes. read walks the same header, keeps its bytes and inflates the
 * body; workRamIn finds work RAM in a plain body by its key.
 */
#include "tests/support/mesenstates.h"

#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"

#include <QtEndian>

#include <zlib.h>

namespace MesenStates {

namespace {

void appendU32(QByteArray& bytes, quint32 value)
{
    char field[4];
    qToLittleEndian(value, field);
    bytes.append(field, 4);
}

} // namespace

QByteArray superNesBody(QByteArrayView workRam, quint32 seed)
{
    QByteArray body;
    // Each record is the key, a NUL, the value's length as a little-endian u32, then the value.
    // "cpu.ps" gives 6 key bytes, 00, 01 00 00 00 and one byte.
    const auto record = [&](const char* key, const QByteArray& value) {
        body += key;
        body += '\0';
        appendU32(body, quint32(value.size()));
        body += value;
    };
    quint32 next = seed;
    record("cpu.a", randomBytes(++next, 2));
    record("cpu.cycleCount", randomBytes(++next, 8));
    record("cpu.ps", randomBytes(++next, 1));
    record("memoryManager.masterClock", randomBytes(++next, 8));
    record("memoryManager.openBus", randomBytes(++next, 1));
    record(WorkRamKey, workRam.toByteArray());
    record("ppu.vram", randomBytes(++next, 0x10000));
    record("ppu.cgram", randomBytes(++next, 512));
    record("ppu.oamRam", randomBytes(++next, 544));
    record("spc.ram", randomBytes(++next, 0x10000));
    record("cart.saveRam", randomBytes(++next, 0x2000));
    record("controlManager.pollCounter", randomBytes(++next, 4));
    return body;
}

QByteArray state(QByteArrayView body, quint32 seed, const Header& header, bool compressed, int level)
{
    QByteArray file("MSS");
    appendU32(file, header.emulatorVersion);
    appendU32(file, header.format);
    // Only format 3 carries 40 extra bytes here, and read skips them on the same condition.
    if (header.format == 3)
        file += randomBytes(seed + 1, 40);
    appendU32(file, header.console);
    // The picture: 256 x 239 pixels of two bytes, a pattern that compresses.
    QByteArray picture(256 * 239 * 2, '\0');
    for (qsizetype i = 0; i < picture.size(); ++i)
        picture[i] = char((i / 512) ^ (i % 7));
    const QByteArray compressedPicture = EmulatorStates::zlibCompressed(picture, 6);
    appendU32(file, quint32(picture.size()));
    // The five picture fields are the raw size, 256, 239, 200 and the compressed size. read takes
    // in all five and skips the picture by the last one.
    appendU32(file, 256);
    appendU32(file, 239);
    appendU32(file, 200);
    appendU32(file, quint32(compressedPicture.size()));
    file += compressedPicture;
    appendU32(file, quint32(header.gameName.size()));
    file += header.gameName;
    // One flag byte follows the name. When it is set, the body's size and the stream's size come
    // before the stream.
    file += char(compressed ? 1 : 0);
    if (!compressed)
        return file + body.toByteArray();
    const QByteArray stream = EmulatorStates::zlibCompressed(body, level);
    appendU32(file, quint32(body.size()));
    appendU32(file, quint32(stream.size()));
    return file + stream;
}

Read read(QByteArrayView file)
{
    Read result;
    // 11 bytes is the magic plus the version and format fields.
    if (!file.startsWith("MSS") || file.size() < 11)
        return result;
    qsizetype at = 3;
    // The position advances only on a successful read, and a short buffer makes every later read
    // fail.
    const auto u32 = [&](quint32& value) {
        if (file.size() - at < 4)
            return false;
        value = qFromLittleEndian<quint32>(file.data() + at);
        at += 4;
        return true;
    };
    quint32 version = 0, format = 0, console = 0, pictureFields[5] = {}, nameLength = 0;
    if (!u32(version) || !u32(format))
        return result;
    if (format == 3)
        at += 40;
    if (!u32(console))
        return result;
    for (quint32& field : pictureFields)
        if (!u32(field))
            return result;
    // The 40-byte, picture and name skips are not checked one by one. The at >= size test that
    // follows catches any of them running past the end.
    at += pictureFields[4];
    if (!u32(nameLength))
        return result;
    at += nameLength;
    if (at >= file.size())
        return result;
    // The header kept is every byte before the flag byte.
    result.header = file.first(at).toByteArray();
    result.compressed = file[at] == 1;
    ++at;
    if (!result.compressed) {
        result.body = file.sliced(at).toByteArray();
        result.ok = true;
        return result;
    }
    quint32 size = 0, compressedSize = 0;
    // The compressed size must equal exactly what remains, so trailing bytes fail the read.
    if (!u32(size) || !u32(compressedSize) || compressedSize != file.size() - at)
        return result;
    result.body = QByteArray(qsizetype(size), '\0');
    uLongf produced = size;
    if (uncompress(reinterpret_cast<Bytef*>(result.body.data()), &produced, reinterpret_cast<const Bytef*>(file.data() + at),
                   compressedSize)
            != Z_OK
        || produced != size)
        return result;
    // These are the top two bits of the zlib header's second byte, the level class zlib records,
    // from 0 for fastest to 3 for maximum.
    result.levelHint = quint8(file[at + 1]) >> 6;
    result.ok = true;
    return result;
}

qsizetype workRamIn(QByteArrayView body)
{
    // Matching the NUL as well passes over a key that only begins with WorkRamKey.
    const QByteArray key = QByteArray(WorkRamKey) + '\0';
    const qsizetype at = body.indexOf(key);
    // The data starts after the key, its NUL and the 4-byte length field.
    return at < 0 ? -1 : at + key.size() + 4;
}

} // namespace MesenStates
