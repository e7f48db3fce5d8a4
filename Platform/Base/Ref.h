#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace GravenfoldGames {

namespace Detail {

/// A counted share in the small record that outlasts a tracked object, to tell the remaining holders that it is gone.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) noexcept : record(other.record) {
        if (IsSet()) ++record->holders;
    }
    Lifeline(Lifeline&& other) noexcept : record(std::exchange(other.record, &Unset)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(record, other.record);
        return *this;
    }
    ~Lifeline() {
        if (IsSet()) Release();
    }

    static Lifeline Begin();
    void Cut() {
        if (IsSet()) record->alive = false;
    }

    bool IsSet() const { return record != &Unset; }
    bool IsAlive() const { return record->alive; }
    bool operator==(const Lifeline&) const = default;

private:
    struct Record {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void Release() noexcept;

    /// The record of every empty lifeline, so that the test of a reference, which runs far more often than its copies,
    /// is one look. It is never counted, cut or written.
    static constinit inline Record Unset{.holders = 0, .alive = false};

    Record* record = &Unset;
};

[[noreturn]] void ThrowNotLive();

template <class From, class To>
concept PointerConvertsTo = std::convertible_to<From*, To*>;

}  // namespace Detail

/// Anything that a `Ref` can name and that can subscribe to an `Event`. A bare one serves as a scope for subscriptions.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { Expire(); }

protected:
    /// Kills every reference ahead of the destructor, so that nothing can reach a half-destroyed object.
    void Expire() { lifeline.Cut(); }

private:
    template <class>
    friend class Ref;

    Detail::Lifeline lifeline = Detail::Lifeline::Begin();
};

/// A handle that does not own its target and never dangles. It is empty, live, or dead once the target is destroyed.
///
/// A dead reference tests false and yields null like an empty one, but it keeps its identity: it equals the other
/// references to the same target and no others, so it can still be found in a list and taken out.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : target(object) {
        if (object) lifeline = static_cast<const Tracked*>(object)->lifeline;
    }

    template <Detail::PointerConvertsTo<T> Derived>
    Ref(const Ref<Derived>& other) : target(other.Get()), lifeline(other.lifeline) {}

    /// The target, or null when the reference is empty or dead. Good until the end of the frame.
    T* Get() const { return lifeline.IsAlive() ? target : nullptr; }

    /// Throws `std::logic_error` unless the reference is live.
    T& operator*() const {
        if (!lifeline.IsAlive()) Detail::ThrowNotLive();
        return *target;
    }
    T* operator->() const { return &**this; }

    explicit operator bool() const { return lifeline.IsAlive(); }
    bool IsEmpty() const { return !lifeline.IsSet(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.lifeline == b.lifeline; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    Detail::Lifeline lifeline;
};

}  // namespace GravenfoldGames
