#pragma once

#include <memory>

namespace GravenfoldGames::Host {

template <auto Free>
struct FreeWith {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns what a C library handed out: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace GravenfoldGames::Host
