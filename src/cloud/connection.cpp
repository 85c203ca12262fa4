/*
 * Sends requests for the services, adding the account's token and renewing it when it is due or
 * refused. Exchange makes a Call, which renews first if the time has come, then attempts the
 * request, and after a refused token renews and attempts once more. Renewed tokens go into the
 * credentials that the call shares with the connection. The call lives through the callbacks it
 * hands to the HTTP layer, and a closed connection drops its result.
 */
#include "cloud/connection.h"

#include "cloud/requests.h"

#include <algorithm>

namespace cloud {

namespace {

constexpr double RenewalMargin = 300;
constexpr int Unauthenticated = 401;

// Either sign is enough, the status or the message, whichever way a service reports a bad token.
bool RefusesToken(const Result<codec::Json>& reply) {
    return reply.isFaulted() &&
           (reply.fault().status == Unauthenticated || reply.fault().message == "INVALID_ID_TOKEN");
}

/// One request with its token renewals and its second attempt, all under one time limit.
class Call : public std::enable_shared_from_this<Call> {
public:
    // The credentials are taken now, so a later sign-in does not change the account this request
    // speaks for. The connection must stay the first member: the credentials and the deadline are
    // initialised through it.
    Call(std::shared_ptr<Connection> connection, platform::HttpRequest request, Authorisation authorisation,
         Completion<codec::Json> done)
        : _connection(std::move(connection)), _request(std::move(request)), _authorisation(authorisation),
          _credentials(authorisation == Authorisation::None ? nullptr : _connection->credentials),
          _done(std::move(done)), _deadline(_now() + platform::Http::DefaultTimeout) {}

    void Start() {
        // Should this renewal fail, the old token may well have a few minutes left.
        if (_credentials && _now() >= _credentials->renewAt)
            _Renew([this](bool) { _Attempt(); });
        else
            _Attempt();
    }

private:
    double _now() const { return _connection->device.clock.seconds(); }

    void _Attempt() {
        _Send(_Authorised(), [this](const Result<codec::Json>& reply) {
            // The order matters: the flag is set only when a token has really been refused. The
            // first refusal finds it false and goes on to renew; a second finds it true and ends
            // the call.
            if (!_credentials || !RefusesToken(reply) || std::exchange(_wasRefused, true))
                return _Finish(reply);
            // When the renewal fails, the caller gets the refusal of its own request, not the
            // renewal's fault.
            _Renew([this, reply](bool isRenewed) { isRenewed ? _Attempt() : _Finish(reply); });
        });
    }

    void _Renew(std::function<void(bool isRenewed)> next) {
        const BackendSettings& settings = _connection->settings;
        const platform::HttpRequest request{
            .method = "POST",
            .url = Address(settings, Service::Token, "token?key=" + QUrl::toPercentEncoding(settings.apiKey)),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(_credentials->refreshToken)};
        _Send(request, [this, next = std::move(next)](const Result<codec::Json>& reply) {
            next(!reply.isFaulted() && _TakeTokens(reply.value()));
        });
    }

    bool _TakeTokens(const codec::Json& reply) {
        const QString idToken = codec::MemberText(reply, "id_token");
        const QString refreshToken = codec::MemberText(reply, "refresh_token");
        // Both tokens are checked before either is stored, so a bad reply leaves the old pair
        // whole.
        if (!IsToken(idToken) || !IsToken(refreshToken))
            return false;
        _credentials->idToken = idToken;
        _credentials->refreshToken = refreshToken;
        _credentials->renewAt = _connection->RenewalTime(codec::MemberText(reply, "expires_in"));
        return true;
    }

    platform::HttpRequest _Authorised() const {
        if (!_credentials)
            return _request;
        // Only the address of the original request survives here; its body is replaced by one with
        // the token.
        if (_authorisation == Authorisation::InBody)
            return JsonPost(_request.url, {{"idToken", _credentials->idToken}});
        platform::HttpRequest request = _request;
        const QByteArray scheme = _authorisation == Authorisation::Storage ? "Firebase " : "Bearer ";
        request.headers["Authorization"] = scheme + _credentials->idToken.toUtf8();
        return request;
    }

    /// Keeps this call alive until `next` has run.
    void _Send(const platform::HttpRequest& request, Completion<codec::Json> next) {
        // Every send gets just what is left of the common limit. With a limit of 30 seconds and 12
        // spent on the first attempt, the renewal would get at most 18. Once nothing is left, the
        // fault is passed on directly, without a request.
        const double timeLeft = _deadline - _now();
        if (timeLeft <= 0)
            return next(Fault{"The request timed out."});
        const auto answered = [self = shared_from_this(), next = std::move(next)](
                                  const platform::HttpResponse& response) { next(ReadAnswer(response)); };
        _connection->device.http.Send(request, answered, timeLeft);
    }

    void _Finish(const Result<codec::Json>& reply) const {
        // Tested at the end, as the client may have gone while the request was under way.
        if (_connection->isOpen)
            _done(reply);
    }

    std::shared_ptr<Connection> _connection;
    platform::HttpRequest _request;
    Authorisation _authorisation;
    std::shared_ptr<Credentials> _credentials;
    Completion<codec::Json> _done;
    double _deadline;
    bool _wasRefused = false;
};

} // namespace

void Connection::Exchange(platform::HttpRequest request, Authorisation authorisation, Completion<codec::Json> done) {
    // The call must be owned by a shared pointer before it starts, because sending takes a further
    // share. That share keeps it alive once this one is gone.
    std::make_shared<Call>(shared_from_this(), std::move(request), authorisation, std::move(done))->Start();
}

double Connection::RenewalTime(const QString& expiresIn) const {
    // The margin applies to long lifetimes and half the lifetime to short ones: 3600 seconds give
    // 3300, and 400 give 200 rather than 100. A text that is no number counts as 0, so the token
    // is due at once.
    const double lifetime = expiresIn.toInt();
    return device.clock.seconds() + std::max(lifetime - RenewalMargin, lifetime / 2);
}

} // namespace cloud
