#pragma once

#include <QString>

#include <functional>
#include <variant>

namespace cloud {

struct Fault {
    QString message; ///< In English, and free of secrets: fit for a log.
    int status = 0;  ///< The HTTP status of a refusal; 0 for any other fault.
};

/// How a request ended: with a value, or with a fault.
template <class Value = std::monostate>
class Result {
public:
    Result(Value value) : _outcome(std::move(value)) {}
    Result(Fault fault) : _outcome(std::move(fault)) {}

    bool isFaulted() const { return std::holds_alternative<Fault>(_outcome); }
    const Fault& fault() const { return std::get<Fault>(_outcome); }
    const Value& value() const { return std::get<Value>(_outcome); }

private:
    std::variant<Value, Fault> _outcome;
};

/// The value of a request that has nothing to give back.
inline constexpr std::monostate Done;

/// Called exactly once, from the dispatcher and within 75 s, unless the client is destroyed first. May be empty.
template <class Value = std::monostate>
using Completion = std::function<void(const Result<Value>&)>;

} // namespace cloud
