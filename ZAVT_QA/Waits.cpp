/*
 * Builds the suites' waits from single physics steps, so their time follows the simulation and not
 * the wall clock.
 */
#include "ZAVT_QA/Waits.h"

#include "Platform/Base/Clock.h"

namespace GravenfoldGames::ZAVT::QA {

Routine WaitTicks(int count) {
    for (int tick = 0; tick < count; ++tick) co_await NextPhysicsStep();
}

Routine TimedPhase(float seconds, std::function<void()> beforeEachStep) {
    for (float t = 0.0f; t < seconds; t += FixedStep()) {
        if (beforeEachStep) beforeEachStep();
        co_await NextPhysicsStep();
    }
}

Routine WaitUntil(std::function<bool()> isOver, float atMostSeconds) {
    // A condition already met costs no step. A timeout looks the same as success, so callers check
    // the outcome themselves.
    for (float t = 0.0f; t < atMostSeconds && !isOver(); t += FixedStep()) co_await NextPhysicsStep();
}

}  // namespace GravenfoldGames::ZAVT::QA
