/*
 * Passes a component's requests on to its scene through `owningScene`, which is null until
 * `SceneObject::Adopt` sets it, so none of these may be called from a constructor.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

void Component::SetEnabled(bool on) {
    if (lifeCycle.enabled == on) return;
    lifeCycle.enabled = on;
    owningScene->CatchUp(*this);
}

void Component::Destroy() {
    lifeCycle.doomed = true;
    owningScene->anythingDoomed = true;
}

StartedRoutine Component::StartRoutine(Routine routine) {
    return owningScene->StartRoutine(*this, std::move(routine));
}

const Clock& Component::Time() const {
    return owningScene->Time();
}

}  // namespace GravenfoldGames
