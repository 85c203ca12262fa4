#pragma once

#include "gateway/firebase_controller.h"
#include "orvane/orvane.h"

inline FirebaseController& Firebase() {
    return *FirebaseController::Instance;
}

/// A gateway operation with its result slot. It tells how the last one that it ran went:
///
///     BackendCall call;
///     co_await call.Run(&FirebaseController::GetOrder, restaurantCode, orderCode);
///     if (call.failed())
///         co_return;
class BackendCall {
public:
    /// Shows the loader meanwhile, and a failure in the toast.
    template <class Operation, class... Arguments>
    Routine Run(Operation operation, const Arguments&... arguments) {
        return _Attend(RunQuietly(operation, arguments...));
    }

    /// Shows nothing.
    template <class Operation, class... Arguments>
    Routine RunQuietly(Operation operation, const Arguments&... arguments) {
        _resultCode = Firebase().GenerateResult();
        return (Firebase().*operation)(_resultCode, arguments...);
    }

    bool failed() const { return !Firebase().GetResultState(_resultCode); }
    /// After a failure, the text to show: the backend's own reason for a refusal that the gateway does not explain.
    QString text() const;

private:
    Routine _Attend(Routine operation) const;

    QString _resultCode;
};
