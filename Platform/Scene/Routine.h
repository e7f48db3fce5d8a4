#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace GravenfoldGames {

/// Work that spans physics steps, written from top to bottom as a coroutine.
///
/// A routine does nothing until a component starts it or another routine awaits it. An awaited routine runs in place:
/// its caller goes on in the resumption in which it ends, or receives its exception. Objects can be destroyed while a
/// routine waits, so it holds them by `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Handle caller{};  ///< waits for this routine
        Handle callee{};  ///< this routine waits for it
        std::exception_ptr error{};
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs on to the next wait or to the end, and throws the exception that ended the routine, if one did.
    void Resume();
    bool IsDone() const { return handle.done(); }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// `co_await NextPhysicsStep();` goes on when the next step has advanced the bodies and reported its contacts.
inline std::suspend_always NextPhysicsStep() {
    return {};
}

/// How a started routine is getting on.
struct RoutineProgress {
    enum class State { Running, Finished, Failed, Cancelled };

    State state = State::Running;
    std::string error{};  ///< what the exception said, once the state is Failed
};

using StartedRoutine = std::shared_ptr<const RoutineProgress>;

}  // namespace GravenfoldGames
