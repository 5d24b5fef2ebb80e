// Zstandard frames through libzstd, always into bounded room.
#include "forms/zstdframes.h"

// The frame header's fields (window size, dictionary) are read with the library's
// own parser rather than by hand.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>
#include <zstd_errors.h>

#include <memory>
#include <new>

namespace ZstdFrames {

namespace {

// Frees the compression context when the unique_ptr in compressAppend goes out of scope, so every
// return from it, the early false included, releases the context.
struct FreeCompressor
{
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};

// Both callers throw std::bad_alloc on this and no other error code, so damaged input becomes an
// Outcome while running out of memory becomes an exception.
bool isMemoryError(size_t code)
{
    return ZSTD_isError(code) && ZSTD_getErrorCode(code) == ZSTD_error_memory_allocation;
}

} // namespace

void Decompressor::Free::operator()(ZSTD_DCtx* context) const
{
    ZSTD_freeDCtx(context);
}

Decompressor::Decompressor()
    : context(ZSTD_createDCtx())
{
    // A null context is taken as allocation failure, the same as for the compressor.
    if (!context)
        throw std::bad_alloc();
    // Sticky: every frame this context decompresses keeps the limit.
    ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, MaxWindowLog);
}

Decompressor::~Decompressor() = default;

Decompressed Decompressor::decompressInto(QByteArrayView input, char* out, qint64 capacity)
{
    ZSTD_frameHeader header{};
    // The header parser returns 0 when the header is whole, a positive count when more input is
    // needed, and an error code when the input is no frame.
    const size_t headerResult = ZSTD_getFrameHeader(&header, input.data(), size_t(input.size()));
    if (ZSTD_isError(headerResult))
        return {Outcome::NotAFrame, 0};
    if (headerResult > 0)
        return {Outcome::CutShort, 0}; // not even the header is whole
    if (header.frameType != ZSTD_frame)
        return {Outcome::NotAFrame, 0};
    if (header.dictID != 0)
        return {Outcome::NeedsDictionary, 0};
    // Every check up to the decompression writes nothing into out; the capacity check below needs
    // the declared size, so a frame without it is refused here.
    if (header.frameContentSize == ZSTD_CONTENTSIZE_UNKNOWN)
        return {Outcome::NoContentSize, 0};
    if (header.windowSize > (1ull << MaxWindowLog))
        return {Outcome::WindowTooLarge, 0};
    // For example, a frame declaring 8192 bytes against a capacity of 4096 is TooLarge before any
    // block is read.
    if (header.frameContentSize > quint64(capacity))
        return {Outcome::TooLarge, 0};

    // The frame's compressed length is found by walking its block headers; srcSize_wrong there
    // means the input stops inside the frame.
    const size_t frameSize = ZSTD_findFrameCompressedSize(input.data(), size_t(input.size()));
    if (ZSTD_isError(frameSize))
        return {ZSTD_getErrorCode(frameSize) == ZSTD_error_srcSize_wrong ? Outcome::CutShort : Outcome::Damaged, 0};
    // Input must be exactly one frame: a second frame or any other bytes after it give
    // TrailingBytes rather than being ignored.
    if (frameSize < size_t(input.size()))
        return {Outcome::TrailingBytes, 0};

    const size_t produced =
        ZSTD_decompressDCtx(context.get(), out, size_t(header.frameContentSize), input.data(), frameSize);
    if (isMemoryError(produced))
        throw std::bad_alloc();
    // A frame that decodes to another length than it declares counts as Damaged.
    if (ZSTD_isError(produced) || produced != header.frameContentSize)
        return {Outcome::Damaged, 0};
    return {Outcome::Complete, qint64(produced)};
}

bool compressAppend(QByteArray& output, QByteArrayView input, int level)
{
    const std::unique_ptr<ZSTD_CCtx, FreeCompressor> context(ZSTD_createCCtx());
    if (!context)
        throw std::bad_alloc();
    // Writing the content size makes each frame this produces carry what decompressInto requires.
    if (ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level))
        || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_contentSizeFlag, 1))
        || ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 0)))
        return false;
    const qsizetype start = output.size();
    // The worst-case bound lets one compress call fill the room; the room is truncated afterwards
    // to what was written.
    output.resize(start + qsizetype(ZSTD_compressBound(size_t(input.size()))));
    const size_t written =
        ZSTD_compress2(context.get(), output.data() + start, size_t(output.size() - start), input.data(), size_t(input.size()));
    if (isMemoryError(written))
        throw std::bad_alloc();
    // On error output is cut back to its old size, so it reads as before the call.
    output.truncate(ZSTD_isError(written) ? start : start + qsizetype(written));
    return !ZSTD_isError(written);
}

} // namespace ZstdFrames
