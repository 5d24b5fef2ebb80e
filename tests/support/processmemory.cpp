/*
 * Reads this process's memory figures from /proc/self/status, converting kB to bytes. The peak is
 * reset by writing 5 to /proc/self/clear_refs. Works on Linux only.
 */
#include "tests/support/processmemory.h"

#include <QByteArray>
#include <QFile>

namespace ProcessMemory {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; -1 when missing.
qint64 statusFigure(QByteArrayView name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

} // namespace

qint64 residentBytes()
{
    return statusFigure("VmRSS:");
}

qint64 peakResidentBytes()
{
    return statusFigure("VmHWM:");
}

bool resetPeak()
{
    QFile control(QStringLiteral("/proc/self/clear_refs"));
    return control.open(QIODevice::WriteOnly) && control.write("5") == 1;
}

} // namespace ProcessMemory
