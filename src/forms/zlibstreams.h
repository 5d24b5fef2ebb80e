// Deflate streams through zlib, always into bounded room.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The zlib library's deflate streams, as the compressed state forms use them:
// always into a buffer of a known, bounded size.
namespace ZlibStreams {

enum class Framing {
    Zlib, // RFC 1950: a two-byte header and an Adler-32 at the end
    Raw,  // bare deflate data, as inside a gzip member
};

enum class Outcome {
    Complete, // a whole stream inflated into the room given
    CutShort, // the input ends before the stream does
    TooLarge, // the stream holds more than the room given
    Damaged,  // not a deflate stream, or one whose check fails
};

struct Inflated
{
    Outcome outcome = Outcome::Damaged;
    qint64 produced = 0; // bytes written into the output
    qint64 consumed = 0; // bytes of input the stream took, up to its end

    bool complete() const { return outcome == Outcome::Complete; }
};

// Inflates one complete stream from the start of input into out, which has room
// for capacity bytes. Input after the stream's end is left for the caller to judge.
Inflated inflateInto(QByteArrayView input, Framing framing, char* out, qint64 capacity);

// The same for a stream whose length is not known for sure: out starts with room
// for sizeHint bytes and grows as needed, but never beyond maxSize. On success out
// holds exactly what the stream held.
Inflated inflateBounded(QByteArrayView input, Framing framing, QByteArray& out, qint64 sizeHint, qint64 maxSize);

// Deflates input as one complete stream at a zlib level (0 to 9) onto the end of
// output; false (output as it was) when zlib fails.
bool deflateAppend(QByteArray& output, QByteArrayView input, Framing framing, int level);

quint32 crc32(QByteArrayView bytes);

} // namespace ZlibStreams
