#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Transform.h"

namespace GravenfoldGames {

/// Whether a search also looks at objects that are inactive in the hierarchy. Disabled components are always found.
enum class Include { ActiveOnly, Inactive };

template <class T>
concept HasSettings = requires {
    typename T::Settings;
};

template <class T>
concept HasNoSettings = !HasSettings<T>;

/// A named place in the scene's tree that carries components.
class SceneObject final : public Tracked {
public:
    Scene& GetScene() const { return scene; }
    const std::string& Name() const { return name; }

    /// The object's own switch.
    bool IsActive() const { return active; }
    void SetActive(bool on);

    /// Whether it and every object above it are switched on.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Dooms the object and everything below it. They go on working until the end of the frame.
    void Destroy();
    void DestroyAfter(float scaledSeconds);

    // The tree

    SceneObject* Parent() const { return parent; }
    std::span<SceneObject* const> Children() const { return children; }
    SceneObject& CreateChild(std::string childName, const Transform& pose = {});

    /// Keeps the local pose. Null makes it a top-level object; an object below this one throws.
    void SetParent(SceneObject* newParent);

    /// Whether this is `root` or lies below it. Asked of colliders in every probe of the ground, so it is inline.
    bool IsWithin(const SceneObject& root) const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (object == &root) return true;
        }
        return false;
    }

    /// The first object of that name below this one, depth first, active or not.
    SceneObject* FindDescendant(std::string_view wanted) const;

    // The pose. A moving body shows a pose between its physics steps, so that it moves smoothly at any frame rate.
    // Physics steps and routines read the true pose here, and everyone else the shown one. Writing a pose teleports.

    Transform LocalTransform() const;
    Transform WorldTransform() const;
    Vec3 Position() const { return WorldTransform().position; }
    Quat Rotation() const { return WorldTransform().rotation; }

    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    // The pose as the simulation deals with it. None of this counts as a teleport.

    const Transform& TrueLocalTransform() const { return local; }
    /// At the top of the tree, where bodies mostly stand, the true pose is the local one, read without a call.
    Transform TrueWorldTransform() const { return parent ? TrueWorldTransformBelowParent() : local; }
    /// Its rotation alone, to the last bit, for a caller that needs no position.
    Quat TrueWorldRotation() const { return parent ? parent->TrueWorldRotation() * local.rotation : local.rotation; }
    void SetSimulatedPose(const Vec3& position, const Quat& rotation) {
        local = InParentFrame(position, rotation);
        shownLocal.reset();
    }

    /// Holds until the true pose next changes.
    void SetShownPose(const Vec3& position, const Quat& rotation);

    // Components

    /// `object.Add<Lamp>({.brightness = 2.0f})`. In a started world, on an active object, it is enabled on return.
    template <HasSettings T>
    T& Add(typename T::Settings settings = {}) {
        return Emplace<T>(std::move(settings));
    }

    /// For a component without `Settings`, whose constructor receives the arguments.
    template <HasNoSettings T, class... Args>
    T& Add(Args&&... args) {
        return Emplace<T>(std::forward<Args>(args)...);
    }

    /// The first component that is a T, which may be a base class or an interface; null if there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Looks at this object first, then at its children, depth first.
    template <class T>
    T* FindInTree(Include include) const {
        if (!Passes(include)) return nullptr;
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->FindInTree<T>(include);
        return found;
    }

    /// Looks at this object first, then upward, active or not.
    template <class T>
    T* FindInAncestors() const {
        T* found = Find<T>();
        return found || !parent ? found : parent->FindInAncestors<T>();
    }

    /// Visits each T on this object, in the order in which they were added. The visitor may add more.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (T* found = dynamic_cast<T*>(components[i].get())) visit(*found);
        }
    }

    /// Visits each T on this object and below it, in the order of `FindInTree`.
    template <class T, class Visitor>
    void ForEachInTree(Include include, Visitor&& visit) const {
        if (!Passes(include)) return;
        ForEach<T>(visit);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree<T>(include, visit);
    }

    /// Whether a search of that kind looks at this object.
    bool Passes(Include include) const { return activeInHierarchy || include == Include::Inactive; }

private:
    friend Scene;

    SceneObject(Scene& owner, std::string objectName, const Transform& pose);

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        if (T::OnePerObject && Find<T>()) ThrowSecondComponent();
        if constexpr (!std::is_void_v<typename T::Required>) {
            if (!Find<typename T::Required>()) Add<typename T::Required>();
        }
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), T::ExecutionOrder, Component::HooksOf<T>());
        return added;
    }

    [[noreturn]] void ThrowSecondComponent() const;
    void Adopt(std::unique_ptr<Component> component, int executionOrder, Component::Hooks hooks);
    Transform TrueWorldTransformBelowParent() const;
    /// A world pose as the local one, with the scale kept. Bodies mostly stand at the top, where nothing changes.
    Transform InParentFrame(const Vec3& position, const Quat& rotation) const {
        return parent ? InParentFrameBelowParent(position, rotation) : Transform{position, rotation, local.scale};
    }
    Transform InParentFrameBelowParent(const Vec3& position, const Quat& rotation) const;
    void Teleported();
    void AnnounceMove();

    Scene& scene;
    SceneObject* parent = nullptr;
    Transform local;
    std::optional<Transform> shownLocal;
    bool active = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    bool dying = false;  ///< the frame has ended and its destruction has begun
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

}  // namespace GravenfoldGames
