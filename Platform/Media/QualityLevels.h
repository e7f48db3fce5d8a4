#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace GravenfoldGames {

/// How much a host should spend on the picture. It takes up a new level, expensive changes and all, in its next frame.
class QualityLevels {
public:
    static constexpr std::array<std::string_view, 4> Names{"Low", "Medium", "High", "Ultra"};
    static constexpr int Count = Names.size();

    /// An index into `Names`.
    int Level() const { return level; }
    void SetLevel(int index) { level = std::clamp(index, 0, Count - 1); }

private:
    int level = 2;
};

}  // namespace GravenfoldGames
