/*
 * Prices an order from the restaurant's document alone and judges whether its choices, price
 * bounds and hours are allowed. PriceByMenu runs a Line over each line of the order, and all of
 * them add to one MenuPrice, so that a fault is noted and the rest is still judged. Money is held
 * in whole hundredths, and lira are converted as they are read. The remaining functions work on
 * the same document and keep no state.
 */
#include "soak/menu_price.h"

#include "codec/fields.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

using codec::Json;
using codec::Member;
using codec::MemberText;

namespace soak {

namespace {

constexpr Kurus Step = 500; ///< the bounds are whole multiples of 5 lira
constexpr int SecondsADay = 24 * 60 * 60;

// A value that is no number counts as 0, so an entry without a usable price adds nothing.
double Number(const Json& record, const char* key) {
    const Json& value = Member(record, key);
    return value.is_number() ? value.get<double>() : 0;
}

// Anything but a boolean counts as true, so an entry is switched off only by an explicit false.
bool Flag(const Json& record, const char* key) {
    const Json& value = Member(record, key);
    return !value.is_boolean() || value.get<bool>();
}

/// The entry of that code in one of the record's lists, or null.
const Json& Find(const Json& record, const char* list, const QString& code) {
    // Static, because a reference to it is returned and must stay valid; other results point into
    // the record, which must outlive them.
    static const Json None;
    for (const Json& entry : Member(record, list))
        if (MemberText(entry, "code") == code)
            return entry;
    return None;
}

QStringList CodeList(const Json& record, const char* key) {
    return codec::FromJson<QStringList>(Member(record, key)).value_or(QStringList());
}

// The null that Find returns for an unknown code is no object, so it fails here and callers need
// no check of their own.
bool IsOffered(const Json& entry) {
    return entry.is_object() && Flag(entry, "isActive");
}

// Repeated codes fall together, so a set smaller than its list gives away a duplicate: two entries
// of one code make a set of 1.
QSet<QString> Codes(const Json& list, const char* key = "code") {
    QSet<QString> codes;
    for (const Json& entry : list)
        codes << MemberText(entry, key);
    return codes;
}

/// One line of an order, judged and priced against the menu.
class Line {
public:
    // The whole judgement happens during construction, and what remains of it is in the total.
    Line(const Json& restaurant, const Json& line, MenuPrice& total)
        : _restaurant(restaurant), _total(total), _foodCode(MemberText(Member(line, "food"), "code")),
          _food(Find(restaurant, "foods", _foodCode)) {
        // Without the food there are no lists to hold the choices against, so the line adds one
        // fault and no price.
        if (!IsOffered(_food)) {
            _Fault("is not on the menu");
            return;
        }
        _Add(_food);
        _Removed(Member(line, "removedIngredients"));
        _Added(Member(line, "addedIngredients"));
        _Combo(Member(line, "combo"));
        _Groups(Member(line, "customs"));
    }

private:
    void _Removed(const Json& removed) {
        const QStringList included = CodeList(_food, "includedIngredientCodes");
        for (const QString& code : Codes(removed)) {
            const Json& ingredient = Find(_restaurant, "ingredients", code);
            // Here only an explicit true will do, unlike the flags read through Flag. Taking
            // something out leaves the price as it is.
            if (!included.contains(code) || !Member(ingredient, "isRemovable").is_boolean() ||
                !Member(ingredient, "isRemovable").get<bool>())
                _Fault("has " + code + " taken out, which cannot be");
        }
        if (Codes(removed).size() != qsizetype(removed.size()))
            _Fault("has an ingredient taken out twice");
    }

    void _Added(const Json& added) {
        const QStringList extras = CodeList(_food, "extraIngredientCodes");
        for (const Json& extra : added) {
            const QString code = MemberText(extra, "code");
            const Json& ingredient = Find(_restaurant, "ingredients", code);
            if (!extras.contains(code) || !IsOffered(ingredient))
                _Fault("has the extra " + code + ", which is not offered");
            // Added even after a fault, and once for each entry, so a repeated extra is priced
            // twice as well as reported.
            _Add(ingredient);
        }
        if (Codes(added).size() != qsizetype(added.size()))
            _Fault("has an extra twice");
    }

