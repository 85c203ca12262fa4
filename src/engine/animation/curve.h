#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// How a curve comes from the key before to this one.
enum class Ease { Linear, In, Out, InOut, Overshoot };

struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOut;
};

/// A value over time, through keys in order of time. It holds its first and last values beyond them.
class Curve {
public:
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}

    float Evaluate(float time) const;
    float endTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

} // namespace engine
