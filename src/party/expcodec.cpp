// A member's experience total, split over the game's two fields.
#include "party/expcodec.h"

namespace SaveStates {

qint32 ReadExp(qint16 low, quint8 high)
{
    return qint32(high) * 0x10000 + qint32(quint16(low));
}

bool WriteExp(QByteArray& image, qint64 position, qint32 value)
{
    if (value < 0 || value > MaxExpTotal)
        return false;
    if (position < 1 || position + 2 > image.size())
        return false;
    const qsizetype offset = position - 1;
    image[offset] = char(value & 0xFF);
    image[offset + 1] = char((value >> 8) & 0xFF);
    image[offset + 2] = char((value >> 16) & 0xFF);
    return true;
}

} // namespace SaveStates
