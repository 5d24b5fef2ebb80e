// What the state forms share in reading their headers.
#pragma once

#include "forms/stateform.h"

#include <QByteArrayView>
#include <QtEndian>
#include <QtGlobal>

#include <algorithm>

namespace SaveStates {

// A text field as the emulators compare it: up to its first NUL.
inline QByteArrayView UpToNul(QByteArrayView field)
{
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.first(end);
}

// A name of printable ASCII letters, digits and signs, without blanks: bytes that
// are not mean a walk through a state has gone off the rails.
inline bool IsPrintableName(QByteArrayView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// Battery RAM as a core sizes it from the cartridge header: none, or a power of
// two from 2 KiB up to the core's largest.
inline bool PlausibleBatteryRam(qint64 size, qint64 largest)
{
    if (size == 0)
        return true;
    return size >= 2048 && size <= largest && (size & (size - 1)) == 0;
}

// Reads a header's fields in turn from a place on, little-endian, noticing when the
// bytes run out: a walk through a header never reads past its end.
class LittleEndianFields
{
public:
    LittleEndianFields(QByteArrayView bytes, qint64 at)
        : m_bytes(bytes)
        , m_at(at)
    {
    }
    bool read(quint32& value)
    {
        if (m_bytes.size() - m_at < 4)
            return false;
        value = qFromLittleEndian<quint32>(m_bytes.data() + m_at);
        m_at += 4;
        return true;
    }
    bool read(quint8& value)
    {
        if (m_bytes.size() - m_at < 1)
            return false;
        value = quint8(m_bytes[m_at++]);
        return true;
    }
    // The next count bytes as they are.
    bool read(qint64 count, QByteArrayView& bytes)
    {
        if (count < 0 || m_bytes.size() - m_at < count)
            return false;
        bytes = m_bytes.sliced(m_at, count);
        m_at += count;
        return true;
    }
    bool skip(qint64 count)
    {
        if (m_bytes.size() - m_at < count)
            return false;
        m_at += count;
        return true;
    }
    qint64 at() const { return m_at; }

private:
    QByteArrayView m_bytes;
    qint64 m_at;
};

} // namespace SaveStates
