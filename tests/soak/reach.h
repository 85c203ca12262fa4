#pragma once

#include "soak/price_check.h"

namespace soak {

/// Counts what the customer has got done, by the backend's answers to the app.
class Reach {
public:
    Reach(AppPhone& phone, const PriceCheck& prices) : _phone(phone), _prices(prices) {}

    /// What the customer is to get done, the three kinds of order first.
    inline static const QStringList Deeds{"combo",     "groups",     "stars",    "cancelled", "completed", "rated",
                                          "commented", "complained", "verified", "scanned",   "deleted"};

    /// Sees a request of the app's leave, and gives its mishap an ear on the backend's reply.
    Mishap Watch(const SentRequest& request, Mishap mishap);
    /// Whether it has been done at least once: an order "combo", "groups" or "stars", or a deed of the report.
    bool HasDone(const QString& deed) const;
    /// Of the things in the report, those done at least once.
    QStringList done() const;
    bool hasDoneAll() const;
    /// How often each thing was done.
    QString Report() const;

private:
    void _Hear(const SentRequest& request, const platform::HttpResponse& response);

    AppPhone& _phone;
    const PriceCheck& _prices;
    std::map<QString, int> _done;
};

} // namespace soak
