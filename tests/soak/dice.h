#pragma once

#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>

namespace soak {

/// Every choice of a run comes from here, so that its seed repeats it.
class Dice {
public:
    explicit Dice(quint32 seed) : _generator(seed) {}

    bool Chance(double share) { return _generator.generateDouble() < share; }
    int Below(qsizetype count) { return _generator.bounded(int(count)); }
    double Between(double least, double most) { return least + _generator.bounded(most - least); }

    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::ssize(list)));
    }
    template <class Value>
    Value Pick(std::initializer_list<Value> list) {
        return Pick<std::initializer_list<Value>>(list);
    }

    /// By the `weight` of each. The list is not empty.
    template <class List>
    const auto& Weighted(const List& list) {
        int total = 0;
        for (const auto& entry : list)
            total += entry.weight;
        auto chosen = std::begin(list);
        for (int left = Below(total); left >= chosen->weight; ++chosen)
            left -= chosen->weight;
        return *chosen;
    }

private:
    QRandomGenerator _generator;
};

} // namespace soak
