#pragma once

#include <utility>

namespace GravenfoldGames {

/// Does something on the way out of a scope, also when the way out is an exception.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action onExit) : action(std::move(onExit)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { action(); }

private:
    Action action;
};

}  // namespace GravenfoldGames
