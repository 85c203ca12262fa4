#pragma once

#include <memory>
#include <utility>

namespace engine {

/// What has to be worked out again after a change. Each includes the one before it.
enum class Change {
    Paint,
    Layout,
    Content, ///< also whatever the component made from its properties, such as shaped text
};

/// Something that the scene owns: an object or a component. Others refer to it by `Ref`.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    virtual void Changed(Change change) = 0;

protected:
    /// From now on every `Ref` to this reads as null.
    void _Expire() { _life.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A value that tells its owner when it changes. Read it as `text->color()`, set it as `text->color = red`.
template <class Value, Change change = Change::Paint>
class Property {
public:
    Property(Entity* owner, Value value = {}) : _owner(owner), _value(std::move(value)) {}
    Property(const Property&) = delete;

    const Value& operator()() const { return _value; }

    Property& operator=(Value value) {
        if (!(value == _value)) {
            _value = std::move(value);
            _owner->Changed(change);
        }
        return *this;
    }

private:
    Entity* _owner;
    Value _value;
};

template <class Value>
using LayoutProperty = Property<Value, Change::Layout>;

template <class Value>
using ContentProperty = Property<Value, Change::Content>;

} // namespace engine
