/*
 * Keeps its own account of orders and stars and holds the backend and the app to it. Once Serve
 * has put _Handle in front of the backend's handler, order, orderStatus and delete calls and those
 * counted against limits are followed there. Faults met while handling a request wait in _fault,
 * and Check raises them between frames before it compares statuses and stars. The expected stars
 * are a base per user and city plus the effect of each followed order, so the base must be noted
 * before the first order changes them. Reconcile compares the same sums with what the app shows.
 */
#include "soak/reference.h"

#include "codec/fields.h"
#include "local_backend/kitchen.h"
#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "soak/diary.h"
#include "support/wire.h"

#include <QCryptographicHash>

#include <ranges>

using codec::Json;
using codec::MemberText;

namespace soak {

namespace {

/// A listener's request that is never answered, and its longest pause.
constexpr double CatchingUp = 100;
constexpr double HourSeconds = 3600;

using Status = local_backend::OrderStatus;

// Rests on the order of the enum: the statuses of a running order come before COMPLETE, and the
// cancellations after it.
bool IsCurrent(Status status) {
    return status < Status::COMPLETE;
}

QString Named(Status status) {
    static const QStringList Names{"COMMUNICATING",     "PREPARING",          "TRANSFERRING",
                                   "DELIVERING",        "COMPLETE",           "CANCELLED_BY_RESTAURANT",
                                   "CANCELLED_BY_USER", "CANCELLED_BY_SYSTEM"};
    return Names.value(int(status), QString::number(int(status)));
}

/// Whether anyone may move an order so: the kitchen on, the restaurant or the system to a cancellation, the user to a
/// cancellation before the kitchen has accepted, and to its end at any time before it.
bool MayMove(Status from, Status to) {
    // Most looks at an order find it unmoved, and a finished one must pass here before the next
    // test refuses it any move.
    if (from == to)
        return true;
    if (!IsCurrent(from))
        return false;
    // This must come before the general rule: the user's cancellation is the higher number from
    // any running status, so PREPARING to CANCELLED_BY_USER would pass as a step forward.
    if (to == Status::CANCELLED_BY_USER)
        return from == Status::COMMUNICATING;
    // Steps may be skipped, as an order can move several times between two looks: COMMUNICATING to
    // DELIVERING is fine, DELIVERING to PREPARING is not.
    return to > from;
}

/// Whether the user may ask for it.
bool IsUsersMove(Status from, Status to) {
    return IsCurrent(from) &&
           (to == Status::COMPLETE || (from == Status::COMMUNICATING && to == Status::CANCELLED_BY_USER));
}

/// Refusals that answer the lines of the basket, and not only the customer and the restaurant.
bool IsOfTheLines(const QString& reason) {
    static const QStringList OfTheLines{"WRONG_PRICE", "INSUFFICIENT_PRICE", "OVER_PRICE",  "INSUFFICIENT_REWARDS",
                                        "NOT_ON_MENU", "WRONG_CHOICES",      "EMPTY_ORDER", "WRONG_PAYMENT_METHOD"};
    return OfTheLines.contains(reason);
}

/// What the customer asked for, without the codes that each try draws afresh.
QByteArray Lines(const Json& order) {
    // A copy, so the codes are erased here and not in the order itself.
    Json lines = codec::Member(order, "orderItems");
    if (!lines.is_array())
        return {};
    for (Json& line : lines)
        if (line.is_object())
            line.erase("code");
    return codec::WriteJson(lines) + ' ' + codec::WriteJson(codec::Member(order, "paymentMethod"));
}

} // namespace

// To be called once: a second call would take _Handle itself for the next handler, and each
// request would run in circles.
void Reference::Serve() {
    _next = _phone.backend.handle;
    _phone.backend.handle = std::bind_front(&Reference::_Handle, this);
}

void Reference::OnStarsPut(const QString& user, const QString& city, const QString& restaurant, int stars) {
    int effects = 0;
    for (auto& [code, placed] : _placed) {
        if (placed.user != user || placed.city != city || placed.restaurant != restaurant)
            continue;
        // The backend took every step that was due before the stars were put, and the put holds what they gave.
        if (const auto order = _phone.backend->Document(local_backend::OrderPath(placed.restaurant, code)))
            _Move(code, placed, local_backend::StatusOf(*order));
        effects += _Effect(placed);
    }
    // The base is what was put less what the orders have done so far, so that both add up to the
    // put. With 50 stars put while an order paid with 20 is under way, the effect is -20 and the
    // base 70; if that order is cancelled, 70 are expected.
    _stars[{user, city}][restaurant] = stars - effects;
}

void Reference::Check() {
    // A fault from the handler comes first, and is cleared as it is raised so that it isn't
    // reported again.
    if (!_fault.isEmpty())
        _phone.Fail(std::exchange(_fault, {}));
    std::set<std::pair<QString, QString>> cities;
    for (auto& [code, placed] : _placed) {
        // Orders of a deleted account are no longer compared, since their documents may have gone
        // with it.
        if (_IsGone(placed.user))
            continue;
        const auto order = _phone.backend->Document(local_backend::OrderPath(placed.restaurant, code));
        if (!order)
            _phone.Fail(QString("Order %1 has gone from the backend, though its account is still there.").arg(code));
        _Move(code, placed, local_backend::StatusOf(*order));
        cities.emplace(placed.user, placed.city);
    }
    // _Move only notes a forbidden move. It is raised before the stars are compared, so that it is
    // reported as itself and not as the wrong count that it may lead to.
    if (!_fault.isEmpty())
        _phone.Fail(std::exchange(_fault, {}));
    // The set holds each pair of user and city once, however many orders they have there.
    for (const auto& [user, city] : cities)
        _CheckStars(user, city);
    _limits.Check();
}

void Reference::Reconcile() {
    // Without a running app, a user or a complete account there is nothing shown to compare.
    if (!ViewControllerExtension::Instance || !Root().user || !Firebase().isFullComplete())
        return;
    const QString user = Firebase().firebaseUser->code;
    const QString city = Root().activeAddress() ? Root().activeAddress()->cityCode : QString();
    // Without a base, noted at a first order or when stars were put, no number can be expected.
    if (!_stars.contains({user, city}) || _IsGone(user))
        return;
    const double end = _phone.machine.clock.seconds() + CatchingUp;
    // The comparison comes before the wait, so an app that already agrees costs no time.
    for (;; _phone.Wait(0.7)) {
        QString problem;
        const QList<Rewards> rewards = Root().user->rewards();
        // A restaurant that the app doesn't list counts as 0 stars. Of several differences, the
        // last one found is reported.
        for (const auto& [restaurant, stars] : _Expected(user, city)) {
            const Rewards* shown = FindByCode(rewards, restaurant);
            if ((shown ? shown->count : 0) != stars)
                problem = QString("The app shows %1 stars at %2, and the user has %3.")
                              .arg(shown ? shown->count : 0)
                              .arg(restaurant)
                              .arg(stars);
        }
        if (problem.isEmpty() || !ViewControllerExtension::Instance || !Root().user)
            return;
        if (_phone.machine.clock.seconds() > end)
            _phone.Fail(problem);
    }
}

QString Reference::Report() const {
    return QString("reference: %1 orders followed, %2 refused; %3")
        .arg(_placed.size())
        .arg(_refused)
        .arg(_limits.Report());
}

local_backend::Reply Reference::_Handle(const local_backend::Request& request) {
    const QString function = wire::FunctionOf(request);
    const bool isCounted = LimitsReference::Follows(function);
    if (function != "order" && function != "orderStatus" && function != "delete" && !isCounted)
        return _next(request);
    const QString user = wire::CallerOf(request);
    const Json arguments = wire::ArgumentsOf(_phone.backend.settings(), request);
    // Counted calls are dealt with before the test for strangers, because the limits hold for
    // every caller. The limits are told of the call before the backend runs, and of the result
    // after it.
    if (isCounted) {
        _limits.Before(function, user, arguments);
        const local_backend::Reply reply = _next(request);
        const QString fault =
            _limits.Hear(function, user, arguments, wire::ResultOf(_phone.backend.settings(), reply.body));
        // The first fault is kept, as later ones may only follow from it.
        if (_fault.isEmpty())
            _fault = fault;
        return reply;
    }
    if (_strangers > 0)
        return _next(request);
    // What the rules allow is known only for the orders followed; the stars only from before the first order.
    const QString code = MemberText(arguments, "orderCode");
    const auto placed = _placed.find(code);
    // An order must be followed and belong to the caller; a call about someone else's order is
    // passed on without being judged as a move.
    const bool isFollowed = function == "orderStatus" && placed != _placed.end() && placed->second.user == user;
    if (isFollowed) {
        // The kitchen may have moved the order since the last look. Judged from an outdated
        // COMMUNICATING, a cancellation that the backend wrongly allowed in PREPARING would pass
        // unnoticed.
        const auto order = _phone.backend->Document(local_backend::OrderPath(placed->second.restaurant, code));
        if (order)
            _Move(code, placed->second, local_backend::StatusOf(*order));
    }
    const QString city = MemberText(arguments, "cityCode");
    // Must be read before the backend takes the order. If 50 stars are held and the order costs
    // 20, reading afterwards would give a base of 30 and an expected 10, with the cost taken off
    // twice.
    if (function == "order" && !_stars.contains({user, city}))
        _stars[{user, city}] = _Held(user, city);
    const Status before = isFollowed ? placed->second.status : Status::COMMUNICATING;

    // What has to be known from before the call is settled by now; from here on the documents may
    // have changed.
    const local_backend::Reply reply = _next(request);
    const QString result = wire::ResultOf(_phone.backend.settings(), reply.body);
    if (function == "order")
        _HearOrder(user, arguments, result);
    else if (isFollowed)
        _HearMove(arguments, before, result);
    else if (function == "delete" && _IsGone(user))
        _limits.Forget(user);
    return reply;
}

// Begins to follow an order that was taken, or adds a refusal to the user's row. The row tells a
// customer who is stuck from one who merely tries something else.
void Reference::_HearOrder(const QString& user, const Json& arguments, const QString& result) {
    const Json order = codec::ParseJson(MemberText(arguments, "order")).value_or(nullptr);
    const QString restaurant = MemberText(codec::Member(order, "restaurant"), "code");
    const QString city = MemberText(arguments, "cityCode");
    const QString code = MemberText(order, "code");
    const Json kept = _phone.backend->Document(local_backend::OrderPath(restaurant, code)).value_or(Json());
    // An order whose reply was lost may have been taken; one whose code was taken already is followed already.
    if (result == "SUCCESS" || (result.isEmpty() && !kept.is_null() && !_placed.contains(code))) {
        // An order that was taken ends the row of refusals. Its cost and reward come from the
        // backend's document and not from the request, so the later sums rest on what was stored.
        _refusals.erase(user);
        _placed[code] = {.user = user,
                         .city = city,
                         .restaurant = restaurant,
                         .charged = local_backend::StarsCharged(kept),
                         .reward = local_backend::MemberOr(kept, "reward", 0),
                         .status = local_backend::StatusOf(kept)};
        return;
    }
    // A reply that no function gave, or a refusal that a lost reply brought on.
    if (result.isEmpty() || result == "CODE_TAKEN")
        return;
    ++_refused;
    // Another restaurant or address makes it another attempt. Other lines do so only where the
    // reason concerns them: a changed basket starts a new row after WRONG_PRICE, but not after
    // ORDER_IN_PROGRESS.
    const QString key = result + ' ' + restaurant + ' ' + MemberText(codec::Member(order, "address"), "code") + ' ' +
                        (IsOfTheLines(result) ? Lines(order) : QByteArray());
    const QByteArray grounds = _Grounds(result, user, city, restaurant);
    const double now = _phone.machine.clock.seconds();
    Refusals& refusals = _refusals[user];
    // A new row starts at 0, and the count below makes this refusal its first. Both limits must be
    // met: five refusals within 30 seconds are no fault yet, but a sixth, 100 seconds after the
    // first, is.
    if (refusals.key != key || refusals.why != grounds)
        refusals = {.key = key, .why = grounds, .since = now};
    // The app may take that long to hear of a change, and the customer may try again meanwhile.
    if (++refusals.count >= MostRefusals && now - refusals.since >= CatchingUp)
        _fault = QString("The backend has refused an order for %1 %2 times in a row, and nothing that it weighs has "
                         "changed.")
                     .arg(result)
                     .arg(refusals.count);
}

// _Handle calls this only for a followed order, which is why the code can be looked up with at().
// The status before the call is passed in, since the backend may have changed the document by now.
void Reference::_HearMove(const Json& arguments, Status before, const QString& result) {
    const auto to = codec::FromJson<int>(codec::Member(arguments, "orderStatus"));
    const QString code = MemberText(arguments, "orderCode");
    // Only a move that was granted is judged; the refusal of an allowed one passes.
    if (result == "SUCCESS" && to && !IsUsersMove(before, Status(*to)))
        _fault = QString("The backend let the user move order %1 from %2 to %3.")
                     .arg(code, Named(before), Named(Status(*to)));
    Placed& placed = _placed.at(code);
    // The document is read whatever the result was, so a move whose reply was lost is followed
    // too.
    if (const auto order = _phone.backend->Document(local_backend::OrderPath(placed.restaurant, code)))
        _Move(code, placed, local_backend::StatusOf(*order));
}

// The new status is taken even when the move was forbidden, so that one wrong step is reported
// once and the next is judged from where the order really is. An earlier fault is not overwritten.
void Reference::_Move(const QString& code, Placed& placed, Status now) {
    if (!MayMove(placed.status, now) && _fault.isEmpty())
        _fault = QString("Order %1 has moved from %2 to %3.").arg(code, Named(placed.status), Named(now));
    placed.status = now;
}

void Reference::_CheckStars(const QString& user, const QString& city) {
    const std::map<QString, int> held = _Held(user, city);
    std::map<QString, int> expected = _Expected(user, city);
    // A restaurant that only the backend knows is expected to hold 0, so stars from nowhere are a
    // fault. Numbers already expected are left as they are by try_emplace.
    for (const auto& [restaurant, stars] : held)
        expected.try_emplace(restaurant, 0);
    for (const auto& [restaurant, stars] : expected) {
        // The other way round, a restaurant missing from the backend's document holds 0, which
        // agrees with an expected 0.
        const int kept = held.contains(restaurant) ? held.at(restaurant) : 0;
        if (kept != stars)
            _phone.Fail(QString("The backend holds %1 stars for the user at %2, and should hold %3.")
                            .arg(kept)
                            .arg(restaurant)
                            .arg(stars));
    }
}

bool Reference::_IsGone(const QString& user) {
    return !_phone.backend->AccountIds().contains(user);
}

// With a base of 40, an order under way that was paid with 15 stars and a complete one that earned
// 3, the sum is 40 - 15 + 3 = 28. A restaurant without a base starts from 0.
std::map<QString, int> Reference::_Expected(const QString& user, const QString& city) const {
    const auto base = _stars.find({user, city});
    std::map<QString, int> expected = base == _stars.end() ? Stars() : base->second;
    for (const Placed& placed : _placed | std::views::values)
        if (placed.user == user && placed.city == city)
            expected[placed.restaurant] += _Effect(placed);
    return expected;
}

std::map<QString, int> Reference::_Held(const QString& user, const QString& city) {
    std::map<QString, int> held;
    const Json stars = _phone.backend->Document(local_backend::StarsPath(user, city)).value_or(Json::object());
    // The document has a member per restaurant code; a member that isn't a number is left out and
    // so counts as 0.
    for (const auto& [restaurant, count] : stars.items())
        if (count.is_number())
            held[QString::fromStdString(restaurant)] = count.get<int>();
    return held;
}

/// What the order, as it stands, has done to the stars: those paid, unless it was cancelled; those earned, once
/// complete.
int Reference::_Effect(const Placed& placed) const {
    // An order paid with 20 stars counts -20 from the start, also once complete, and 0 after any
    // cancellation. One not paid in stars with a reward of 5 counts 0 until it is complete, then
    // 5. An order paid in stars earns nothing, whatever its reward says.
    const bool isCancelled = placed.status > Status::COMPLETE;
    const int earned = placed.status == Status::COMPLETE && placed.charged == 0 ? placed.reward : 0;
    return earned - (isCancelled ? 0 : placed.charged);
}

/// What the backend weighs when it refuses an order for that reason: the customer's addresses and the neighbourhoods,
/// their stars, their orders, or else all that they have, the restaurant and the hour.
QByteArray Reference::_Grounds(const QString& reason, const QString& user, const QString& city,
                               const QString& restaurant) {
    // The choice decides what ends a row of refusals: a change in a document that isn't listed for
    // the reason leaves the count running.
    QStringList paths;
    if (reason == "WRONG_ADDRESS")
        paths = QStringList{local_backend::UserPath(user)} + _phone.backend->DocumentPaths("neighbourhoods");
    else if (reason == "INSUFFICIENT_REWARDS")
        paths = {local_backend::StarsPath(user, city)};
    else if (reason == "ORDER_IN_PROGRESS")
        paths = _phone.backend->DocumentPaths(local_backend::UserPath(user) + "/orders");
    else
        paths = _phone.backend->DocumentPaths(local_backend::UserPath(user))
                << local_backend::UserPath(user) << local_backend::RestaurantPath(city, restaurant);
    // The digest serves only to be compared with the previous one. A missing document is written
    // as null beside its path, so its coming or going counts as a change.
    QCryptographicHash grounds(QCryptographicHash::Sha1);
    for (const QString& path : paths)
        grounds.addData(path.toUtf8() + codec::WriteJson(_phone.backend->Document(path).value_or(nullptr)));
    // The restaurant's path is listed only for the remaining reasons, so only for these does the
    // hour count.
    const bool isTimed = paths.contains(local_backend::RestaurantPath(city, restaurant));
    const auto& clock = _phone.machine.clock;
    // Whole hours since the epoch: second 7199 gives 1 and second 7200 gives 2. The grounds thus
    // change at each full hour, and a customer refused by a closed restaurant starts a new row
    // then.
    if (isTimed)
        grounds.addData(QByteArray::number(qint64(clock.epochMillis() / 1000 / HourSeconds)));
    return grounds.result();
}

} // namespace soak
