// What a player can type into a numeric box, whatever it is.
//
// Properties checked on every input:
// - ReadNumber, NarrowToInteger and ClampField never crash, hang or read out of
//   bounds, for any text (the input is taken as UTF-8, invalid sequences included).
// - For each maximum a box has (255, 999, 99999) and one taken from the input, the
//   text ClampField keeps reads back as a number inside 0 to the maximum, and its
//   narrowed value lies inside the same range, so a stored field never leaves it.
// - A text whose number already lies inside the range is kept exactly as typed.
#include "party/numbertext.h"
#include "tests/fuzz/require.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

void checkMaximum(const QString& text, qint32 maximum)
{
    const QString kept = SaveStates::ClampField(text, maximum);
    const double value = SaveStates::ReadNumber(kept);
    require(value >= 0 && value <= maximum);
    const qint32 stored = SaveStates::NarrowToInteger(value);
    require(stored >= 0 && stored <= maximum);
    const double typed = SaveStates::ReadNumber(text);
    if (typed >= 0 && typed <= maximum)
        require(kept == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qint32 own = 0;
    if (size >= sizeof own) {
        std::memcpy(&own, data, sizeof own);
        own &= 0x00FFFFFF; // any maximum a field of the file could have
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qint32 maximum : {255, 999, 99999, own})
        checkMaximum(text, maximum);
    return 0;
}