    void _Combo(const Json& chosen) {
        if (chosen.is_null())
            return;
        const QString code = MemberText(chosen, "code");
        const Json& combo = Find(_restaurant, "combos", code);
        if (!CodeList(_food, "comboCodes").contains(code) || !IsOffered(combo))
            _Fault("has the combo " + code + ", which is not offered");
        _Add(combo);
        _total.hasCombo = true;
    }

    void _Groups(const Json& customs) {
        // The first pass prices the choices and sorts them by group; the second goes through the
        // food's own groups, and so also meets those where nothing was chosen.
        const QStringList groupCodes = CodeList(_food, "customGroupCodes");
        QMap<QString, QStringList> chosen;
        for (const Json& custom : customs) {
            // The secondary code names the group, and the primary code the element within it.
            const QString groupCode = MemberText(custom, "secondaryCode");
            const Json& group = Find(_restaurant, "customGroups", groupCode);
            const Json& element = Find(group, "elements", MemberText(custom, "primaryCode"));
            if (!groupCodes.contains(groupCode) || !IsOffered(group) || !IsOffered(element))
                _Fault("has a choice of " + groupCode + " that is not offered");
            chosen[groupCode] << MemberText(custom, "primaryCode");
            _Add(element);
        }
        int shown = 0;
        int full = 0;
        for (const QString& groupCode : groupCodes) {
            const Json& group = Find(_restaurant, "customGroups", groupCode);
            const qsizetype offered = std::ranges::count_if(Member(group, "elements"), IsOffered);
            // A group with nothing on offer cannot be chosen from, so it demands nothing and does
            // not count as shown, even when it is forced.
            if (!IsOffered(group) || offered == 0)
                continue;
            const QStringList choices = chosen.value(groupCode);
            const bool isOneChoice = Number(group, "type") == 1;
            // A forced group of type 1 takes 1 to 1, and an unforced one 0 to 1; any other type
            // with 4 elements on offer takes 0 to 4.
            const qsizetype most = isOneChoice ? 1 : offered;
            const qsizetype least = isOneChoice && Member(group, "isForced") == true ? 1 : 0;
            if (QSet(choices.begin(), choices.end()).size() != choices.size())
                _Fault("has a choice of " + groupCode + " twice");
            if (choices.size() > most || choices.size() < least)
                _Fault(QString("has %1 choices of %2, which takes %3 to %4")
                           .arg(choices.size())
                           .arg(groupCode)
                           .arg(least)
                           .arg(most));
            ++shown;
            // Full means exactly the most allowed; choices beyond it are a fault and do not count.
            full += choices.size() == most;
        }
        // One such line is enough for the whole order. Without the test of shown, a food without
        // groups would pass as 0 of 0.
        _total.hasFullGroups |= shown > 0 && full == shown;
    }

    // Each price is rounded before it is added, so errors of floating point cannot build up over
    // the order.
    void _Add(const Json& entry) { _total.price += ToKurus(Number(entry, "price")); }
    void _Fault(const QString& fault) { _total.faults << "the line of " + _foodCode + ' ' + fault; }

