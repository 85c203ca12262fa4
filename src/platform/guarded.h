#pragma once

#include <exception>
#include <utility>

namespace platform {

/// Logs an exception that nobody handled, and counts it.
void ReportException(const std::exception_ptr& exception);

/// How many exceptions were reported since the process started. A healthy run has none.
int reportedExceptions();

/// Calls code that the caller knows nothing about; an exception ends that call alone.
template <class Call>
void Guarded(Call&& call) {
    try {
        std::forward<Call>(call)();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

} // namespace platform
