// Zstandard frames through libzstd, always into bounded room.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

struct ZSTD_DCtx_s;

// Zstandard frames (RFC 8878) as RetroArch puts them in its compressed states: one
// frame per chunk, recording its content size, without a dictionary. Always
// decompressed into a buffer of a known, bounded size.
namespace ZstdFrames {

// The largest window a frame may ask for: RetroArch refuses frames above it.
inline constexpr int MaxWindowLog = 27;

enum class Outcome {
    Complete,       // exactly one frame, and it decompressed into the room given
    CutShort,       // the input ends inside the frame
    TrailingBytes,  // more input follows the frame
    TooLarge,       // the frame holds more than the room given
    NoContentSize,  // the frame does not say how much it holds
    NeedsDictionary,
    WindowTooLarge, // the frame asks for a window above MaxWindowLog
    NotAFrame,      // the input does not begin with a Zstandard frame
    Damaged,
};

struct Decompressed
{
    Outcome outcome = Outcome::Damaged;
    qint64 produced = 0;
};

// Decompresses frames one after another with one context: making a context costs
// far more than a small frame, and a file may hold a great many of them.
class Decompressor
{
public:
    Decompressor(); // throws std::bad_alloc
    ~Decompressor();
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Decompresses the one frame that input must be, whole, into out, which has
    // room for capacity bytes.
    Decompressed decompressInto(QByteArrayView input, char* out, qint64 capacity);

private:
    struct Free
    {
        void operator()(ZSTD_DCtx_s* context) const;
    };
    std::unique_ptr<ZSTD_DCtx_s, Free> context;
};

// Compresses input as one frame at a Zstandard level, with its content size and
// without a checksum, onto the end of output; false (output as it was) when the
// library fails.
bool compressAppend(QByteArray& output, QByteArrayView input, int level);

} // namespace ZstdFrames
