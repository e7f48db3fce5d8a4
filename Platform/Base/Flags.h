#pragma once

#include <type_traits>

namespace GravenfoldGames {

/// An enumeration whose values are bits. It says so with a declaration beside it: `void EnableFlags(MyEnum);`.
template <class E>
concept FlagSet = std::is_enum_v<E> && requires(E flags) {
    EnableFlags(flags);
};

template <FlagSet E>
constexpr E operator|(E a, E b) {
    using Bits = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<Bits>(a) | static_cast<Bits>(b));
}

template <FlagSet E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

/// Whether the two sets share a bit.
template <FlagSet E>
constexpr bool HasAny(E flags, E wanted) {
    using Bits = std::underlying_type_t<E>;
    return (static_cast<Bits>(flags) & static_cast<Bits>(wanted)) != 0;
}

}  // namespace GravenfoldGames
