#pragma once

#include <functional>
#include <utility>

namespace engine {

/// Runs `reset` each time a scene has ended.
void AfterEveryScene(std::function<void()> reset);

/// A static that goes back to its first value when the scene ends, so that the next scene starts clean.
/// (A static `Ref` needs no help: its target ends with the scene.)
template <class Value>
class SceneStatic {
public:
    SceneStatic(Value first = {}) : _value(first) {
        AfterEveryScene([this, first] { _value = first; });
    }
    SceneStatic(const SceneStatic&) = delete;

    SceneStatic& operator=(Value value) {
        _value = std::move(value);
        return *this;
    }

    operator const Value&() const { return _value; }
    Value& operator*() { return _value; }
    Value* operator->() { return &_value; }

private:
    Value _value;
};

} // namespace engine
