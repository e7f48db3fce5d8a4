#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Log.h"
#include "Platform/Scene/SceneObject.h"

namespace GravenfoldGames {

/// Owns the objects of a world and leads their components through the life cycle.
class Scene {
public:
    Scene(const Clock& worldClock, const Log& worldLog);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Destroys what is left in the ordinary way, hooks and all.
    ~Scene();

    const Clock& Time() const { return clock; }
    const Log& GetLog() const { return log; }

    /// False while the scene is still being edited.
    bool IsRunning() const { return started; }

    /// A new, active top-level object.
    SceneObject& CreateObject(std::string name, const Transform& pose = {});

    // Searches answer in the order of creation.

    /// The first active object of that name, or null.
    SceneObject* FindObject(std::string_view name) const;

    template <class T>
    T* FindAny(Include include) const {
        for (Component* component : components) {
            if (T* found = Match<T>(*component, include)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindAll(Include include) const {
        std::vector<Ref<T>> all;
        for (Component* component : components) {
            if (T* found = Match<T>(*component, include)) all.emplace_back(found);
        }
        return all;
    }

    // Services are what the world offers beside the scene: physics, devices, preferences and so on.

    /// The service must outlive the scene.
    template <class T>
    void Provide(T& service) {
        services.push_back({&ServiceKey<T>, &service});
    }

    /// Throws if nothing of that type was provided.
    template <class T>
    T& Service() const {
        for (const ProvidedService& provided : services) {
            if (provided.key == &ServiceKey<T>) return *static_cast<T*>(provided.service);
        }
        ThrowNoSuchService(typeid(T));
    }

    /// Calls into a component of `object`. An exception goes to the log instead of ending the frame.
    template <class Callback>
    void Guarded(const SceneObject& object, Callback&& callback) const {
        try {
            callback();
        } catch (...) {
            LogCurrentException(object);
        }
    }

    // The phases of a frame, for the world to call.

    /// Ends the editing: creates and enables everything that is active.
    void Start();

    /// Calls the components, then `advance`, then the routines, all of them seeing true poses.
    void RunPhysicsStep(const std::function<void()>& advance);
    void RunFrameCalls();
    void RunAfterFrameCalls();
    void DestroyDoomed();

private:
    friend Component;
    friend SceneObject;

    using Hook = void (Component::*)();

    template <class T>
    static inline char ServiceKey = 0;  ///< only its address matters

    struct ProvidedService {
        const void* key;
        void* service;
    };

    struct DelayedDestruction {
        Ref<SceneObject> object;
        double due;  ///< s of scaled elapsed time
    };

    struct RunningRoutine {
        Component* owner;
        Routine routine;
        std::shared_ptr<RoutineProgress> progress;
        std::uint64_t startedInRound;
    };

    template <class T>
    static T* Match(Component& component, Include include) {
        return component.Object().Passes(include) ? dynamic_cast<T*>(&component) : nullptr;
    }

    static bool GoesBefore(const Component* a, const Component* b);
    [[noreturn]] static void ThrowNoSuchService(const std::type_info& type);
    std::string LogCurrentException(const SceneObject& object) const;
    void Call(Component& component, Hook hook) const;

    void Enrol(Component& component);
    void SpreadActivity(SceneObject& root);
    void CollectSwitched(SceneObject& object);
    void CatchUpFrom(std::size_t first);
    void CatchUp(Component& component);
    void RunFirstFrameCalls();
    void Tick(const std::vector<Component*>& listeners, Hook hook);

    StartedRoutine StartRoutine(Component& owner, Routine routine);
    void Resume(RunningRoutine& running);
    void ResumeRoutines();

    void DoomWhatIsDue();
    std::vector<Component*> MarkDying();
    void CancelRoutinesOfTheDying();
    void FreeTheDying();

    const Clock& clock;
    const Log& log;
    std::vector<ProvidedService> services;

    std::vector<std::unique_ptr<SceneObject>> objects;  ///< in creation order
    std::vector<Component*> components;                 ///< in creation order
    std::uint64_t nextSerial = 0;
    bool started = false;
    bool stepping = false;

    /// Components whose hooks are about to be called. A hook that switches more objects stacks its own batch on top.
    std::vector<Component*> switched;
    std::vector<Component*> awaitingFirstFrame;

    // In execution order. They change only between passes, so a pass can walk them whatever its hooks do.
    std::vector<Component*> physicsStepListeners, frameListeners, afterFrameListeners;

    std::list<RunningRoutine> routines;
    std::uint64_t resumptionRound = 0;

    std::vector<DelayedDestruction> delayedDestructions;
    bool anythingDoomed = false;
};

}  // namespace GravenfoldGames
