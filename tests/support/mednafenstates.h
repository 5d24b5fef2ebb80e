#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QString>

// Mednafen's save states, built by the tests from its layout (as Mednafen 1.29
// writes them, measured on the real program) and read back the same way, with
// zlib itself for gzip: never with the editor's code.
//
// Little-endian: "MDFNSVST", the save time (u64), the version (u32), the length
// of the whole state (u32, bit 31 for big-endian variables), the preview's width
// and height (u32 each) and its pixels (3 bytes each); then sections: a 32-byte
// NUL-padded name, a u32 length, and variables (u8 name length, name, u32
// length, data).
namespace MednafenStates {

inline constexpr qsizetype HeaderSize = 32;
inline constexpr qsizetype LengthAt = 20;
inline constexpr qsizetype PreviewSizeAt = 24;
inline constexpr quint32 Version = 0x00102900; // 1.29.0
// Within the snes module's "OmniCat", a bsnes state: "BST1", version 4, the ROM's
// CRC-32 and a 512-byte description before work RAM.
inline constexpr qsizetype OmniCatWorkRamAt = 524;
// The length of "OmniCat" for a cartridge without battery RAM, measured.
inline constexpr qsizetype OmniCatSize = 299051;

enum class Module { Snes, SnesFaust };
// As -force_module knows it: "snes", "snes_faust".
QString moduleName(Module module);

struct Variable
{
    QByteArray name;
    QByteArray data;
};
struct Section
{
    QByteArray name;
    QList<Variable> variables;
};

struct Layout
{
    quint32 previewWidth = 0;
    quint32 previewHeight = 0;
    QList<Section> sections;
    bool bigEndianMark = false;
};

// The sections a module writes, around work RAM as that module keeps it (snes:
// section "DATA", "OmniCat" at OmniCatWorkRamAt; snes_faust: section "SNES",
// "WRAM"), other bytes random for the seed.
QList<Section> sectionsOf(Module module, QByteArrayView workRam, quint32 seed);
// A whole state of a layout: header with its exact length, preview, sections.
QByteArray stateOf(const Layout& layout, quint32 seed);
// The usual case: a module's sections and a preview of that size.
QByteArray state(Module module, QByteArrayView workRam, quint32 previewWidth, quint32 previewHeight, quint32 seed);

// A gzip stream as Mednafen writes one: no name, no time, system 3 (Unix), at a
// zlib level (Mednafen's default is 6).
QByteArray gzipped(QByteArrayView state, int level = 6);
// The state in a file, plain or gzip; null when it is neither.
QByteArray plainOf(QByteArrayView file);

// Where something lies in a plain state, by the layout: the header of a section
// or a variable, and its data. dataAt is -1 when it is not there.
struct Place
{
    qsizetype headerAt = -1;
    qsizetype dataAt = -1;
    qsizetype size = 0;
};
Place sectionIn(QByteArrayView state, QByteArrayView section);
Place variableIn(QByteArrayView state, QByteArrayView section, QByteArrayView variable);

// Where work RAM begins in a plain state of a module, -1 when it is not found.
qsizetype workRamAt(QByteArrayView state, Module module);
// Work RAM of a state file (plain or gzip) of a module; null when it has none.
QByteArray workRamOf(QByteArrayView file, Module module);

} // namespace MednafenStates

Q_DECLARE_METATYPE(MednafenStates::Module)
