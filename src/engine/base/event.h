#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/guard.h"

namespace qb {

// A list of callbacks, run in the order of subscription. A subscription ends with its owner.
// Components usually subscribe through Component::Listen, which also ends when they are disabled.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(const Tracked* owner, Callback callback) {
        SubscribeDuring(owner, owner, std::move(callback));
    }

    template <class Owner, class Class>
    void Subscribe(Owner* owner, void (Class::*method)(Args...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Unsubscribes by itself when `scope` is destroyed.
    void SubscribeDuring(const Tracked* scope, const Tracked* owner, Callback callback) {
        List next = Without(nullptr);
        next.push_back({owner, scope, std::move(callback)});
        Replace(std::move(next));
    }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) { Replace(Without(owner)); }

    // Runs the list as it stands now, less the subscribers that are destroyed on the way.
    void Raise(Args... args) {
        if (!subscribers) return;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.scope) continue;
            Replace(Without(nullptr));
            break;
        }
        const std::shared_ptr<const List> started = subscribers;
        for (const Subscriber& subscriber : *started) {
            if (subscriber.owner)
                Guarded(subscriber.owner, "an event", [&] { subscriber.callback(args...); });
        }
    }

private:
    struct Subscriber {
        Ref<const Tracked> owner;
        Ref<const Tracked> scope;
        Callback callback;
    };
    using List = std::vector<Subscriber>;

    // The running subscriptions, less those of `owner`.
    List Without(const Tracked* owner) const {
        List rest;
        if (!subscribers) return rest;
        for (const Subscriber& subscriber : *subscribers) {
            if (subscriber.scope && subscriber.owner != owner) rest.push_back(subscriber);
        }
        return rest;
    }
    void Replace(List next) { subscribers = std::make_shared<const List>(std::move(next)); }

    std::shared_ptr<const List> subscribers;
};

extern template class Event<>;

}  // namespace qb
