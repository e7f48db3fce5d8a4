#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Base/Ref.h"
#include "Platform/Base/ScopeExit.h"

namespace GravenfoldGames {

/// A list of handlers that are called in the order in which they subscribed. Raising it allocates nothing.
///
/// A subscription ends with its subscriber. A handler may subscribe (the newcomer hears the next raise), unsubscribe
/// (which holds at once) and raise the event again.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Tracked& subscriber, Handler handler) {
        DropEnded();
        subscriptions.push_back(std::make_unique<Subscription>(Subscription{subscriber, std::move(handler)}));
    }

    template <class Subscriber, class Owner>
    void Subscribe(Subscriber& subscriber, void (Owner::*method)(Args...)) {
        Subscribe(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    /// Ends every subscription of this subscriber.
    void Unsubscribe(const Tracked& subscriber) {
        for (auto& subscription : subscriptions) {
            if (subscription->subscriber.Get() == &subscriber) subscription->subscriber = nullptr;
        }
        DropEnded();
    }

    void Raise(Args... args) {
        ++raisesUnderWay;
        const ScopeExit done([this] { --raisesUnderWay; });
        for (std::size_t i = 0, count = subscriptions.size(); i < count; ++i) {
            const Subscription& subscription = *subscriptions[i];
            if (subscription.subscriber) subscription.handler(args...);
        }
    }

private:
    struct Subscription {
        Ref<const Tracked> subscriber;
        Handler handler;
    };

    void DropEnded() {
        if (raisesUnderWay > 0) return;
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->subscriber; });
    }

    /// Boxed, so that a running handler stays where it is when the list grows under it.
    std::vector<std::unique_ptr<Subscription>> subscriptions;
    int raisesUnderWay = 0;
};

/// An event that anyone may hear but only its owner may raise.
template <class Owner, class... Args>
class EventOf : private Event<Args...> {
public:
    using Event<Args...>::Subscribe;
    using Event<Args...>::Unsubscribe;

private:
    friend Owner;
    using Event<Args...>::Raise;
};

}  // namespace GravenfoldGames
