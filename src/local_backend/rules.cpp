#include "local_backend/rules.h"

#include "local_backend/paths.h"

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;

bool IsOwn(const std::optional<Account>& sender, const QString& path) {
    return sender && (path + '/').startsWith(UserPath(sender->id) + '/');
}

/// Whether the two maps are the same, in whatever order, but for `keys`.
bool DiffersOnlyIn(const Json& before, const Json& after, const QStringList& keys) {
    const auto rest = [&keys](const Json& map) {
        nlohmann::json unordered = map;
        for (const QString& key : keys)
            unordered.erase(key.toStdString());
        return unordered;
    };
    return before.is_object() && after.is_object() && rest(before) == rest(after);
}

bool OnlyMarksRated(const Json& before, const Json& after) {
    return DiffersOnlyIn(before, after, {"isRated"}) && Member(after, "isRated") == true;
}

bool MayWriteUser(Json before, Json after) {
    // The counters are the backend's, but a new user's document names them, as zero.
    for (const char* counter : {"orderCount", "rewardsSpent"}) {
        before.emplace(counter, 0);
        after.emplace(counter, 0);
    }
    return DiffersOnlyIn(
        before, after,
        {"activeAddressCode", "addresses", "ratingCount", "tasteScore", "portionScore", "lastSeenNotification"});
}

bool MayWriteSummaries(const Json& before, const Json& after) {
    for (const auto& summary : after.items()) {
        const Json& old = Member(before, summary.key());
        if (!DiffersOnlyIn(old, summary.value(), {}) && !OnlyMarksRated(old, summary.value()))
            return false;
    }
    return before.size() == after.size();
}

bool MayWriteScores(const Account& sender, const Json& before, const Json& after) {
    const Json& own = Member(after, sender.id.toStdString());
    return !sender.isAnonymous() && DiffersOnlyIn(before, after, {sender.id}) && own.size() == 2 &&
           Member(own, "tasteScore").is_number() && Member(own, "portionScore").is_number();
}

bool MayWriteOrder(const Account& sender, const Json& before, const Json& after) {
    return codec::MemberText(before, "userCode") == sender.id && OnlyMarksRated(before, after);
}

} // namespace

bool MayRead(const std::optional<Account>& sender, const QString& path, Store& store) {
    const QString collection = path.section('/', 0, 0);
    if (collection == "caches")
        return true;
    if (!sender)
        return false;
    if (Matches(path, "partners/*/orders/*")) {
        const auto order = store.Read(path);
        return !order || codec::MemberText(*order, "userCode") == sender->id;
    }
    return IsOwn(sender, path) || QStringList{"cities", "neighbourhoods", "restaurants", "phones"}.contains(collection);
}

bool MayWrite(const std::optional<Account>& sender, const Change& change) {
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
        return MayWriteScores(*sender, before, after);
    return Matches(path, OrderPath("*", "*")) && MayWriteOrder(*sender, before, after);
}

bool MayReadFile(const std::optional<Account>& sender, const QString& path) {
    return !path.startsWith("users/") || IsOwn(sender, path);
}

bool MayWriteFile(const std::optional<Account>& sender, const QString& path) {
    return IsOwn(sender, path) && path != UserPath(sender->id);
}

} // namespace local_backend
