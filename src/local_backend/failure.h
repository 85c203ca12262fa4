#pragma once

#include "local_backend/server/message.h"

#include <QString>

#include <stdexcept>

namespace local_backend {

struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The data cannot be kept, for want of room, cannot be read, for it is damaged, or its folder cannot be used, for it
/// may not be read or written or holds something else where a file should be. Nothing has been changed.
struct DataFault : Error {
    enum class Cause { DiskFull, Damaged, Unusable };

    DataFault(Cause cause, const QString& message) : Error(message), cause(cause) {}

    Cause cause;
};

/// Ends a request with an error reply, and undoes whatever it wrote.
struct Failure : Error {
    Failure(Status status, const QString& message) : Error(message), status(status) {}

    Status status;
};

inline void Require(bool condition, Status status, const QString& message) {
    if (!condition)
        throw Failure(status, message);
}

} // namespace local_backend
