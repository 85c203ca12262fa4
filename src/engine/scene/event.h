#pragma once

#include "engine/scene/ref.h"
#include "platform/guarded.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Calls the listeners that it had when it was raised, in order, less those since removed or whose owner is gone.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Listens for as long as `owner` lives.
    void Add(Ref<Entity> owner, Handler handler) { _Add({std::move(handler), std::move(owner), true, false}); }
    /// Listens for as long as the event lives.
    void Add(Handler handler) { _Add({std::move(handler), nullptr, false, false}); }
    /// Listens to the next raise only.
    void AddOnce(Ref<Entity> owner, Handler handler) { _Add({std::move(handler), std::move(owner), true, true}); }

    /// `event.Add(this, &Page::OnNavBar)`; `owner` is a pointer or a `Ref`.
    template <class Owner, class Class>
    void Add(const Owner& owner, void (Class::*method)(Arguments...)) {
        Add(owner, [target = &*owner, method](Arguments... arguments) { (target->*method)(arguments...); });
    }

    /// Removes every listener of `owner`.
    void Remove(const Ref<Entity>& owner) {
        for (const auto& listener : _listeners)
            listener->isRemoved |= listener->isOwned && listener->owner == owner;
    }

    void Invoke(Arguments... arguments) const {
        for (const auto listeners = _listeners; const auto& listener : listeners) {
            if (listener->isGone())
                continue;
            listener->isRemoved = listener->isOnce;
            platform::Guarded([&] { listener->handler(arguments...); });
        }
    }

private:
    struct Listener {
        Handler handler;
        Ref<Entity> owner;
        bool isOwned;
        bool isOnce;
        bool isRemoved = false;

        bool isGone() const { return isRemoved || (isOwned && !owner); }
    };

    void _Add(Listener listener) {
        std::erase_if(_listeners, [](const auto& old) { return old->isGone(); });
        _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

} // namespace engine
