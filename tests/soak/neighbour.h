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
/// invited. Between the app's steps they send the backend's handler one attack at a time, as any HTTP client could: one
/// of their own, which needs what the app shows, or one of the catalogue's that a live phone can take.
/// The phone fails when an attack succeeds, when it changes the app's user's data, or when it keeps that user out.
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
        bool (Neighbour::*play)(); ///< false when it cannot be made now
    };
    using Snapshot = std::map<QString, codec::Json>;
    static const Attack Attacks[];

    void _MoveIn();
    void _Register();
    void _Renew();

    bool _ForgeToken();
    bool _UseExpiredToken();
    bool _WriteBackendsFields();
    bool _PlayFromCatalogue();
    bool _Play(const QString& name);
    bool _PoisonScore();
    bool _OrderWhatIsRefused();
    bool _RedeemAgain();
    bool _FloodSignIn();
    bool _ActOnUsersOrder();
    bool _FloodNumber();

    codec::Json _SignUp(const codec::Json& body);
    /// Acts as the account of this session from now on.
    void _Use(const codec::Json& session);
    Answer _Send(const local_backend::Request& request) { return _transport.Send(request); }
    /// A commit that sets these fields of the document, as the neighbour.
    local_backend::Request _Merge(const QString& path, const codec::Json& fields) const {
        return _requests.Commit(_token, {_requests.Merge(path, fields)});
    }
    QString _Call(const QString& function, const codec::Json& arguments, const QString& token = {});
    /// Fails the phone when `isDone`.
    void _Refused(bool isDone, const QString& what) const;
    /// The paths of the user's own documents, their orders among them.
    QStringList _UsersPaths();
    Snapshot _UsersData();
    /// Whether the account service lets them in with this password.
    Answer _SignIn(const QString& email, const QString& password);
    bool _SignsIn(const QString& email, const QString& password);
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
    int _visits = 0;
    QString _user; ///< the app's, while the attack lasts
    std::map<QString, int> _made;
    std::vector<double> _codesSent; ///< to the one number flooded, when
};

} // namespace soak
