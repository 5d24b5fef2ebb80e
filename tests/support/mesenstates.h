#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Mesen 2 save states built by the tests from the emulator's layout, with zlib
// itself: never with the editor's code. And read back the same way.
namespace MesenStates {

inline constexpr char WorkRamKey[] = "memoryManager.workRam";

// The body of a Super NES state: records of a key, NUL, a u32 length and the
// value, work RAM among them (not first), the others random.
QByteArray superNesBody(QByteArrayView workRam, quint32 seed);

struct Header
{
    quint32 emulatorVersion = 0x020101; // 2.1.1
    quint32 format = 4;                 // 3 has a 40-byte hash more
    quint32 console = 0;                // the Super NES
    QByteArray gameName = "Quorvane I (USA).sfc";
};

// A whole file: the header with a picture of the screen, then the body,
// compressed at a zlib level as Mesen does (level 1 by default) or, with
// compressed false, as it is.
QByteArray state(QByteArrayView body, quint32 seed, const Header& header = {}, bool compressed = true, int level = 1);

struct Read
{
    bool ok = false;
    QByteArray header;       // every byte before the body's flag
    bool compressed = false;
    QByteArray body;         // inflated
    int levelHint = -1;      // the zlib header's hint of how hard it compressed (0 to 3)
};
Read read(QByteArrayView file);

// Where work RAM's value begins in a body; -1 without it.
qsizetype workRamIn(QByteArrayView body);

} // namespace MesenStates
