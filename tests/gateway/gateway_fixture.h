#pragma once

#include "gateway/firebase_controller.h"
#include "gateway/www_controller.h"
#include "support/framework_phone.h"
#include "support/test_backend.h"

#include <gtest/gtest.h>

#include <optional>

/// The gateway on the framework, talking to the local backend through the real client.
class GatewayTest : public testing::Test {
protected:
    static inline const QString Email = "ayse@example.com";
    static inline const QString Typed = "gizli123";
    static inline const QString Number = "5321234567";
    /// What `Run` gives for an operation that succeeded.
    static inline const QString Ok = "ok";

    GatewayTest() { Launch(); }
    ~GatewayTest() override { phone.Close(); }

    void Launch();
    FirebaseController& gateway() const { return *FirebaseController::Instance; }
    User& user() { return state->user.value(); }
    QString userPath() const { return "users/" + gateway().firebaseUser.value().code; }
    /// The string table's text; never an empty one.
    static QString Text(const QString& code);
    static QString Oops() { return Text("OOPS_ERROR"); }

    /// Runs a routine to its end, and notes in `seconds` how long it took.
    void Await(engine::Routine routine);

    /// Runs an operation to its end. Gives `Ok`, or the text of its failure.
    template <class... Parameters, class... Arguments>
    QString Run(engine::Routine (FirebaseController::*operation)(QString, Parameters...), Arguments... arguments) {
        const QString result = gateway().GenerateResult();
        Await((gateway().*operation)(result, arguments...));
        return gateway().GetResultState(result) ? Ok : gateway().GetResultData(result);
    }

    /// An anonymous user with a full address in Caferağa.
    void Visit();
    /// That user registered, verified and invited, with Közbaşı's menu loaded and a dürüm in the basket.
    void BecomeCustomer();
    /// Gives the order's code.
    QString PlaceOrder();

    FrameworkPhone phone;
    TestBackend backend{phone.machine};
    std::optional<cloud::Client> client;
    std::optional<AppState> state;
    double seconds = 0;

private:
    engine::Routine _Timed(engine::Routine routine);
};

using Gateway = FirebaseController;
