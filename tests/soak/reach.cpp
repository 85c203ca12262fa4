/*
 * Counts the customer's deeds from the backend's replies, whatever the app gets to see of them.
 * Watch wraps the alter function of a request's mishap, so that _Hear reads the reply first and
 * adds to _done. Orders with a combo, with full groups or paid in stars are not in _done: their
 * numbers come from PriceCheck, and the queries join both sources.
 */
#include "soak/reach.h"

#include "codec/fields.h"
#include "support/wire.h"

namespace soak {

namespace {

// These are compared with the status that the app asks for in an orderStatus call.
constexpr int Complete = 4;
constexpr int CancelledByUser = 6;

} // namespace

Mishap Reach::Watch(const SentRequest& request, Mishap mishap) {
    // A request that never gets to the backend can do nothing there, so its mishap goes back as it
    // came.
    if (!mishap.reachesBackend)
        return mishap;
    // The function runs after Watch has returned, so it holds its own copies of the request and of
    // the former alter. Hearing comes before altering: a deed counts even when the app then
    // receives a spoilt reply.
    mishap.alter = [this, request, alter = mishap.alter](const platform::HttpResponse& response) {
        _Hear(request, response);
        return alter(response);
    };
    return mishap;
}

bool Reach::HasDone(const QString& deed) const {
    // Any deed but "combo" and "groups" picks the stars here, "rated" as well; the list in the
    // next line keeps that number from counting for it.
    const int orders = deed == "combo" ? _prices.combos : deed == "groups" ? _prices.fullGroups : _prices.paidInStars;
    return _done.contains(deed) || (QStringList{"combo", "groups", "stars"}.contains(deed) && orders > 0);
}

QStringList Reach::done() const {
    QStringList done;
    std::ranges::copy_if(Deeds, std::back_inserter(done), std::bind_front(&Reach::HasDone, this));
    return done;
}

bool Reach::hasDoneAll() const {
    // Equal sizes are enough, as done() only picks from Deeds.
    return done().size() == Deeds.size();
}

QString Reach::Report() const {
    QStringList done{QString("combo %1").arg(_prices.combos),
                     QString("groups at their limits %1").arg(_prices.fullGroups),
                     QString("stars %1").arg(_prices.paidInStars)};
    // The first three deeds are skipped because PriceCheck counts them, so they must stay at the
    // head of Deeds.
    for (const QString& deed : Deeds.mid(3))
        done << QString("%1 %2").arg(deed).arg(_done.contains(deed) ? _done.at(deed) : 0);
    return "ordered with " + done.mid(0, 3).join(", ") + "; " + done.mid(3).join(", ");
}

void Reach::_Hear(const SentRequest& request, const platform::HttpResponse& response) {
    // A rating is a commit of documents and not a call, so the HTTP status tells its success.
    if (request.summary.startsWith("commit ") && request.summary.contains("/secret/scores") && response.status == 200)
        ++_done["rated"];
    if (!request.summary.startsWith("call ") || wire::ResultOf(_phone.backend.settings(), response.body) != "SUCCESS")
        return;
    const QString function = request.summary.section(' ', 1);

    if (function == "orderStatus") {
        // A status that can't be read leaves this empty, which equals neither constant, so nothing
        // is counted.
        const auto status =
            codec::FromJson<int>(codec::Member(codec::ParseJson(request.arguments).value_or(nullptr), "orderStatus"));
        if (status == CancelledByUser || status == Complete)
            ++_done[*status == Complete ? "completed" : "cancelled"];
    }
    // Maps the backend's function to the deed. The deeds must be spelt as in Reach::Deeds, which
    // this local name hides, or HasDone would not find them.
    static const QMap<QString, QString> Deeds{{"comment", "commented"},
                                              {"complain", "complained"},
                                              {"finishVerification", "verified"},
                                              {"QR", "scanned"},
                                              {"delete", "deleted"}};
    if (Deeds.contains(function))
        ++_done[Deeds[function]];
}

} // namespace soak
