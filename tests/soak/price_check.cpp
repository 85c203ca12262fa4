/*
 * Holds each order that the backend takes to a price worked out a second time from the menu. The
 * constructor puts _Handle in front of the backend's handler, and _Handle notes the restaurant and
 * the customer's stars before it passes an order on. Orders answered with SUCCESS wait in _taken
 * until Check, between two frames, hands them to _Judge. _Judge compares the app's figures and the
 * backend's stored order with that price, then raises the counters that Reach reads.
 */
#include "soak/price_check.h"

#include "codec/fields.h"
#include "local_backend/paths.h"
#include "soak/menu_price.h"
#include "support/wire.h"

#include <cmath>

using codec::Json;
using codec::Member;
using codec::MemberText;

namespace soak {

namespace {

// A missing payment method reads as NaN, which equals nothing, so such an order counts as not paid
// in stars.
constexpr int PaidInStars = 2;

// NaN stands for a number that is missing or of another type. It differs from every number, so a
// missing reward is reported as a wrong one and not taken for 0.
double Number(const Json& record, const char* key) {
    const Json& value = Member(record, key);
    return value.is_number() ? value.get<double>() : std::nan("");
}

/// The sum of the prices that the backend froze into the order's lines.
Kurus KeptPrice(const Json& order) {
    // Each price becomes kurus before it is added. A food at 100₺ with an added ingredient at 10₺
    // and a combo at 25₺ comes to 135₺.
    Kurus price = 0;
    for (const Json& line : Member(order, "orderItems")) {
        price += ToKurus(Number(Member(line, "food"), "price"));
        for (const char* list : {"addedIngredients", "customs"})
            for (const Json& option : Member(line, list))
                price += ToKurus(Number(option, "price"));
        if (const Json& combo = Member(line, "combo"); !combo.is_null())
            price += ToKurus(Number(combo, "price"));
    }
    return price;
}

} // namespace

// The former handler is copied before the body replaces it; the other way round, _Handle would
// call itself without end. The new handler keeps a pointer to this object, which must stay in
// place while requests are handled.
PriceCheck::PriceCheck(AppPhone& phone) : _phone(phone), _next(phone.backend.handle) {
    phone.backend.handle = std::bind_front(&PriceCheck::_Handle, this);
}

void PriceCheck::Check() {
    // The list is emptied before the first order is judged, so an order is judged once even if a
    // failure breaks off the loop.
    for (const Taken& taken : std::exchange(_taken, {}))
        _Judge(taken);
}

local_backend::Reply PriceCheck::_Handle(const local_backend::Request& request) {
    if (wire::FunctionOf(request) != "order")
        return _next(request);
    const cloud::BackendSettings settings = _phone.backend.settings();
    const Json arguments = wire::ArgumentsOf(settings, request);
    Taken taken{.order = codec::ParseJson(MemberText(arguments, "order")).value_or(nullptr),
                .sentPrice = Number(arguments, "price"),
                .epochMillis = _phone.machine.clock.epochMillis()};
    const QString restaurantCode = MemberText(Member(taken.order, "restaurant"), "code");
    const QString cityCode = MemberText(arguments, "cityCode");
    const QString customer = wire::CallerOf(request);
    // Both codes come from the request and are tested before they become part of a document path.
    // If either fails, the restaurant stays null and the stars stay 0.
    if (local_backend::IsSegment(restaurantCode) && local_backend::IsSegment(cityCode)) {
        taken.restaurant =
            _phone.backend->Document(local_backend::RestaurantPath(cityCode, restaurantCode)).value_or(nullptr);
        if (local_backend::IsSegment(customer)) {
            const auto stars = _phone.backend->Document(local_backend::StarsPath(customer, cityCode));
            taken.stars =
                codec::FromJson<int>(Member(stars.value_or(nullptr), restaurantCode.toStdString())).value_or(0);
        }
    }
    // The backend runs only after the stars are noted, since the order may spend them: of 50
    // stars, an order for 30 leaves 20, and read afterwards the customer would seem to have too
    // few.
    const local_backend::Reply reply = _next(request);
    if (wire::ResultOf(settings, reply.body) == "SUCCESS")
        _taken.push_back(std::move(taken));
    return reply;
}

void PriceCheck::_Judge(const Taken& taken) {
    const QString code = MemberText(taken.order, "code");
    const QString restaurantCode = MemberText(Member(taken.order, "restaurant"), "code");
    const MenuPrice own = PriceByMenu(taken.restaurant, Member(taken.order, "orderItems"));
    const auto fail = [&](const QString& fault) {
        _phone.Fail(QString("The backend took order %1, %2").arg(code, fault));
    };
    if (!own.faults.isEmpty())
        fail("though " + own.faults.first() + '.');
    if (ToKurus(taken.sentPrice) != own.price)
        fail(QString("sent at %1₺, and its lines come to %2₺ by the menu.")
                 .arg(KurusText(ToKurus(taken.sentPrice)), KurusText(own.price)));
    // Both bounds belong to the allowed range: an order exactly at the least or the most passes.
    if (own.price < LeastOrder(taken.restaurant) || own.price > MostOrder(taken.restaurant))
        fail(QString("of %1₺, out of the restaurant's bounds of %2₺ to %3₺.")
                 .arg(KurusText(own.price), KurusText(LeastOrder(taken.restaurant)),
                      KurusText(MostOrder(taken.restaurant))));
    if (!IsOpenAt(taken.restaurant, taken.epochMillis))
        fail("while the restaurant was closed.");
    const bool isPaidInStars = Number(taken.order, "paymentMethod") == PaidInStars;
    // A started lira costs a whole star: 4550 kurus give 45.5 and so 46 stars, 4500 give 45. The
    // division is done in double, so that the fraction is still there to be rounded up.
    const auto starsCharged = qint64(std::ceil(double(own.price) / 100));
    if (isPaidInStars && taken.stars < starsCharged)
        fail(QString("worth %1 stars, from a customer who had %2 there.").arg(starsCharged).arg(taken.stars));
    const qint64 stars = StarsEarned(taken.restaurant, own.price);
    if (Number(taken.order, "reward") != double(stars))
        fail(QString("whose %1₺ earn %2 stars, and the app promised %3.")
                 .arg(KurusText(own.price))
                 .arg(stars)
                 .arg(Number(taken.order, "reward")));

    // The stored order is read now, at the check, and not when it was taken. With no document at
    // that path, both comparisons are left out.
    if (const auto kept = _phone.backend->Document(local_backend::OrderPath(restaurantCode, code))) {
        if (KeptPrice(*kept) != own.price)
            fail(QString("and keeps it at %1₺, though its lines come to %2₺ by the menu.")
                     .arg(KurusText(KeptPrice(*kept)), KurusText(own.price)));
        if (Number(*kept, "reward") != double(stars))
            fail(QString("and gives %1 stars for it, though its %2₺ earn %3.")
                     .arg(Number(*kept, "reward"))
                     .arg(KurusText(own.price))
                     .arg(stars));
    }
    combos += own.hasCombo;
    fullGroups += own.hasFullGroups;
    paidInStars += isPaidInStars;
}

} // namespace soak
