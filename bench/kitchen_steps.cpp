#include "bench/kitchen_steps.h"

#include "local_backend/backend.h"
#include "local_backend/paths.h"
#include "support/long_customer.h"
#include "support/requests.h"
#include "support/small_catalogue.h"

#include <QTemporaryDir>

#include <stdexcept>

namespace {

using codec::Json;
using codec::MemberText;

constexpr int TimedOrders = 20;
/// Longer than any step of the kitchen.
constexpr double StepMillis = 30'000;
constexpr auto Phone = "5321234567";

/// One customer of a backend of their own, in a folder that is not synced, so that the disk's pace does not hide the
/// work of a step.
class Customer {
public:
    Customer() : _backend(Options()), _requests(_backend.settings()) {
        if (!_folder.isValid())
            throw std::runtime_error("There is no folder for the kitchen's backend.");
        _backend.LayIn(SmallCatalogue(_now));
        const Json session = Answered(_requests.Accounts(
            "signUp", {{"email", "sadik@ornek.com"}, {"password", "a password"}, {"returnSecureToken", true}}));
        _id = MemberText(session, "localId");
        _token = MemberText(session, "idToken");
        Call("startVerification", {{"phone", Phone}});
        Call("finishVerification", {{"phone", Phone}, {"code", _code}});
        const QString invitation = _backend.IssueInvitation();
        Call("QR", {{"batchCode", invitation.left(3)},
                    {"partnerCode", invitation.mid(3, 28)},
                    {"invitationCode", invitation.mid(31, 17)}});
        const Json home = HomeAddressFields();
        Answered(_requests.Commit(
            _token, {_requests.Update(local_backend::UserPath(_id),
                                      {{"activeAddressCode", "home"}, {"addresses", Json::array({home})}})}));
    }

    local_backend::Backend& backend() { return _backend; }

    /// One pide from Fırıncı Nuri Usta.
    void Order(const QString& code) {
        const Json order = {{"code", code},
                            {"address", {{"code", "home"}}},
                            {"restaurant", {{"code", small::Nuri}}},
                            {"orderItems", Json::array({{{"code", "line1"}, {"food", {{"code", small::Pide}}}}})},
                            {"paymentMethod", 0}};
        Call("order", {{"order", codec::JsonText(order)}, {"price", 245}, {"cityCode", small::Istanbul}});
    }

    void Complain(const QString& orderCode, const QString& code) {
        Call("complain", {{"partnerCode", small::Nuri},
                          {"orderCode", orderCode},
                          {"code", code},
                          {"complaint", "Soğuk geldi"},
                          {"userInfo", Phone}});
    }

    /// Each step of the order under way, timed from the request that finds it due to its answer.
    void Deliver(Timings& steps) {
        for (int step = 0; step < 4; ++step) {
            _now += StepMillis;
            const Stopwatch stopwatch;
            _backend.Document("caches/appdata");
            steps.Add(stopwatch.millis());
        }
    }

private:
    local_backend::Options Options() {
        return {.dataFolder = _folder.path(),
                .clock = [this] { return _now; },
                .sendSms = [this](const QString&, const QString& code) { _code = code; },
                .isSynced = false,
                .passwordRounds = 1};
    }

    Json Answered(const local_backend::Request& request) {
        const local_backend::Reply reply = _backend.Handle(request);
        if (reply.status != 200)
            throw std::runtime_error("The kitchen's backend refused: " + reply.body.toStdString());
        return codec::ParseJson(reply.body).value_or(Json::object());
    }

    void Call(const QString& function, const Json& arguments) {
        const local_backend::Reply reply = _backend.Handle(_requests.Call(_token, function, arguments));
        const QString result = MemberText(_requests.Opened(reply.status, reply.body), "result");
        if (result != "SUCCESS")
            throw std::runtime_error(function.toStdString() + " gave " + result.toStdString());
    }

    QTemporaryDir _folder;
    double _now = 1'781'092'800'000;
    QString _code;
    local_backend::Backend _backend;
    Requests _requests;
    QString _id;
    QString _token;
};

Timings TimeSteps(Customer& customer) {
    Timings steps;
    for (int order = 0; order < TimedOrders; ++order) {
        customer.Order("TIMED" + QString::number(order));
        customer.Deliver(steps);
    }
    return steps;
}

} // namespace

KitchenSteps TimeKitchenSteps(int endedOrders) {
    Customer fresh;
    Customer longStanding;
    longStanding.Order("FIRST");
    longStanding.Complain("FIRST", "CFIRST");
    Timings first;
    longStanding.Deliver(first);
    longStanding.backend().LayIn(EndedOrders(longStanding.backend(), small::Nuri, "FIRST", "CFIRST", endedOrders));
    return {.fresh = TimeSteps(fresh), .longStanding = TimeSteps(longStanding)};
}
