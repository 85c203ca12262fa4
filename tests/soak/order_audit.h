#pragma once

#include "soak/world.h"

namespace soak {

/// Compares what the app says of the orders with what the backend has: none is lost, doubled or priced differently.
class OrderAudit {
public:
    OrderAudit(AppPhone& phone, const World& world) : _phone(phone), _world(world) {}

    /// Sees each request as it leaves. Gives the mishap that is to befall it, or none, with an ear on the reply.
    Mishap Watch(const SentRequest& request, const std::optional<Mishap>& mishap);
    /// At any time between two frames.
    void Check();
    /// With a calm network: waits until the app has caught up with the backend.
    void Reconcile();

    /// A line for each order that the backend took, with what has become of it.
    QStringList Report();

private:
    struct Placed {
        Order order; ///< as the backend last had it
        QString shownPrice;
        bool isKnown = false; ///< the app has listed it
    };

    void _OnOrderReply(const Order& sent, const QString& shownPrice, const platform::HttpResponse& response);
    void _CheckNew(const Placed& placed);
    void _CheckListed();
    QString _Disagreement();
    std::optional<Order> _AtBackend(const Order& order);
    bool _isAtHand(const Order& order) const;

    AppPhone& _phone;
    const World& _world;
    std::vector<Placed> _placed;
    std::size_t _checkedCount = 0;
    QString _misprice;
    bool _isListSound = true; ///< nothing befell the latest load of the list
};

} // namespace soak
