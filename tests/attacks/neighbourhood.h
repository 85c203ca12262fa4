#pragma once

#include "attacks/stretches.h"
#include "local_backend/server/server.h"
#include "support/printers.h"
#include "support/requests.h"
#include "support/transport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace attacks {

/// An account as a client holds it.
struct Caller {
    QString id;
    QString idToken;
    QString refreshToken;
};

/// What the victim has on the backend, to be compared before and after an attack: every document and file of the
/// victim's own, by path, and of the documents that others write too, the victim's entry.
struct VictimData {
    std::map<QString, std::optional<codec::Json>> documents;
    std::map<QString, std::optional<QByteArray>> files;
    std::optional<QString> account;
    /// The backend's count of wrong passwords for the victim's address.
    std::optional<codec::Json> signIns;
    /// By the backend's clock.
    double takenAt = 0;

    bool operator==(const VictimData&) const = default;
};

/// A served backend on 127.0.0.1, reached over real HTTP or through its handler in process, with a victim who has a
/// phone, an address, a delivered order and one under way, stars, a score, a comment and a picture, and two neighbours:
/// one anonymous, one registered, verified and invited. The kitchen is held and the clock moves only when told to, so
/// that nothing changes unless a request changes it.
class Neighbourhood {
public:
    using Json = codec::Json;

    static inline const QString VictimEmail = "kurban@ornek.com";
    static inline const QString VictimPassword = "victim's password";
    static inline const QString VictimPhone = "5321234567";
    static inline const QString VictimOrder = "9AB12CD34";
    static inline const QString VictimDelivered = "8CD34EF56";
    static inline const QString VictimPicture = "avatar.png";

    /// How the victim and the neighbours reach the backend.
    enum class Reach { OverHttp, InProcess };

    /// In a folder of its own, so that reads are served beside the writer as they are from a data folder.
    explicit Neighbourhood(Reach reach = Reach::OverHttp,
                           qint64 mostStoreBytes = local_backend::Options().mostStoreBytes);
    /// What a live phone's backend lets its neighbourhood know.
    struct Live {
        double now = 0;
        /// The code last sent to a number by text message.
        std::function<QString(const QString& phone)> sentCode;
        /// One of the neighbour's tokens that has run out; empty while none has.
        QString expiredToken;
    };
    /// Around a backend that runs already, such as a phone's, with its victim and two neighbours of its own. Only
    /// attacks fit for a live backend may be played there: its clock, its kitchen and its port are not this one's.
    Neighbourhood(local_backend::Backend& backend, std::unique_ptr<Transport> transport, Caller victim,
                  Caller anonymous, Caller neighbour, Live live);

    /// Whether the backend, its clock and its kitchen are this neighbourhood's own, and not a live phone's.
    bool ownsTheBackend() const { return _server.has_value(); }
    int port() const;
    local_backend::Backend& backend() { return *_backend; }
    const local_backend::Settings& settings() const { return requests().settings(); }
    const Requests& requests() const { return *_requests; }
    double now() const { return _millis.load(); }
    void Advance(double millis) { _millis += millis; }
    /// Advances the clock, and renews the sessions of the victim and the neighbours, which it may outlive.
    void Later(double millis);

    Answer Send(const local_backend::Request& request);
    Answer Post(const QString& target, const QByteArray& body, const Caller& caller = {});
    Answer Post(const QString& target, const Json& body, const Caller& caller = {});
    Answer Accounts(const QString& action, const Json& body);
    Answer Renew(const QString& refreshToken);
    Answer SignIn(const QString& email, const QString& password);
    /// Anonymous without an e-mail address.
    Caller SignUp(const QString& email = {}, const QString& password = "a password");
    /// Registered and verified with `phone`.
    Caller Verified(const QString& email, const QString& phone);
    /// Registered, verified with `phone` and invited, at an address "home" that every restaurant serves.
    Caller Customer(const QString& email, const QString& phone);

    /// A document's full name on the wire.
    QString Name(const QString& path) const;
    Answer Get(const Caller& caller, const QString& path);
    Answer Commit(const Caller& caller, const std::vector<Json>& writes);
    /// A write that replaces the document, or merges when there is a mask.
    Json Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask = {}) const;
    /// Where everyone's scores for Fırıncı Nuri Usta are.
    static QString ScoresPath();
    /// A write of the user's own scores in it.
    Json Rating(const QString& userId, int tasteScore, int portionScore) const;

    /// The opened reply of a callable function; a "result" of the HTTP status when the call failed.
    Json Call(const Caller& caller, const QString& function, const Json& arguments);
    QString Result(const Caller& caller, const QString& function, const Json& arguments);
    Json Envelope(const Json& arguments) const;
    QString FunctionTarget(const QString& function) const;
    QString Redeem(const Caller& caller, const QString& invitationText);
    /// The code last sent to `phone` by text message.
    QString SentCode(const QString& phone);
    /// A token of the neighbour's that has run out: on a backend of its own, the one held before the clock passed
    /// its end; on a live one, the one that the phone's neighbour kept, or none.
    QString ExpiredToken();
    QString Verify(const Caller& caller, const QString& phone, const QString& code);
    /// A pide from Fırıncı Nuri Usta, for 245 ₺.
    QString Order(const Caller& caller, const QString& code, int paymentMethod = 0);
    /// `lines` from the Istanbul branch of `restaurantCode`, delivered to `address` (home unless said), at `price` as
    /// the caller saw it.
    QString Order(const Caller& caller, const QString& code, const QString& restaurantCode, const Json& lines,
                  double price, int paymentMethod = 0, const Json& address = {});

    Answer Upload(const Caller& caller, const QString& path, const QByteArray& bytes);
    /// The file's metadata, or with a token its bytes. `path` is percent-encoded here.
    Answer Download(const Caller& caller, const QString& path, const std::optional<QString>& token = {});

    VictimData Victim();
    /// Whose account and number `Victim` covers: the victim's own here, or a live phone's user.
    QString victimEmail = VictimEmail;
    QString victimPhone = VictimPhone;
    /// As the victim's client sends it.
    QString victimPassword = VictimPassword;

    /// Declared before the server, which stretches through it until it ends.
    Stretches stretches;
    Caller victim;
    Caller anonymous;
    Caller neighbour;
    /// How long each text message takes to send, which the backend waits for in its transaction.
    std::atomic<int> textMillis = 0;

private:
    std::atomic<double> _millis;
    Live _live;
    std::map<QString, QString> _lastCodes;
    std::mutex _codesMutex;
    /// The data's, for a backend of its own.
    std::unique_ptr<QTemporaryDir> _folder;
    std::optional<local_backend::Server> _server;
    local_backend::Backend* _backend = nullptr;
    std::optional<Requests> _requests;
    std::unique_ptr<Transport> _transport;
    /// Where the backend counts wrong passwords for the victim's address.
    QString _victimsAttempts;
};

} // namespace attacks
