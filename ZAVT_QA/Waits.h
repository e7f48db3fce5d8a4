#pragma once

#include <functional>

#include "Platform/Scene/Routine.h"

namespace GravenfoldGames::ZAVT::QA {

/// Waits that many physics steps.
Routine WaitTicks(int count);

/// Calls `beforeEachStep`, if there is one, and waits a physics step, until the time is up. The clock is a sum of
/// floats, on which the baselines rest: 3 s take 151 steps, not 150.
Routine TimedPhase(float seconds, std::function<void()> beforeEachStep = nullptr);

/// Waits until `isOver` says so, or the time is up on such a clock.
Routine WaitUntil(std::function<bool()> isOver, float atMostSeconds);

}  // namespace GravenfoldGames::ZAVT::QA
