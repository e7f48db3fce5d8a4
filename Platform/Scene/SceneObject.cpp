/*
 * Keeps the tree of objects and the two poses of each: the true local one and an optional shown
 * one that covers it outside physics steps. Writing the true pose here drops the shown one and
 * sends `OnMoved` down the subtree. Switching or moving an object within the tree has the scene
 * bring activity flags and hooks up to date.
 */
#include "Platform/Scene/SceneObject.h"

#include <stdexcept>

#include "Platform/Scene/Scene.h"

namespace GravenfoldGames {

SceneObject::SceneObject(Scene& owner, std::string objectName, const Transform& pose)
    : scene(owner), local(pose), name(std::move(objectName)) {}

void SceneObject::SetActive(bool on) {
    if (active == on) return;
    active = on;
    scene.SpreadActivity(*this);
}

void SceneObject::Destroy() {
    doomed = true;
    scene.anythingDoomed = true;
}

void SceneObject::DestroyAfter(float scaledSeconds) {
    // The due time is absolute: 2 s asked for at 10 s falls due at 12. A delay of zero is met by
    // the next `DestroyDoomed`.
    scene.delayedDestructions.push_back({*this, scene.Time().Elapsed() + scaledSeconds});
}

SceneObject& SceneObject::CreateChild(std::string childName, const Transform& pose) {
    SceneObject& child = scene.CreateObject(std::move(childName), pose);
    // `SetParent` leaves the local pose alone, so `pose` is relative to this object. Below an
    // inactive parent the child is switched off here, before it has any components.
    child.SetParent(this);
    return child;
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (newParent == parent) return;
    // Tested before anything changes, so a throw leaves the tree as it was. `IsWithin` counts the
    // object itself, which rules out being its own parent.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("'" + name + "' cannot be put below itself");

    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // Announced under the old activity: components running so far hear `OnMoved`, even if the new
    // parent is about to disable them.
    Teleported();
    scene.SpreadActivity(*this);
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

Transform SceneObject::LocalTransform() const {
    return shownLocal && !scene.stepping ? *shownLocal : local;
}

Transform SceneObject::WorldTransform() const {
    // A step sees only true poses, and their chain has no choice to make at each level.
    if (scene.stepping) return TrueWorldTransform();
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Transform SceneObject::TrueWorldTransformBelowParent() const {
    return parent->TrueWorldTransform() * local;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    local.position = position;
    Teleported();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    local.rotation = glm::normalize(rotation);
    Teleported();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    local.scale = scale;
    Teleported();
}

void SceneObject::SetPosition(const Vec3& position) {
    // Only the position is used; the rotation passed in is a filler, and the local rotation and
    // scale stay.
    SetLocalPosition(InParentFrame(position, IdentityRotation).position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(InParentFrame(Vec3(0.0f), rotation).rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
    local = InParentFrame(position, glm::normalize(rotation));
    Teleported();
}

void SceneObject::SetShownPose(const Vec3& position, const Quat& rotation) {
    shownLocal = InParentFrame(position, rotation);
}

Transform SceneObject::InParentFrameBelowParent(const Vec3& position, const Quat& rotation) const {
    // Outside a step this includes the parent's shown pose, the same one that `Position` reads, so
    // a world position just written reads back the same up to rounding.
    const Transform frame = parent->WorldTransform();
    // With the parent turned by 90 degrees, a world rotation of 120 about the same axis becomes a
    // local 30.
    return {frame.InverseTransformPoint(position), Inverse(frame.rotation) * rotation, local.scale};
}

void SceneObject::Teleported() {
    // Dropped before the hooks run, so that `OnMoved` already reads the new pose.
    shownLocal.reset();
    AnnounceMove();
}

void SceneObject::AnnounceMove() {
    // Uses an index and reads the size anew each time, because a hook may add components and
    // reallocate the vector.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.lifeCycle.hooks.moved && component.lifeCycle.running) scene.Call(component, &Component::OnMoved);
    }
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->AnnounceMove();
}

void SceneObject::ThrowSecondComponent() const {
    throw std::logic_error("'" + name + "' already has a component of a type that allows only one for each object");
}

void SceneObject::Adopt(std::unique_ptr<Component> component, int executionOrder, Component::Hooks hooks) {
    component->owningObject = this;
    component->owningScene = &scene;
    component->lifeCycle.executionOrder = executionOrder;
    component->lifeCycle.hooks = hooks;
    component->lifeCycle.objectActive = activeInHierarchy;
    // Comes last, because `Enrol` may call hooks at once, and they need the fields above and must
    // find the component on its object.
    scene.Enrol(*components.emplace_back(std::move(component)));
}

}  // namespace GravenfoldGames
