#pragma once

#include <QtGlobal>

// This process's resident memory, as the kernel counts it, for checks that a piece
// of work does not need memory that grows with its input.
namespace ProcessMemory {

qint64 residentBytes();
// The most that was resident since the start, or since the last resetPeak.
qint64 peakResidentBytes();
// Starts the peak afresh from what is resident now; false when the kernel refused.
bool resetPeak();

} // namespace ProcessMemory
