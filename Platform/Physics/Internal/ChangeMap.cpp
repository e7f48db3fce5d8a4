#include "Platform/Physics/Internal/ChangeMap.h"

#include <bit>
#include <cmath>

namespace GravenfoldGames::Detail {

void ChangeMap::Note(const btDbvtVolume& room) {
    ++noted;
    const auto cells = CellsUnder(room);
    if (!cells || cells->Count() > MaxCellsNoted) {
        ++epoch;
        return;
    }
    for (std::int64_t x = cells->xLow; x <= cells->xHigh; ++x) {
        for (std::int64_t z = cells->zLow; z <= cells->zHigh; ++z) ++counters[CounterOf(x, z)];
    }
}

void ChangeMap::NoteEverywhere() {
    ++noted;
    ++epoch;
}

void ChangeMap::FitTo(int shapes) {
    // With 64 counters for each shape, few regions see a change where there was none, even in a world whose bodies
    // are filed again each in its own step.
    constexpr int CountersPerShapeBits = 6;
    constexpr int MaxBits = 20;
    const int bits = std::min(
        MaxBits, static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(shapes, 1)))) + CountersPerShapeBits);
    if (bits <= counterBits) return;
    counterBits = bits;
    counters.assign(std::size_t{1} << bits, 0);
    NoteEverywhere();
}

std::optional<std::size_t> ChangeMap::CountersUnder(const btDbvtVolume& region,
                                                    std::span<Counter, MaxWatched> into) const {
    const auto cells = CellsUnder(region);
    if (!cells || cells->Count() > static_cast<std::int64_t>(MaxWatched)) return std::nullopt;
    std::size_t count = 0;
    for (std::int64_t x = cells->xLow; x <= cells->xHigh; ++x) {
        for (std::int64_t z = cells->zLow; z <= cells->zHigh; ++z) into[count++] = CounterOf(x, z);
    }
    return count;
}

std::uint64_t ChangeMap::SumOf(std::span<const Counter> watched) const {
    std::uint64_t sum = 0;
    for (const Counter counter : watched) sum += counters[counter];
    return sum;
}

std::optional<ChangeMap::Cells> ChangeMap::CellsUnder(const btDbvtVolume& region) {
    // Beyond this a cell's number would not fit, and nothing so far out is worth watching by cells.
    constexpr btScalar Farthest = CellSize * btScalar(1u << 30);  // m

    const btVector3 &low = region.Mins(), &high = region.Maxs();
    for (const btScalar coordinate : {low.x(), low.z(), high.x(), high.z()}) {
        if (!(std::abs(coordinate) < Farthest)) return std::nullopt;
    }
    // Dividing and rounding down keep the order of coordinates, so two regions that share a point share its cell.
    const auto cell = [](btScalar coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / CellSize)); };
    return Cells{cell(low.x()), cell(high.x()), cell(low.z()), cell(high.z())};
}

ChangeMap::Counter ChangeMap::CounterOf(std::int64_t x, std::int64_t z) const {
    const std::uint64_t mixed =
        static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15u ^ static_cast<std::uint64_t>(z) * 0xC2B2AE3D27D4EB4Fu;
    return static_cast<Counter>(mixed >> (64 - counterBits));
}

}  // namespace GravenfoldGames::Detail
