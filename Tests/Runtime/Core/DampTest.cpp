#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "Runtime/Core/ZAVT_Damp.h"

namespace GravenfoldGames::ZAVT {
namespace {

TEST(DampTest, ASteadyEaseMovesAsTheExponentialDoesToTheLastBit) {
    // Each row goes on from the last, so a share kept for the wrong rate or step would show.
    const struct {
        float rate;
        float dt;
    } steps[] = {{2, 0.02f},   {2, 0.02f}, {6, 0.02f},        {2, 0.02f}, {2, 0.01f},
                 {2, 0.02f},   {0, 0.02f}, {-1, 0.02f},       {2, 0},     {2, -1},
                 {NAN, 0.02f}, {2, 0.02f}, {INFINITY, 0.02f}, {2, 0.02f}, {2, 0.02f}};

    ZAVT_Damp::SteadyEase ease;
    float value = 0;
    for (const auto& [rate, dt] : steps) {
        const float target = value + 10;
        const float eased = ease.Step(value, target, rate, dt);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(eased),
                  std::bit_cast<std::uint32_t>(ZAVT_Damp::ExpStep(value, target, rate, dt)))
            << "at " << rate << "/s over " << dt << " s";
        value = std::isnan(eased) ? 0 : eased;
    }
}

}  // namespace
}  // namespace GravenfoldGames::ZAVT
