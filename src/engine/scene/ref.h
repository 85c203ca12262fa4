#pragma once

#include "engine/scene/entity.h"

#include <concepts>

namespace engine {

[[noreturn]] void ThrowNullRef(const char* user);

/// A weak reference to an object, a component, or an interface that a component implements.
/// It reads as null once its target is destroyed; using it then throws, which ends that routine or handler alone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> Target>
    Ref(Target* target) : _target(target) {
        if (const Entity* entity = dynamic_cast<const Entity*>(target))
            _life = entity->_life;
    }

    template <std::derived_from<T> Target>
    Ref(Target& target) : Ref(&target) {}

    template <class Target>
        requires(!std::same_as<Target, T> && std::convertible_to<Target*, T*>)
    Ref(const Ref<Target>& other) : _target(other.get()), _life(other._life) {}

    T* get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_life.expired())
            ThrowNullRef(__PRETTY_FUNCTION__);
        return _target;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    template <class>
    friend class Ref;

    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace engine
