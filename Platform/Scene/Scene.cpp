/*
 * Leads components from creation to their ticks. Changes of switches, tree and doom all end in
 * `CatchUp`, which calls the hooks that have become due. An enabled component with a ticking hook
 * then waits in `awaitingFirstFrame` until the next `Tick` has `RunFirstFrameCalls` put it on the
 * listener lists. Hooks go through `Call`, which logs what they throw, so the bookkeeping around
 * them is always completed.
 */
#include "Platform/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "Platform/Base/Printable.h"
#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames {

Scene::Scene(const Clock& worldClock, const Log& worldLog) : clock(worldClock), log(worldLog) {}

Scene::~Scene() {
    // Repeats because a hook may create objects during the destruction, and those are not doomed
    // until the next round.
    while (!objects.empty()) {
        for (const auto& object : objects) object->Destroy();
        DestroyDoomed();
    }
}

SceneObject& Scene::CreateObject(std::string name, const Transform& pose) {
    return *objects.emplace_back(new SceneObject(*this, std::move(name), pose));
}

SceneObject* Scene::FindObject(std::string_view name) const {
    for (const auto& object : objects) {
        if (object->activeInHierarchy && object->name == name) return object.get();
    }
    return nullptr;
}

void Scene::ThrowNoSuchService(const std::type_info& type) {
    throw std::logic_error(std::string("the scene has no service of type ") + type.name());
}

std::string Scene::LogCurrentException(const SceneObject& object) const {
    std::string reason = "an exception of unknown type";
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; anywhere else it ends the program.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    log.Error("On '" + object.name + "': " + Printable(reason));  // it may quote a file's name, or its text
    return reason;
}

void Scene::Call(Component& component, Hook hook) const {
    Guarded(component.Object(), [&] { (component.*hook)(); });
}

bool Scene::GoesBefore(const Component* a, const Component* b) {
    // Order -1 with serial 9 goes before order 0 with serial 2. Serials are unique, so no two
    // components tie and an unstable sort will do.
    return std::tie(a->lifeCycle.executionOrder, a->lifeCycle.serial) <
           std::tie(b->lifeCycle.executionOrder, b->lifeCycle.serial);
}

void Scene::Start() {
    if (started) return;
    started = true;

    const std::size_t first = switched.size();
    // Works on a copy, since a hook may add to `components`. Such additions are caught up by
    // `Enrol`, as `started` is already set.
    switched.insert(switched.end(), components.begin(), components.end());
    CatchUpFrom(first);
}

void Scene::Enrol(Component& component) {
    component.lifeCycle.serial = nextSerial++;
    components.push_back(&component);
    if (started) {
        CatchUp(component);
    } else {
        Call(component, &Component::OnEdit);
    }
}

void Scene::SpreadActivity(SceneObject& root) {
    // Every flag of the tree is right before the first hook can look at one.
    const std::size_t first = switched.size();
    CollectSwitched(root);
    CatchUpFrom(first);
}

void Scene::CollectSwitched(SceneObject& object) {
    const bool active = object.active && (!object.parent || object.parent->activeInHierarchy);
    // An unchanged object ends the descent, because the flags below depend on it alone. Switching
    // an object under an inactive parent therefore stops right here.
    if (active == object.activeInHierarchy) return;

    object.activeInHierarchy = active;
    for (const auto& component : object.components) {
        component->lifeCycle.objectActive = active;
        switched.push_back(component.get());
    }
    for (SceneObject* child : object.children) CollectSwitched(*child);
}

void Scene::CatchUpFrom(std::size_t first) {
    const std::size_t end = switched.size();
    std::sort(switched.begin() + static_cast<std::ptrdiff_t>(first), switched.end(), GoesBefore);
    // Goes by index, as a hook may stack another batch and reallocate the vector. With entries 0
    // to 2 here, a nested batch starts at 3 and shrinks the vector back to 3 when done, so these
    // entries stay put.
    for (std::size_t i = first; i < end; ++i) CatchUp(*switched[i]);
    switched.resize(first);
}

// Tells a component whatever it has not heard yet. It compares the facts with what was told, and so stays right when a
// hook changes the facts again.
void Scene::CatchUp(Component& component) {
    Component::LifeCycle& life = component.lifeCycle;
    const auto inPlay = [&] { return started && life.objectActive && !life.dying && !component.Object().dying; };

    if (inPlay() && !life.created) {
        // Set before the call, so that a hook which leads back here does not cause a second
        // `OnCreate`.
        life.created = true;
        Call(component, &Component::OnCreate);
    }

    // Asks `inPlay` again, because `OnCreate` may have switched the object or the component off.
    const bool shouldRun = inPlay() && life.enabled;
    if (shouldRun == life.running) return;
    // Also set before its hook. If `OnEnable` calls `SetEnabled(false)`, the nested call sees a
    // running component and sends `OnDisable` at once.
    life.running = shouldRun;

    const bool ticks = life.hooks.firstFrame || life.hooks.physicsStep || life.hooks.frame || life.hooks.afterFrame;
    if (shouldRun && ticks && !life.hadFirstFrame && !life.awaitsFirstFrame) {
        life.awaitsFirstFrame = true;
        awaitingFirstFrame.push_back(&component);
    }
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Scene::RunFirstFrameCalls() {
    // A first-frame call may bring in more components, which make up the next batch.
    while (!awaitingFirstFrame.empty()) {
        // Takes the list away, so hooks add to a fresh one while this batch is walked.
        std::vector<Component*> batch = std::exchange(awaitingFirstFrame, {});
        std::ranges::sort(batch, GoesBefore);
        for (Component* component : batch) {
            Component::LifeCycle& life = component->lifeCycle;
            life.awaitsFirstFrame = false;
            // One disabled while waiting is dropped with `hadFirstFrame` still false, so enabling
            // it later queues it again.
            if (!life.running) continue;

            const auto join = [component](std::vector<Component*>& listeners) {
                listeners.insert(std::ranges::upper_bound(listeners, component, GoesBefore), component);
            };
            if (life.hooks.physicsStep) join(physicsStepListeners);
            if (life.hooks.frame) join(frameListeners);
            if (life.hooks.afterFrame) join(afterFrameListeners);
            // Keeps a component that is enabled again from being queued and joining the lists
            // twice.
            life.hadFirstFrame = true;
            Call(*component, &Component::OnFirstFrame);
        }
    }
}

void Scene::Tick(const std::vector<Component*>& listeners, Hook hook) {
    RunFirstFrameCalls();
    for (Component* component : listeners) {
        // Disabled components stay listed. The flag is read at each one's turn, so one that an
        // earlier hook disabled is passed over in this same pass.
        if (component->lifeCycle.running) Call(*component, hook);
    }
}

void Scene::RunPhysicsStep(const std::function<void()>& advance) {
    stepping = true;
    // Resets the flag even if `advance` throws; otherwise frames would go on reading true poses.
    const ScopeExit done([this] { stepping = false; });

    Tick(physicsStepListeners, &Component::OnPhysicsStep);
    advance();
    ResumeRoutines();
}

void Scene::RunFrameCalls() {
    Tick(frameListeners, &Component::OnFrame);
}

void Scene::RunAfterFrameCalls() {
    Tick(afterFrameListeners, &Component::OnAfterFrame);
}

}  // namespace GravenfoldGames
