#pragma once

#include "orvane/namespaces.h"

#include <QString>

#include <source_location>
#include <utility>

namespace Kestrelworks::Orvane {

/// Holds a lock of the input gate for as long as it lives, so a routine that is stopped cannot leave input blocked.
class InputLock {
public:
    enum Kind {
        Persistent,
        Droppable, ///< the gate's automatic reset may drop it
    };

    explicit InputLock(Kind kind = Persistent, std::source_location caller = std::source_location::current());
    InputLock(InputLock&& other) noexcept : _code(std::exchange(other._code, {})) {}
    InputLock& operator=(InputLock&& other) noexcept;
    ~InputLock() { Release(); }

    /// Gives the lock back now.
    void Release();
    /// Leaves the lock held for good, or until the gate is reset.
    void Keep() { _code.clear(); }

private:
    QString _code;
};

} // namespace Kestrelworks::Orvane
