#include "local_backend/rules.h"

#include "local_backend/order_status.h"
#include "local_backend/paths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;
using codec::MemberText;

constexpr double LeastScore = 2;
constexpr double MostScore = 10;
constexpr double ScoreStep = 2;
/// The address form's fields.
constexpr qsizetype MaxAddressNameLength = 24;
constexpr qsizetype MaxAddressDetailsLength = 200;

bool IsOwn(const std::optional<Account>& sender, const QString& path) {
    return sender && (path + '/').startsWith(UserPath(sender->id) + '/');
}

bool IsSame(const Json& one, const Json& other);

/// Whether every entry of `one` but those under `ignored` is in `other` too, the same.
bool Covers(const Json& one, const Json& other, const QStringList& ignored) {
    for (const auto& entry : one.items()) {
        const auto found = other.find(entry.key());
        if (!ignored.contains(QString::fromStdString(entry.key())) &&
            (found == other.end() || !IsSame(entry.value(), *found)))
            return false;
    }
    return true;
}

/// Like `==`, in whatever order of keys, but a number is always the same as itself: a NaN that is stored already
/// must not make every change beside it look like a change to it.
bool IsSame(const Json& one, const Json& other) {
    if (one.is_number() && other.is_number()) {
        const auto bits = [](const Json& number) { return std::bit_cast<quint64>(number.get<double>()); };
        return one == other || (one.is_number_float() && other.is_number_float() && bits(one) == bits(other));
    }
    if (one.type() != other.type() || one.size() != other.size())
        return false;
    if (one.is_object())
        return Covers(one, other, {});
    if (one.is_array())
        return std::equal(one.begin(), one.end(), other.begin(), IsSame);
    return one == other;
}

/// Whether the two maps are the same, in whatever order, but for `keys`.
bool DiffersOnlyIn(const Json& before, const Json& after, const QStringList& keys) {
    return before.is_object() && after.is_object() && Covers(before, after, keys) && Covers(after, before, keys);
}

bool IsComplete(const Json& order) {
    return Member(order, "orderStatus") == static_cast<int>(OrderStatus::COMPLETE);
}

/// The app rates only an order that has been delivered.
bool OnlyMarksRated(const Json& before, const Json& after) {
    return DiffersOnlyIn(before, after, {"isRated"}) && Member(after, "isRated") == true && IsComplete(before);
}

/// By the summaries, which only the kitchen writes.
bool HasCompletedOrderAt(Store& store, const QString& userId, const QString& restaurantCode) {
    for (const QString& path : store.PathsBelow(UserPath(userId) + "/orders")) {
        const Json summaries = store.Read(path).value_or(Json::object());
        for (const auto& summary : summaries.items()) {
            if (IsComplete(summary.value()) &&
                MemberText(Member(summary.value(), "restaurant"), "code") == restaurantCode)
                return true;
        }
    }
    return false;
}

/// As the app keeps them: how often the user has rated, and the means of their scores, 0 before the first. A value
/// stored before they were checked may stay as it is.
bool IsOwnRating(const Json& before, const Json& after) {
    const auto isKept = [&](const char* key) { return IsSame(Member(before, key), Member(after, key)); };
    const Json& count = Member(after, "ratingCount");
    if (!isKept("ratingCount") && !count.is_null() &&
        !(count.is_number_integer() && count.get<qint64>() >= 0 && count.get<qint64>() <= INT_MAX))
        return false;
    return std::ranges::all_of(std::array{"tasteScore", "portionScore"}, [&](const char* key) {
        const Json& score = Member(after, key);
        const double value = score.is_number() ? score.get<double>() : -1;
        return isKept(key) || score.is_null() || value == 0 || (value >= LeastScore && value <= MostScore);
    });
}

/// Each address that the user adds or changes fits the form's fields; one that is stored already may stay.
bool AreOwnAddresses(const Json& before, const Json& after) {
    if (!after.is_array())
        return after.is_null() || IsSame(before, after);
    const Json& kept = before.is_array() ? before : Json::array();
    return std::ranges::all_of(after, [&](const Json& address) {
        return FitsTheAddressForm(address) ||
               std::ranges::any_of(kept, [&](const Json& old) { return IsSame(old, address); });
    });
}

