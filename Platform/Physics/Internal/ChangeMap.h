#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace GravenfoldGames::Detail {

/// Where the trees of shapes have changed, on a coarse grid of cells across the ground. Each filing, refiling or
/// removal of a shape bumps the counters of the cells under the room that it leaves and under the room that it takes.
/// A room wider than some cells, and a rebuild, bump one epoch instead.
///
/// The counters only grow, so while the epoch and the sum of the counters under a region stay the same, no room that
/// meets the region has been taken or given up. Cells share a table of counters, which grows with the trees: two
/// cells that share one only cost a change seen where there was none.
class ChangeMap {
public:
    static constexpr std::size_t MaxWatched = 16;  ///< counters under one region; a wider one is not watched

    using Counter = std::uint32_t;  ///< the place of a counter in the table

    void Note(const btDbvtVolume& room);
    void NoteEverywhere();

    /// Fits the table to a number of shapes: more of them bump more counters in each step. For a rebuild, which
    /// bumps the epoch anyway.
    void FitTo(int shapes);

    /// Writes the counters under a region, and answers how many; nothing for a region too wide to watch.
    std::optional<std::size_t> CountersUnder(const btDbvtVolume& region, std::span<Counter, MaxWatched> into) const;

    /// For counters from `CountersUnder` in the same epoch.
    std::uint64_t SumOf(std::span<const Counter> watched) const;

    std::uint64_t Epoch() const { return epoch; }
    /// How many changes have been noted so far, anywhere.
    std::uint64_t Noted() const { return noted; }

private:
    static constexpr btScalar CellSize = 8;  // m
    static constexpr int MaxCellsNoted = 64;

    struct Cells {
        std::int64_t xLow, xHigh, zLow, zHigh;
        std::int64_t Count() const { return (xHigh - xLow + 1) * (zHigh - zLow + 1); }
    };
    static std::optional<Cells> CellsUnder(const btDbvtVolume& region);
    Counter CounterOf(std::int64_t x, std::int64_t z) const;

    std::vector<std::uint64_t> counters = std::vector<std::uint64_t>(std::size_t{1} << 10);
    int counterBits = 10;
    std::uint64_t epoch = 0;
    std::uint64_t noted = 0;
};

}  // namespace GravenfoldGames::Detail
