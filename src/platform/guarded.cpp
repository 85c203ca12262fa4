#include "platform/guarded.h"

#include <QDebug>

#include <atomic>

namespace platform {

namespace {
std::atomic<int> reported = 0;
}

void ReportException(const std::exception_ptr& exception) {
    ++reported;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        qCritical("Unhandled exception: %s", error.what());
    } catch (...) {
        qCritical("Unhandled exception of an unknown type");
    }
}

int reportedExceptions() {
    return reported;
}

} // namespace platform