bool MayWriteUser(Json before, Json after) {
    // The counters are the backend's, but a new user's document names them, as zero.
    for (const char* counter : {"orderCount", "rewardsSpent"}) {
        before.emplace(counter, 0);
        after.emplace(counter, 0);
    }
    return DiffersOnlyIn(before, after,
                         {"activeAddressCode", "addresses", "ratingCount", "tasteScore", "portionScore",
                          "lastSeenNotification"}) &&
           IsOwnRating(before, after) && AreOwnAddresses(Member(before, "addresses"), Member(after, "addresses"));
}

bool MayWriteSummaries(const Json& before, const Json& after) {
    for (const auto& summary : after.items()) {
        const Json& old = Member(before, summary.key());
        if (!DiffersOnlyIn(old, summary.value(), {}) && !OnlyMarksRated(old, summary.value()))
            return false;
    }
    return before.size() == after.size();
}

/// As the rating form gives it: 2, 4, 6, 8 or 10.
bool IsScore(const Json& score) {
    const double value = score.is_number() ? score.get<double>() : 0;
    return value >= LeastScore && value <= MostScore && std::fmod(value, ScoreStep) == 0;
}

/// Only where the user has had an order delivered, as the app asks for a rating; so never from an anonymous account.
bool MayWriteScores(const Account& sender, const Change& change, Store& store) {
    const Json before = change.before.value_or(Json::object());
    const Json& own = Member(*change.after, sender.id.toStdString());
    return DiffersOnlyIn(before, *change.after, {sender.id}) && own.size() == 2 && IsScore(Member(own, "tasteScore")) &&
           IsScore(Member(own, "portionScore")) &&
           HasCompletedOrderAt(store, sender.id, change.path.section('/', 1, 1));
}

bool MayWriteOrder(const Account& sender, const Json& before, const Json& after) {
    return MemberText(before, "userCode") == sender.id && OnlyMarksRated(before, after);
}

} // namespace

bool FitsTheAddressForm(const Json& address) {
    const auto fits = [&](const char* key, qsizetype maxLength) {
        const Json& text = Member(address, key);
        return text.is_null() || (text.is_string() && MemberText(address, key).size() <= maxLength);
    };
    return fits("name", MaxAddressNameLength) && fits("details", MaxAddressDetailsLength);
}

bool MayRead(const std::optional<Account>& sender, const QString& path, Store& store) {
    const QString collection = path.section('/', 0, 0);
    if (collection == "caches")
        return true;
    if (!sender)
        return false;
    if (Matches(path, "partners/*/orders/*")) {
        const auto order = store.Read(path);
        return !order || MemberText(*order, "userCode") == sender->id;
    }
    return IsOwn(sender, path) || QStringList{"cities", "neighbourhoods", "restaurants", "phones"}.contains(collection);
}

bool MayWrite(const std::optional<Account>& sender, const Change& change, Store& store) {
    if (!sender)
        return false;
    const QString& path = change.path;
    const bool isTimestamp = Matches(path, UserPath(sender->id) + "/timestamps/*");
    if (!change.after)
        return isTimestamp;

    const Json before = change.before.value_or(Json::object());
    const Json& after = *change.after;
    if (isTimestamp)
        return DiffersOnlyIn(before, after, {"value"});
    if (path == UserPath(sender->id))
        return MayWriteUser(before, after);
    if (path == UserSecretPath(sender->id))
        return DiffersOnlyIn(before, after, {"lastSeenNotification"});
    if (Matches(path, StarsPath(sender->id, "*")))
        return DiffersOnlyIn(before, after, {});
    if (Matches(path, SummariesPath(sender->id, "*")))
        return MayWriteSummaries(before, after);
    if (Matches(path, "partners/*/secret/scores"))
        return MayWriteScores(*sender, change, store);
    return Matches(path, OrderPath("*", "*")) && MayWriteOrder(*sender, before, after);
}

bool MayReadFile(const std::optional<Account>& sender, const QString& path) {
    return !path.startsWith("users/") || IsOwn(sender, path);
}

bool MayWriteFile(const std::optional<Account>& sender, const QString& path) {
    return IsOwn(sender, path) && path != UserPath(sender->id);
}

} // namespace local_backend
