/*
 * Builds synthetic Mednafen save states byte by byte, and finds sections, variables and work RAM
 * in them again. sectionsOf lays out a module's sections around the given work RAM with seeded
 * random filler, stateOf serializes a Layout after its header and preview, and state joins the
 * two. The reading side, sectionIn then variableIn then workRamAt, walks the same layout with
 * bounds checks and returns a Place with dataAt -1 whenever a name or length runs past its
 * container. workRamOf first turns a gzip file into a plain state through plainOf.
 */
#include "tests/support/mednafenstates.h"

#include "tests/support/emulatorstates.h"
#include "tests/support/statefixture.h"

#include <QtEndian>

namespace MednafenStates {

namespace {

constexpr qsizetype SectionNameSize = 32;
constexpr qsizetype WorkRamSize = 128 * 1024;

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray variablesOf(const Section& section)
{
    QByteArray bytes;
    for (const Variable& variable : section.variables)
        bytes += char(variable.name.size()) + variable.name + le32(quint32(variable.data.size())) + variable.data;
    return bytes;
}

// The input ports as Mednafen records them first in every state.
Section inputPorts(quint32 seed)
{
    Section section{"MDFNRINP", {}};
    // Port 0 is named "0000000001" and port 2 "0200000000"; each holds 2 random bytes seeded with
    // seed plus the port number.
    for (int port = 0; port < 8; ++port)
        section.variables.append(
            {QByteArray::number(port).rightJustified(2, '0') + (port < 2 ? "00000001" : "00000000"), randomBytes(seed + port, 2)});
    return section;
}

// The bsnes state that the snes module keeps in "OmniCat".
QByteArray bsnesState(QByteArrayView workRam, quint32 seed)
{
    // The prefix is 4 + 4 + 4 + 512 = 524 bytes, which equals OmniCatWorkRamAt, so work RAM starts
    // exactly there. Random filler then pads the whole to OmniCatSize.
    QByteArray state = "BST1" + le32(4) + le32(0xC601C0E6) + QByteArray(512, '\0') + workRam.toByteArray();
    return state + randomBytes(seed, OmniCatSize - state.size());
}

} // namespace

QString moduleName(Module module)
{
    return module == Module::Snes ? QStringLiteral("snes") : QStringLiteral("snes_faust");
}

QList<Section> sectionsOf(Module module, QByteArrayView workRam, quint32 seed)
{
    // next is shared with the lambda and advanced before each use. Braced lists are evaluated left
    // to right, so the fillers take their seeds in the written order, and reordering entries
    // changes every later filler for the same seed.
    quint32 next = seed;
    const auto random = [&next](qsizetype size) { return randomBytes(++next, size); };
    if (module == Module::Snes) {
        return {
            inputPorts(seed),
            {"DATA",
             {{"OmniCat", bsnesState(workRam, ++next)},
              {"PadLatch", random(16)},
              {"MouseXLatch", random(4)},
              {"ScopeOSCounter", random(2)},
              {"inpp->port[1].superscope.pauselock", random(1)}}},
        };
    }
    // Here work RAM is a variable of its own, "WRAM" in section "SNES", rather than a slice of a
    // larger blob.
    return {
        inputPorts(seed),
        {"SNES",
         {{"WRAM", workRam.toByteArray()},
          {"Multiplicand", random(1)},
          {"MultProduct", random(2)},
          {"WMAddress", random(4)}}},
        {"CPU", {{"PC", random(4)}, {"P", random(1)}, {"IRQNMISuppress", random(1)}}},
        {"APU", {{"APURAM", random(65536)}, {"IPLActive", random(1)}}},
        {"PPU", {{"VRAM", random(65536)}, {"OAM", random(512)}, {"CGRAM", random(512)}}},
        {"CART", {}},
        {"INPUT", {{"JoyARData", random(8)}, {"JoyLS", random(1)}, {"WRIO", random(1)}}},
        {"GP_PORT0", {{"buttons", random(2)}, {"latched", random(4)}, {"pls", random(1)}}},
    };
}

QByteArray stateOf(const Layout& layout, quint32 seed)
{
    // The cast makes width × height × 3 a 64-bit product before the preview's random bytes are
    // drawn.
    QByteArray body = randomBytes(seed, qsizetype(layout.previewWidth) * layout.previewHeight * 3);
    for (const Section& section : layout.sections) {
        const QByteArray variables = variablesOf(section);
        // Passing true to leftJustified cuts names longer than 32 bytes; shorter names are padded
        // with NULs.
        body += section.name.leftJustified(SectionNameSize, '\0', true) + le32(quint32(variables.size())) + variables;
    }
    // The length counts the header and the body. Bit 31 is only a marker: a 1000-byte state with
    // the mark records 0x800003E8.
    const quint32 length = quint32(HeaderSize + body.size()) | (layout.bigEndianMark ? 0x80000000u : 0u);
    char time[8];
    qToLittleEndian(quint64(1797110372), time); // December 2026
    // Header offsets: magic 0, time 8, version 16, length 20 (LengthAt), width 24 and height 28
    // (PreviewSizeAt), 32 bytes in all.
    return QByteArray("MDFNSVST") + QByteArray(time, 8) + le32(Version) + le32(length) + le32(layout.previewWidth)
         + le32(layout.previewHeight) + body;
}

QByteArray state(Module module, QByteArrayView workRam, quint32 previewWidth, quint32 previewHeight, quint32 seed)
{
    // seed + 1000 keeps the preview's random bytes apart from those of the sections, which are
    // seeded from seed upward.
    return stateOf({previewWidth, previewHeight, sectionsOf(module, workRam, seed)}, seed + 1000);
}

QByteArray gzipped(QByteArrayView state, int level)
{
    return EmulatorStates::gzipped(state, {}, level);
}

QByteArray plainOf(QByteArrayView file)
{
    if (file.startsWith("MDFNSVST"))
        return file.toByteArray();
    // gzip is recognised by its magic bytes 1F 8B. Anything else yields a null array, which the
    // readers treat as having no state.
    return file.startsWith("\x1F\x8B") ? EmulatorStates::gunzipped(file) : QByteArray();
}

Place sectionIn(QByteArrayView state, QByteArrayView section)
{
    if (state.size() < HeaderSize || !state.startsWith("MDFNSVST"))
        return {};
    // Masking bit 31 keeps the big-endian mark out of the length. The walk ends at the recorded
    // length, not at the end of the buffer.
    const qsizetype end = qsizetype(qFromLittleEndian<quint32>(state.data() + LengthAt) & 0x7FFFFFFF);
    const quint32 width = qFromLittleEndian<quint32>(state.data() + PreviewSizeAt);
    const quint32 height = qFromLittleEndian<quint32>(state.data() + PreviewSizeAt + 4);
    // Width and height are each bounded on their own first, then their 64-bit product is compared
    // with the room after the header.
    if (end > state.size() || width > end || height > end || qint64(width) * height * 3 > end - HeaderSize)
        return {};
    const qint64 preview = qint64(width) * height * 3;
    // Sections are read while a full 36-byte section header (32 for the name, 4 for the length)
    // still fits before end; a shorter remainder is ignored.
    for (qsizetype at = HeaderSize + qsizetype(preview); end - at >= SectionNameSize + 4;) {
        const QByteArrayView field = state.sliced(at, SectionNameSize);
        const qsizetype nul = field.indexOf('\0');
        const QByteArrayView name = nul < 0 ? field : field.first(nul);
        const qsizetype size = qFromLittleEndian<quint32>(state.data() + at + SectionNameSize);
        const qsizetype data = at + SectionNameSize + 4;
        // A section whose length runs past end stops the whole search, because nothing after it
        // can be located.
        if (size > end - data)
            return {};
        // The first section with that name wins.
        if (name == section)
            return {at, data, size};
        at = data + size;
    }
    return {};
}

Place variableIn(QByteArrayView state, QByteArrayView section, QByteArrayView variable)
{
    const Place in = sectionIn(state, section);
    if (in.dataAt < 0)
        return {};
    const qsizetype end = in.dataAt + in.size;
    for (qsizetype at = in.dataAt; at < end;) {
        const qsizetype nameLength = quint8(state[at]);
        // Before the name and its length field are read, the check makes sure both fit. The length
        // byte itself lies in range because at is below end.
        if (end - at < 1 + nameLength + 4)
            return {};
        const qsizetype size = qFromLittleEndian<quint32>(state.data() + at + 1 + nameLength);
        const qsizetype data = at + 1 + nameLength + 4;
        if (size > end - data)
            return {};
        if (state.sliced(at + 1, nameLength) == variable)
            return {at, data, size};
        at = data + size;
    }
    return {};
}

qsizetype workRamAt(QByteArrayView state, Module module)
{
    if (module == Module::Snes) {
        const Place omniCat = variableIn(state, "DATA", "OmniCat");
        // The snes module's OmniCat must hold at least 524 + 131072 bytes for work RAM to count as
        // found.
        return omniCat.size >= OmniCatWorkRamAt + WorkRamSize ? omniCat.dataAt + OmniCatWorkRamAt : -1;
    }
    const Place wram = variableIn(state, "SNES", "WRAM");
    // For snes_faust, WRAM must be exactly 128 KiB.
    return wram.size == WorkRamSize ? wram.dataAt : -1;
}

QByteArray workRamOf(QByteArrayView file, Module module)
{
    const QByteArray state = plainOf(file);
    const qsizetype at = workRamAt(state, module);
    return at < 0 ? QByteArray() : state.mid(at, WorkRamSize);
}

} // namespace MednafenStates
