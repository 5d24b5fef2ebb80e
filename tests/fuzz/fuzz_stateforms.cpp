// The state forms on whatever bytes a file may hold, without touching a disk.
//
// Each input is a file's content (its front) and the bytes a save writes into work
// RAM (taken from its end). Properties checked:
// - Reading never crashes, hangs, reads out of bounds or allocates more than the
//   cap a state may have, whatever its headers claim.
// - A state read whole and put together again without a change is the same file,
//   byte for byte.
// - Put together with the party (and the gold) written into work RAM, it reads
//   again as the same form, with exactly those bytes changed in work RAM; where
//   nothing is compressed, no byte of the file outside them changes.
#include "forms/unwrapping.h"
#include "party/partymember.h"
#include "tests/fuzz/require.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

using namespace SaveStates;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool gold = input.ConsumeBool();
    const std::uint8_t fill = input.ConsumeIntegral<std::uint8_t>();
    const std::string front = input.ConsumeRemainingBytesAsString();
    const QByteArray file(front.data(), qsizetype(front.size()));

    const ReadPlan plan = PlanRead(file, file.size());
    if (plan.problem)
        return 0;
    require(plan.bytes <= file.size() && plan.bytes <= MaxStateBytes);
    const Unwrapping read = UnwrapFile(file.left(plan.bytes), file.size());
    if (read.problem)
        return 0;
    const UnwrappedState& state = read.state;
    require(state.workRam().size() >= PartyInWorkRam + PartyBlockSize);
    if (plan.bytes != file.size())
        return 0; // read only as far as the party: saved by patching the file in place

    require(UnwrappedState(state).rewrap({}) == file);

    std::vector<WorkRamPatch> patches{{PartyInWorkRam, QByteArray(PartyBlockSize, char(fill))}};
    if (gold && state.workRamSize() >= GoldInWorkRam + GoldSize)
        patches.push_back({GoldInWorkRam, QByteArray("\x3F\x42\x0F", 3)});
    const QByteArray saved = UnwrappedState(state).rewrap(patches);
    require(!saved.isNull());
    const Unwrapping again = UnwrapFile(saved, saved.size());
    require(!again.problem);
    require(again.state.description() == state.description());
    QByteArray expected = state.workRam().toByteArray();
    for (const WorkRamPatch& patch : patches)
        expected.replace(patch.offset, patch.bytes.size(), patch.bytes);
    require(again.state.workRam() == expected);

    if (const qint64 inFile = state.workRamInFile(); inFile >= 0) {
        require(saved.size() == file.size());
        QByteArray patchedFile = file;
        patchedFile.replace(inFile, expected.size(), expected);
        require(saved == patchedFile);
    }
    return 0;
}
