/*
 * Ends runs of the gateway's operations and decides whether an answer that comes late may still
 * count. The constructor notes each run as the latest of its name, and the continuations carry a
 * copy of the operation, so they can outlive the caller's object and ask `_isWanted` before they
 * act.
 */
#include "gateway/operation.h"

#include "orvane/app_strings.h"

FirebaseController::Operation::Operation(FirebaseController& gateway, QString resultCode, Shape shape, QString name)
    : _gateway(gateway), _resultCode(std::move(resultCode)), _shape(shape), _name(std::move(name)),
      _userCode(gateway._userCode()) {
    gateway._latestRuns[_name] = _resultCode;
}

void FirebaseController::Operation::End(bool isSuccess, const QString& text) const {
    _gateway->SetResult(_resultCode, isSuccess, text);
}

void FirebaseController::Operation::Refuse(const QString& textCode) const {
    End(false, TextOf(textCode));
}

cloud::Completion<cloud::Snapshot> FirebaseController::Operation::Taking(Take take) const {
    return Then<cloud::Snapshot>([*this, take](const cloud::Snapshot& document) { End(take(document)); });
}

cloud::Completion<> FirebaseController::Operation::Written() const {
    return Then<std::monostate>([*this](std::monostate) { End(true); });
}

// A late answer still counts, unless it would replace a newer one or land in another account's user.
bool FirebaseController::Operation::_isWanted() const {
    if (!_gateway)
        return false;
    if (_gateway->GetResultBusy(_resultCode))
        return true;
    // After a failure the run is no longer busy. If run B has started under the same name since
    // run A, a late answer to A finds B's code here and is dropped.
    return !_shape.ignoresLateAnswer() && _gateway->_latestRuns.value(_name) == _resultCode &&
           _gateway->_userCode() == _userCode;
}

void FirebaseController::Operation::_NoteFault(const cloud::Fault& fault) const {
    // A status of zero counts as no answer.
    _gateway->wasLastFaultAnswered = fault.status > 0;
    if (_gateway->_results.contains(_resultCode) && _gateway->GetResultBusy(_resultCode))
        _gateway->_results[_resultCode].status = fault.status;
}

QString TextOf(const QString& code) {
    return Kestrelworks::Orvane::AppStrings::Get(code, 0);
}
