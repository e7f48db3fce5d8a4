#pragma once

#include <cstdint>

#include "Platform/Base/Insider.h"
#include "Platform/Base/Ref.h"
#include "Platform/Scene/Routine.h"

namespace GravenfoldGames {

class Clock;
class Scene;
class SceneObject;

/// One piece of an object's behaviour. `SceneObject::Add` makes it, and the scene calls the hooks that it overrides.
///
/// Its life runs: `OnCreate` when its object is first active in a started world; `OnEnable`; `OnFirstFrame`; the three
/// ticks; `OnDisable` and `OnEnable` as often as it or an object above it is switched; and `OnDestroy` at the end of
/// the frame in which it was doomed. An exception from a hook is logged, and the frame goes on.
///
/// A constructor only stores its settings: the component has no object yet.
class Component : public Tracked {
public:
    // A derived class may restate any of these three.
    static constexpr int ExecutionOrder = 0;     ///< lower goes first in every phase; equals go in creation order
    static constexpr bool OnePerObject = false;  ///< adding a second one throws
    using Required = void;                       ///< a component that is added first if the object has none

    virtual ~Component() = default;

    SceneObject& Object() const { return *owningObject; }
    Scene& GetScene() const { return *owningScene; }

    /// The component's own switch.
    bool IsEnabled() const { return lifeCycle.enabled; }
    void SetEnabled(bool on);

    /// Whether it is switched on and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const { return lifeCycle.enabled && lifeCycle.objectActive; }

    /// Dooms the component. It goes on working until the end of the frame.
    void Destroy();

    /// Runs a routine up to its first wait. It then goes on after each physics step until it ends or this component
    /// is destroyed.
    StartedRoutine StartRoutine(Routine routine);

protected:
    const Clock& Time() const;

    /// Called instead of any other hook when the component is added to a world that has not been started.
    virtual void OnEdit() {}

    /// Called once, also for a component that is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Called once, when everything that was added with it has been enabled, and before any of its ticks.
    virtual void OnFirstFrame() {}

    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}

    /// Called while enabled, when someone writes the pose or the parent of its object or of an object above that.
    virtual void OnMoved() {}

    virtual void OnDisable() {}

    /// Called if `OnCreate` was. Whatever is destroyed in the same frame is disabled by now, but still there.
    virtual void OnDestroy() {}

private:
    friend Scene;
    friend SceneObject;

    /// The recurring hooks that a type overrides. The scene makes no other calls.
    struct Hooks {
        bool firstFrame = false;
        bool physicsStep = false;
        bool frame = false;
        bool afterFrame = false;
        bool moved = false;
    };

    /// `&T::OnFrame` is a member of `Component` only as long as no class on the way to T has declared its own.
    template <class T>
    static constexpr Hooks HooksOf() {
        using Inherited = void (Component::*)();
        Hooks hooks;
        // clang-format off
        hooks.firstFrame = !requires { Inherited{&T::OnFirstFrame}; };
        hooks.physicsStep = !requires { Inherited{&T::OnPhysicsStep}; };
        hooks.frame = !requires { Inherited{&T::OnFrame}; };
        hooks.afterFrame = !requires { Inherited{&T::OnAfterFrame}; };
        hooks.moved = !requires { Inherited{&T::OnMoved}; };
        // clang-format on
        return hooks;
    }

    /// What the scene knows of a component and has told it so far.
    struct LifeCycle {
        std::uint64_t serial = 0;  ///< place in the order of creation
        int executionOrder = 0;
        Hooks hooks{};
        bool enabled = true;
        bool objectActive = false;  ///< in the hierarchy
        bool created = false;
        bool running = false;  ///< between `OnEnable` and `OnDisable`
        bool awaitsFirstFrame = false;
        bool hadFirstFrame = false;
        bool doomed = false;
        bool dying = false;  ///< the frame has ended and its destruction has begun
    };

    SceneObject* owningObject = nullptr;
    Scene* owningScene = nullptr;
    LifeCycle lifeCycle;
};

}  // namespace GravenfoldGames
