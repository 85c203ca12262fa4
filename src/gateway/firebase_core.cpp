#include "codec/timestamp.h"
#include "engine/scene/scene.h"
#include "gateway/firebase_controller.h"
#include "gateway/firebase_subcontroller.h"
#include "gateway/operation.h"
#include "model/codes.h"
#include "orvane/input_lock.h"

#include <QDebug>

#include <utility>

using engine::Routine;
using Kestrelworks::Orvane::BoolExtender;
using Kestrelworks::Orvane::InputLock;

namespace {

constexpr double Limit = 10;
constexpr double FunctionGrace = 60;
constexpr double ShortestWait = 1;

double EngineTime() {
    return engine::Scene::Current().time();
}

} // namespace

void FirebaseController::OnCreated() {
    Instance = this;
    object().Add<FirebaseSubcontroller>(_client.storage());
}

void FirebaseController::OnAppQuit() {
    if (_isAnonymous())
        _client.accounts().Delete();
}

bool FirebaseController::isFullComplete() const {
    return state().user && state().user->isFullComplete(firebaseUser);
}

AppState& FirebaseController::state() const {
    const auto state = _state.lock();
    return state ? *state : _emptyState;
}

void FirebaseController::ChangeUser(const std::function<void(User&)>& change) {
    if (std::optional<User>& user = state().user)
        change(*user);
    for (User& saved : _savedUsers)
        change(saved);
}

QString FirebaseController::GenerateResult() {
    QString resultCode = NewShortCode();
    while (_results.contains(resultCode))
        resultCode = NewShortCode();
    _results.insert(resultCode, {});
    return resultCode;
}

void FirebaseController::SetResult(const QString& resultCode, bool value, const QString& data) {
    FirebaseResult& result = _results[resultCode];
    result.state = value ? BoolExtender::TRUE : BoolExtender::FALSE;
    result.data = data.isEmpty() ? TextOf("OOPS_ERROR") : data;
    _SettleUser(resultCode);
}

bool FirebaseController::GetResultBusy(const QString& resultCode) const {
    return _results.value(resultCode).state == BoolExtender::NULL_;
}

int FirebaseController::GetResultStatus(const QString& resultCode) const {
    return GetResultState(resultCode) ? 0 : _results.value(resultCode).status;
}

bool FirebaseController::GetResultState(const QString& resultCode) const {
    return _results.value(resultCode).state == BoolExtender::TRUE;
}

QString FirebaseController::GetResultData(const QString& resultCode) const {
    return _results.value(resultCode).data;
}

Routine FirebaseController::Wait(QString resultCode, double timer, bool fakeWait) {
    while (GetResultBusy(resultCode) && EngineTime() - timer < Limit)
        co_await engine::EndOfFrame;
    if (GetResultBusy(resultCode)) {
        wasLastFaultAnswered = false; // no answer came
        SetResult(resultCode, false);
    }
    if (fakeWait && EngineTime() - timer < ShortestWait)
        co_await engine::Seconds(timer + ShortestWait - EngineTime());
}

Routine FirebaseController::Timestamp(QString resultCode) {
    return _Operate(resultCode, {.fakeWait = true}, [this](const Operation& operation) {
        const cloud::DocumentPath path = _UserPath({"timestamps", "timestamp_" + NewShortCode()});
        const auto measure = [this, path](const cloud::Snapshot& document) {
            const auto serverMillis = codec::TimestampMillis(codec::Member(document.data, "value"));
            if (!serverMillis)
                return false;
            firebaseTimestamp = {false, *serverMillis - engine::CurrentDevice().clock.epochMillis()};
            _client.documents().Delete(path);
            return true;
        };
        const auto readBack = [=, this](std::monostate) { _client.documents().Get(path, operation.Taking(measure)); };
        _client.documents().Merge(path, {{"value", cloud::ServerTimestamp()}},
                                  operation.Then<std::monostate>(readBack));
    });
}

Routine FirebaseController::Download(QString resultCode, QString path) {
    return _firebaseSubcontroller().Download(resultCode, path);
}

Routine FirebaseController::Upload(QString resultCode, QString localPath, QString remotePath) {
    return _firebaseSubcontroller().Upload(resultCode, localPath, remotePath);
}

void FirebaseController::Print(const QString& text) {
    qDebug().noquote() << text;
}

Routine FirebaseController::_Operate(QString resultCode, Shape shape, Request request, Caller caller) {
    return _SeeThrough(_Perform(resultCode, shape, std::move(request), caller));
}

Routine FirebaseController::_Perform(QString resultCode, Shape shape, Request request, Caller caller) {
    const InputLock lock(InputLock::Persistent, caller);
    if (std::exchange(_isAnonymousDue, false))
        co_await _GoOnAnonymously();
    if (shape.isOptimistic && state().user)
        _savedUsers.insert(resultCode, *state().user);
    request(Operation(*this, resultCode, shape, caller.function_name()));
    co_await Wait(resultCode, EngineTime() + (shape.isFunction ? FunctionGrace : 0), shape.fakeWait);
    if (shape.isSignIn)
        _client.accounts().AbandonSignIn();
}

// The routine runs as the gateway's own, so that a stopped caller leaves no write unsettled and no sign-in half made.
Routine FirebaseController::_SeeThrough(Routine routine) {
    const engine::RoutineHandle running = StartRoutine(std::move(routine));
    while (running)
        co_await engine::EndOfFrame;
}

void FirebaseController::_SettleUser(const QString& resultCode) {
    if (_savedUsers.contains(resultCode) && !GetResultState(resultCode))
        state().user = _savedUsers.value(resultCode);
    _savedUsers.remove(resultCode);
}

cloud::DocumentPath FirebaseController::_UserPath(const cloud::DocumentPath& below) const {
    return cloud::DocumentPath{"users", _userCode()} + below;
}

FirebaseSubcontroller& FirebaseController::_firebaseSubcontroller() const {
    return *object().Get<FirebaseSubcontroller>();
}
