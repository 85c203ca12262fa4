#pragma once

#include "app_support/app_phone.h"
#include "local_backend/order_status.h"
#include "soak/limits_reference.h"

#include <map>
#include <set>

namespace soak {

/// What the backend should hold for the app's users, kept from what the soak has seen happen to them: each order's
/// status, moved only as the rules allow, and the stars at each restaurant, which orders take, earn and give back.
/// After each step it is held against the backend, whether the app runs or not, and in calm against what the app
/// shows. An order that the backend refuses for the same reason again and again, while nothing that the order depends
/// on has changed, is a fault as well: a customer who can never get it done. What is counted against a limit, the
/// invitations' uses and the codes sent to numbers, is followed for everyone who calls, the neighbour as well. A call
/// whose reply never came may have taken effect all the same: the backend's documents and accounts say whether it did.
class Reference {
public:
    /// While one lives, the calls that reach the backend are a stranger's: counted against the limits, but neither
    /// the orders nor the refusals of a customer whom the reference follows.
    class Stranger {
    public:
        explicit Stranger(Reference& reference) : _reference(reference) { ++_reference._strangers; }
        Stranger(const Stranger&) = delete;
        ~Stranger() { --_reference._strangers; }

    private:
        Reference& _reference;
    };

    /// Refusals in a row, with nothing changed for as long as the app may take to hear of a change, that no customer
    /// should meet.
    static constexpr int MostRefusals = 5;

    explicit Reference(AppPhone& phone) : _phone(phone), _limits(phone) {}

    /// From now on it hears every request that the backend's handler is given, and the reply.
    void Serve();
    /// The world has set the user's stars at a restaurant of a city.
    void OnStarsPut(const QString& user, const QString& city, const QString& restaurant, int stars);
    /// At any time between two frames, and while the app is closed.
    void Check();
    /// With a calm network: waits until the app shows the stars that its user should have.
    void Reconcile();
    /// How many orders and refusals it has followed.
    QString Report() const;

private:
    using Status = local_backend::OrderStatus;
    struct Placed {
        QString user;
        QString city;
        QString restaurant;
        int charged = 0; ///< stars paid for it
        int reward = 0;  ///< stars that it earns once complete, when not paid in stars
        Status status = Status::COMMUNICATING;
    };
    /// A user's stars in one city, before the effect of the orders that the reference follows.
    using Stars = std::map<QString, int>;
    struct Refusals {
        QString key;    ///< the reason, and what the order was
        QByteArray why; ///< what the order depends on, as it was
        int count = 0;
        double since = 0; ///< the first of them
    };

    local_backend::Reply _Handle(const local_backend::Request& request);
    void _HearOrder(const QString& user, const codec::Json& arguments, const QString& result);
    void _HearMove(const codec::Json& arguments, Status before, const QString& result);
    /// Takes the status that the backend has now, which must be a move that the rules allow.
    void _Move(const QString& code, Placed& placed, Status now);
    void _CheckStars(const QString& user, const QString& city);
    /// Whether the backend no longer has the user's account, whatever the app heard of its deletion.
    bool _IsGone(const QString& user);
    std::map<QString, int> _Expected(const QString& user, const QString& city) const;
    std::map<QString, int> _Held(const QString& user, const QString& city);
    int _Effect(const Placed& placed) const;
    QByteArray _Grounds(const QString& reason, const QString& user, const QString& city, const QString& restaurant);

    AppPhone& _phone;
    LimitsReference _limits;
    std::function<local_backend::Reply(const local_backend::Request&)> _next;
    std::map<QString, Placed> _placed;                   ///< by order code
    std::map<std::pair<QString, QString>, Stars> _stars; ///< by user and city
    std::map<QString, Refusals> _refusals;               ///< by user
    QString _fault; ///< found inside a frame, where a failure would be taken for the app's own exception
    int _refused = 0;
    int _strangers = 0;
};

} // namespace soak
