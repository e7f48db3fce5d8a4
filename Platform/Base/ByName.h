#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Base/Insider.h"

namespace GravenfoldGames {

/// Pointers to the non-public members of one class: to fields of its `Settings`, to its other fields, and to
/// operations without a result.
using MemberTable = std::map<std::string_view, std::any>;

/// The key of the door behind which a class's table is written:
///
///     template <>
///     struct Insider::Door<MembersOf<Lamp>> {
///         static MemberTable Table() { return {{"brightness", &Lamp::Settings::brightness}}; }
///     };
template <class Owner>
struct MembersOf;

namespace Detail {

template <class Owner>
std::any MemberNamed(std::string_view name) {
    const MemberTable table = Insider::Door<MembersOf<Owner>>::Table();
    const auto member = table.find(name);
    if (member == table.end()) throw std::invalid_argument("No member is named '" + std::string(name) + "'.");
    return member->second;
}

[[noreturn]] inline void ThrowWrongType(std::string_view name) {
    throw std::invalid_argument("The member '" + std::string(name) + "' is of another type.");
}

}  // namespace Detail

// Each of these throws `std::invalid_argument` for a name that is not in the table, or a type that is not the exact
// one.

template <class T, class Owner>
T& FieldByName(Owner& owner, std::string_view name) {
    const std::any member = Detail::MemberNamed<Owner>(name);
    if (const auto* field = std::any_cast<T Owner::Settings::*>(&member)) return Insider::SettingsOf(owner).**field;
    if (const auto* field = std::any_cast<T Owner::*>(&member)) return owner.**field;
    Detail::ThrowWrongType(name);
}

template <class T, class Owner>
void SetByName(Owner& owner, std::string_view name, T value) {
    FieldByName<T>(owner, name) = std::move(value);
}

template <class Owner, class... Args>
void CallByName(Owner& owner, std::string_view name, Args... args) {
    const std::any member = Detail::MemberNamed<Owner>(name);
    const auto* operation = std::any_cast<void (Owner::*)(Args...)>(&member);
    if (!operation) Detail::ThrowWrongType(name);
    (owner.**operation)(args...);
}

}  // namespace GravenfoldGames
