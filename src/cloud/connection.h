#pragma once

#include "cloud/accounts.h"
#include "cloud/backend_settings.h"
#include "cloud/result.h"
#include "codec/json.h"
#include "platform/device.h"

#include <memory>

namespace cloud {

/// A signed-in account and its tokens.
struct Credentials {
    Account account;
    QString idToken;
    QString refreshToken;
    double renewAt = 0; ///< On the device's clock.
};

/// Where a request carries the token of the account that was signed in when it began.
enum class Authorisation { None, Bearer, Storage, InBody };

/// What the four services share. Requests under way keep it alive, so they can finish after the client has gone.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(platform::Device& device, BackendSettings settings) : device(device), settings(std::move(settings)) {}

    /// Sends `request`, renewing the token as needed, and completes with what `read` makes of a successful reply.
    template <class Value, class Read>
    void Send(platform::HttpRequest request, Authorisation authorisation, Read read, Completion<Value> done) {
        Exchange(std::move(request), authorisation, [read, done = std::move(done)](const Result<codec::Json>& reply) {
            const Result<Value> result = reply.isFaulted() ? Result<Value>(reply.fault()) : read(reply.value());
            if (done)
                done(result);
        });
    }

    /// Ends a request that cannot be sent.
    template <class Value>
    void Refuse(const Fault& fault, Completion<Value> done) {
        device.dispatcher.Post([self = shared_from_this(), fault, done = std::move(done)] {
            if (self->isOpen && done)
                done(fault);
        });
    }

    void Exchange(platform::HttpRequest request, Authorisation authorisation, Completion<codec::Json> done);

    /// When to renew a token that has just come, from the text of its lifetime in seconds.
    double RenewalTime(const QString& expiresIn) const;

    platform::Device& device;
    const BackendSettings settings;
    std::shared_ptr<Credentials> credentials; ///< Null while nobody is signed in.
    int signInRound = 0;                      ///< Only a sign-in begun in this round may replace `credentials`.
    bool isOpen = true;                       ///< Once closed, it calls no completion.
};

} // namespace cloud