    const Json& _restaurant;
    MenuPrice& _total;
    // Must stay declared before `_food`, which is looked up by it during initialisation.
    QString _foodCode;
    const Json& _food;
};

// Weekdays count from 0 for Monday. "9:30" gives 34200, while a missing entry or an unreadable
// time gives none.
std::optional<int> SecondOfDay(const Json& times, int weekday) {
    const QTime time = QTime::fromString(times.is_array() && weekday < int(times.size()) && times[weekday].is_string()
                                             ? times[weekday].get<QString>()
                                             : QString(),
                                         "H:mm");
    return time.isValid() ? std::optional(time.msecsSinceStartOfDay() / 1000) : std::nullopt;
}

} // namespace

Kurus ToKurus(double lira) {
    // Rounds instead of cutting off, since 19.99 * 100 falls just short of 1999 in a double.
    return std::llround(lira * 100);
}

QString KurusText(Kurus price) {
    // The hundredths are padded to two digits, so 1205 reads 12,05.
    return QString("%1,%2").arg(price / 100).arg(std::abs(price % 100), 2, 10, QChar('0'));
}

MenuPrice PriceByMenu(const Json& restaurant, const Json& lines) {
    MenuPrice total;
    for (const Json& line : lines)
        Line(restaurant, line, total);
    // An empty order would otherwise come out as a faultless one at price 0.
    if (lines.empty())
        total.faults << "it has no lines";
    return total;
}

qint64 StarsEarned(const Json& restaurant, Kurus price) {
    const Kurus step = ToKurus(Number(restaurant, "rewardCoefficient"));
    // The test of step also guards the division below against 0.
    if (Member(restaurant, "usesReward") != true || step <= 0 || price <= 0)
        return 0;
    // Only full steps earn, as the division drops the rest: 12000 at a step of 5000 is 2 steps,
    // and with a payment of 3 that makes 6 stars.
    return price / step * qint64(std::trunc(Number(restaurant, "rewardPayment")));
}

Kurus LeastOrder(const Json& restaurant) {
    // Half the average order, rounded up to a whole step: 45 lira is 4500, half is 2250 or 4.5
    // steps, so the bound is 5 steps, 2500.
    return Kurus(std::ceil(double(ToKurus(Number(restaurant, "averageOrder"))) / 2 / Step)) * Step;
}

Kurus MostOrder(const Json& restaurant) {
    // Ten times the average, also rounded up: 45.30 lira gives 45300, or 90.6 steps, and so 45500.
    return Kurus(std::ceil(double(ToKurus(Number(restaurant, "averageOrder"))) * 10 / Step)) * Step;
}

bool IsOpenAt(const Json& restaurant, double epochMillis) {
    if (!Flag(restaurant, "isOpen") || !Flag(restaurant, "isActive") || !Flag(restaurant, "permission"))
        return false;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(epochMillis));
    // Qt counts Monday as 1, and the document's lists start at 0. Adding 6 instead of taking 1
    // away keeps yesterday from going negative: Monday's 0 becomes 6, Sunday.
    const int today = local.date().dayOfWeek() - 1;
    const int yesterday = (today + 6) % 7;
    const Json& days = Member(restaurant, "onOffDays");
    if (!days.is_array() || today >= int(days.size()) || days[today] != true)
        return false;
    const Json& opening = Member(restaurant, "opensAt");
    const Json& closing = Member(restaurant, "closesAt");
    const auto opens = SecondOfDay(opening, today);
    const auto closes = SecondOfDay(closing, today);
    // Today's times must both be readable, even for a moment that belongs to last night's hours.
    if (!opens || !closes)
        return false;
    const int now = local.time().msecsSinceStartOfDay() / 1000;
    // Last night's hours may run into today's morning.
    const auto lastOpens = SecondOfDay(opening, yesterday);
    const auto lastCloses = SecondOfDay(closing, yesterday);
    // Closing before opening means that the hours run past midnight. From 18:00 to 2:00, a moment
    // at 1:30 is 5400, below last night's closing at 7200, so it is open.
    if (now < *opens && lastOpens && lastCloses && *lastCloses < *lastOpens)
        return now < *lastCloses;
    // For the same hours, 23:00 is 82800, and the closing time moves a day on to 93600. Both ends
    // are left out, so the very second of opening still counts as closed.
    return *opens < now && now < *closes + (*closes < *opens ? SecondsADay : 0);
}

} // namespace soak
