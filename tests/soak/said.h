#pragma once

#include "app_support/app_phone.h"

#include <map>

namespace soak {

/// Fails the phone when what the app says is not what happened: a refusal told with another reason than the one that
/// the backend gave, or never told; a comment, a complaint, a found order, a deleted account or an order's status said
/// that the backend does not hold. And when it sends an order that its own rule holds back (for a user who is not
/// registered and verified or has redeemed no invitation, to an address not complete, at a restaurant that is closed,
/// below the least or over the most, with too few stars, or while another order is under way), or refuses a basket
/// for a reason that the rule does not give.
class Said {
public:
    /// A refusal is to be told within this long of the app's rest, while no other message shows.
    static constexpr double SecondsAtRestToSayIt = 3;
    /// The backend's refusal of an order is told within this long of its reply, which a check for the order may delay.
    static constexpr double SecondsToTell = 15;
    /// The rule may have let an order go this long before it leaves: stars and opening hours change meanwhile.
    static constexpr double SecondsToSend = 10;

    explicit Said(AppPhone& phone) : _phone(phone) {}

    /// Sees each request as it leaves, and hears the reply that the app is given, whether a mishap befell it or not.
    Mishap Watch(const SentRequest& request, bool isCalm, Mishap watched);
    /// A new run of the app begins.
    void OnLaunch();
    /// Between any two frames: a message may show for less than the soak's checks are apart.
    void Check();
    /// How often each message was held to what happened.
    QString Report() const;

private:
    struct Owed {
        QString function;
        QString result;
        QString text;
    };

    void _Hear(const QString& function, const codec::Json& arguments, bool isCalm,
               const platform::HttpResponse& response);
    void _OnShown(const QString& text);
    /// A refusal owed since the app was last at rest is one that it has not told.
    [[noreturn]] void _FailUnsaid() const;
    void _CheckStatus(const QString& text);
    void _CheckGateSaid(const QString& text);
    void _CheckOrderSent(const codec::Json& arguments);
    /// Why the app's rule holds back the basket that it has now, with `sentCode` on its way; none when it lets it go.
    QStringList _GateRefusals(const QString& sentCode = {}) const;
    void _Count(const QString& what) { ++_counts[what]; }
    double _now() const { return _phone.machine.clock.seconds(); }

    AppPhone& _phone;
    std::optional<Owed> _owed;
    std::map<QString, QString> _lastResults; ///< by function, of this run of the app
    QString _lastOrderPath;                  ///< of the order that the app last sent
    QString _deletedUser;                    ///< whose account the app last asked to delete
    QString _followedPath;                   ///< of the order that the app followed before the last frame
    QString _shown;                          ///< the message that shows, if any
    QString _fault; ///< found inside a frame, where a failure would be taken for the app's own exception
    double _owedAtRest = 0;
    double _lastAllowed = -1;    ///< when the app's rule last let its basket go
    double _orderHeardAt = -100; ///< when the reply to the last order came
    double _lastFrame = 0;
    std::map<QString, int> _counts;
    int _runs = 0; ///< of the app
};

} // namespace soak
