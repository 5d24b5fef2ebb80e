// A member's experience total, split over the game's two fields.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SaveStates {

inline constexpr qint32 MaxExpTotal = 0xFFFFFF; // 24 bits in the file

// A member's experience total from its record's ExpLow (the low 16 bits, taken as
// unsigned) and ExpHigh (bits 16 to 23).
qint32 ReadExp(qint16 low, quint8 high);

// Writes value as three little-endian bytes at the 1-based position of image.
// Refuses (returns false, image untouched) a value outside 0..MaxExpTotal or a
// position whose three bytes do not all lie inside the image.
bool WriteExp(QByteArray& image, qint64 position, qint32 value);

} // namespace SaveStates
