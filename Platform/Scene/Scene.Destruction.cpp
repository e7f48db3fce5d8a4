/*
 * Turns doom into destruction at the end of a frame. Each round marks what is dying, disables and
 * notifies it, and cancels its routines; memory is released once a round marks nothing new. The
 * `dying` flag drives it all: `CatchUp` takes it as out of play, and `FreeTheDying` selects by it.
 */
#include "Platform/Scene/Scene.h"

#include <algorithm>

namespace GravenfoldGames {

void Scene::DestroyDoomed() {
    // Comes before the early return, because a delay that has run out sets `anythingDoomed`
    // itself.
    DoomWhatIsDue();
    if (!anythingDoomed) return;

    // The hooks may doom more. Nothing is freed until a round finds nobody left to tell.
    for (auto batch = MarkDying(); !batch.empty(); batch = MarkDying()) {
        for (Component* component : batch) CatchUp(*component);
        for (Component* component : batch) {
            if (component->lifeCycle.created) Call(*component, &Component::OnDestroy);
        }
        CancelRoutinesOfTheDying();
    }
    // Cleared before the destructors run, so a doom requested by one of them is kept for the next
    // call.
    anythingDoomed = false;
    FreeTheDying();
}

void Scene::DoomWhatIsDue() {
    std::erase_if(delayedDestructions, [this](const DelayedDestruction& delayed) {
        if (delayed.object && clock.Elapsed() < delayed.due) return false;
        if (delayed.object) delayed.object->Destroy();
        return true;
    });
}

std::vector<Component*> Scene::MarkDying() {
    for (const auto& object : objects) {
        // Climbs to the nearest doomed or dying ancestor, so a doomed grandparent marks this
        // object wherever the two stand in the list.
        for (const SceneObject* above = object.get(); above && !object->dying; above = above->parent) {
            object->dying = above->doomed || above->dying;
        }
    }

    std::vector<Component*> newlyDying;
    for (Component* component : components) {
        Component::LifeCycle& life = component->lifeCycle;
        // Skipping those already marked gives each component one `OnDestroy` and lets the rounds
        // come to an end.
        if (life.dying || !(life.doomed || component->Object().dying)) continue;
        life.dying = true;
        newlyDying.push_back(component);
    }
    std::ranges::sort(newlyDying, GoesBefore);
    return newlyDying;
}

void Scene::FreeTheDying() {
    const auto isDying = [](const Component* component) { return component->lifeCycle.dying; };
    for (auto* list :
         {&components, &awaitingFirstFrame, &physicsStepListeners, &frameListeners, &afterFrameListeners}) {
        std::erase_if(*list, isDying);
    }

    // Destructors run last, when the scene is whole again and every reference to any of the dying is dead.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    // Declared after `deadObjects` and so destroyed before it: the objects are still allocated
    // while component destructors run.
    std::vector<std::unique_ptr<Component>> deadComponents;
    const auto bury = [](auto& owned, auto& grave) {
        owned->Expire();
        grave.push_back(std::move(owned));
    };
    for (auto& object : objects) {
        for (auto& component : object->components) {
            if (isDying(component.get())) bury(component, deadComponents);
        }
        std::erase(object->components, nullptr);
        // Children buried earlier in this loop still live in `deadObjects`, so their flag can be
        // read.
        std::erase_if(object->children, [](const SceneObject* child) { return child->dying; });
        if (object->dying) bury(object, deadObjects);
    }
    std::erase(objects, nullptr);
}

}  // namespace GravenfoldGames
