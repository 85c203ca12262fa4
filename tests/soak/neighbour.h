#pragma once

#include "app_support/app_phone.h"
#include "attacks/attacks.h"
#include "soak/dice.h"
#include "support/requests.h"
#include "support/transport.h"
#include "support/wire.h"

#include <map>

namespace soak {

/// A stranger on the same backend, with an account of their own: anonymous at first, then registered, verified and
/// invited. Between the app's steps they send the backend's handler one of the catalogue's attacks that a live phone
/// can take, as any HTTP client could. The phone fails when an attack is not refused as the catalogue says, when it
/// changes the app's user's data, or when it keeps that user out.
class Neighbour {
public:
    Neighbour(AppPhone& phone, Dice& dice);

    /// The names of the attacks to choose among; all of them at first.
    QStringList attacks;

    /// One attack, or a step towards an account that can make more.
    void Visit();
    /// How often each attack was made.
    QString Report() const;

private:
    struct Attack {
        int weight;
        const char* name;
        QStringList rows; ///< the catalogue's, one of them at random; empty for any that a live phone can take
    };
    static const Attack Attacks[];

    void _MoveIn();
    void _Register();
    void _Renew();

    /// The catalogue's attack, by the neighbour's accounts against the app's user; false when it cannot be made now.
    bool _Play(const QString& name);

    codec::Json _SignUp(const codec::Json& body);
    /// Acts as the account of this session from now on.
    void _Use(const codec::Json& session);
    Answer _Send(const local_backend::Request& request) { return _transport.Send(request); }
    QString _Call(const QString& function, const codec::Json& arguments);
    /// As the app's user signs in, with what they typed.
    Answer _SignIn(const QString& email, const QString& password);
    void _Note(const QString& step) const;

    AppPhone& _phone;
    Dice& _dice;
    cloud::BackendSettings _settings = _phone.backend.settings();
    Requests _requests{_phone.backend->settings()};
    /// Through whatever handles the phone's requests now, a fault planted there included.
    InProcess _transport{[this](const local_backend::Request& request) { return _phone.backend.handle(request); }};
    QString _id;
    QString _token;
    QString _refreshToken;
    QString _expiredToken;
    /// The account that the neighbour moved in with, which stays anonymous.
    attacks::Caller _anonymous;
    bool _isRegistered = false;
    QString _user; ///< the app's, while the attack lasts
    std::map<QString, int> _made;
};

} // namespace soak
