/*
 * Links awaiting routines through `caller` and `callee`, so that resuming the outermost one
 * continues the innermost, and control returns up the chain as each ends.
 */
#include "Platform/Scene/Routine.h"

namespace GravenfoldGames {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle ended) const noexcept {
    const Handle waiting = ended.promise().caller;
    if (!waiting) return std::noop_coroutine();

    // Unlinked first, or the next `Resume` would walk down into the ended routine.
    waiting.promise().callee = {};
    return waiting;
}

void Routine::Resume() {
    Handle innermost = handle;
    while (innermost.promise().callee) innermost = innermost.promise().callee;
    innermost.resume();
    await_resume();
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    caller.promise().callee = handle;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

}  // namespace GravenfoldGames
