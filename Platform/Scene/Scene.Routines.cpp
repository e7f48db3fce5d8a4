#include "Platform/Scene/Scene.h"

#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames {

using State = RoutineProgress::State;

StartedRoutine Scene::StartRoutine(Component& owner, Routine routine) {
    routines.push_back({&owner, std::move(routine), std::make_shared<RoutineProgress>(), resumptionRound});
    RunningRoutine& running = routines.back();
    Resume(running);
    return running.progress;
}

void Scene::Resume(RunningRoutine& running) {
    // Also when it is started from a frame, a routine sees true poses.
    const ScopeExit done([this, before = std::exchange(stepping, true)] { stepping = before; });
    try {
        running.routine.Resume();
        if (running.routine.IsDone()) running.progress->state = State::Finished;
    } catch (...) {
        *running.progress = {State::Failed, LogCurrentException(running.owner->Object())};
    }
}

void Scene::ResumeRoutines() {
    ++resumptionRound;
    for (RunningRoutine& running : routines) {
        // One that was started in this very round has not waited for a step yet.
        if (running.progress->state == State::Running && running.startedInRound != resumptionRound) Resume(running);
    }
    routines.remove_if([](const RunningRoutine& running) { return running.progress->state != State::Running; });
}

void Scene::CancelRoutinesOfTheDying() {
    routines.remove_if([](const RunningRoutine& running) {
        if (!running.owner->lifeCycle.dying) return false;
        if (running.progress->state == State::Running) running.progress->state = State::Cancelled;
        return true;
    });
}

}  // namespace GravenfoldGames
