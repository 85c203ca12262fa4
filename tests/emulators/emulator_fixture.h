#pragma once

#include "documents_stand_in.h"
#include "gateway/firebase_controller.h"
#include "platform/network_transport.h"
#include "support/framework_phone.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

/// The gateway on the framework, talking through the real client to the service's own authentication and functions
/// emulators, which ctest starts once for all these tests. The app's clock keeps pace with the real one, but for skips.
class EmulatorTest : public testing::Test {
protected:
    static inline const QString Typed = "gizli123";
    static inline const QString Number = "5321234567";
    /// What the test functions take for the code that was sent.
    static inline const QString SentCode = "123456";
    /// What `Run` gives for an operation that succeeded.
    static inline const QString Ok = "ok";

    struct Exchange {
        platform::HttpRequest request;
        platform::HttpResponse response;
    };

    EmulatorTest();
    ~EmulatorTest() override { phone.Close(); }

    /// A new run of the app on the same phone.
    void Launch();
    FirebaseController& gateway() const { return *FirebaseController::Instance; }
    QString accountId() const { return gateway().firebaseUser.value().code; }
    /// The string table's text; never an empty one.
    static QString Text(const QString& code);

    /// Runs an operation to its end. Gives `Ok`, or the text of its failure.
    template <class... Parameters, class... Arguments>
    QString Run(engine::Routine (FirebaseController::*operation)(QString, Parameters...), Arguments... arguments) {
        const QString result = gateway().GenerateResult();
        phone.Run((gateway().*operation)(result, arguments...), OperationPatience);
        return gateway().GetResultState(result) ? Ok : gateway().GetResultData(result);
    }

    /// An address that no other test uses.
    static QString NewEmail();
    /// An anonymous user with a full address.
    void Visit();
    /// That user registered with `email`.
    void Register(const QString& email);
    /// Moves the app's clock on at once.
    void Skip(double seconds);

    // What the authentication emulator holds, asked as its administrator.
    bool HasAccount(const QString& id);
    std::optional<QString> AccountIdOf(const QString& email);
    void DeleteAccount(const QString& id);
    /// Whether the emulator takes this password, exactly as given, for the address.
    bool TakesPassword(const QString& email, const QString& password);
    /// Asks until `condition` holds, for a few seconds at most.
    bool Eventually(const std::function<bool()>& condition);

    /// The exchanges with the emulators so far whose address contains `part`.
    std::vector<Exchange> Exchanges(const QString& part) const;

    cloud::BackendSettings settings;
    DocumentsStandIn documents;
    FrameworkPhone phone;
    std::optional<cloud::Client> client;
    std::optional<AppState> state;

private:
    static constexpr double OperationPatience = 100;

    /// Asks the authentication emulator directly.
    codec::Json _Ask(const QString& path, const codec::Json& body, bool isAdministrator);
    void _KeepPace();

    platform::NetworkTransport _network;
    std::vector<Exchange> _exchanges;
    QElapsedTimer _realTime;
    double _skipped = 0;
};
