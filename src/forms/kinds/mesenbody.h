// The zlib-compressed body that Mesen 2's and Mesen-S's states share.
#pragma once

#include "forms/stateform.h"

#include <QByteArray>
#include <QByteArrayView>

// What Mesen 2's save states and the Mesen-S core's share: a body compressed as
// one zlib stream behind two little-endian u32 sizes, inflated and compressed.
// Mesen 2 writes the stream to the end of its file; the Mesen-S core writes it into
// the front end's buffer, which it fills with zeros to the size it announced.
namespace SaveStates::MesenBody {

enum class AfterStream {
    Nothing, // the stream ends the bytes
    Zeros,   // zeros may follow it, up to the end of the bytes
};

// The body whose sizes begin at sizesAt, inflated, with detail for the player; or
// why it cannot be.
Inside inflate(QByteArrayView bytes, qint64 sizesAt, AfterStream after, const QString& detail);

// outer with the body at sizesAt holding newInside, compressed as hard as it was;
// with AfterStream::Zeros, zeros after the new stream keep the bytes' size when it
// fits in them. Null when zlib fails.
QByteArray deflate(QByteArrayView outer, qint64 sizesAt, QByteArrayView newInside, AfterStream after);

} // namespace SaveStates::MesenBody
