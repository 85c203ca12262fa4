#pragma once

#include "codec/json.h"
#include "local_backend/failure.h"
#include "local_backend/options.h"
#include "local_backend/server/message.h"
#include "local_backend/settings.h"
#include "local_backend/store.h"

#include <functional>

namespace local_backend {

inline constexpr double Second = 1000;
inline constexpr double Minute = 60 * Second;
inline constexpr double Day = 24 * 60 * Minute;

/// What the services work with during one transaction.
struct Context {
    Store& store;
    const Options& options;
    const Settings& settings;
    const QByteArray& signingKey;
    double now;
    /// Runs slow work that needs no data while other requests go on: it commits what is written so far, and the
    /// data may have changed when it returns.
    std::function<void(const std::function<void()>& work)> unlocked = [](const auto& work) { work(); };

    /// An empty object when the document is missing.
    codec::Json Read(const QString& path) const;
    void Write(const QString& path, const codec::Json& fields) const;
    /// Sets one entry of a map document, in time that does not grow with the map.
    void WriteEntry(const QString& path, const QString& key, const codec::Json& value) const;
    /// Lays `patch` over the document, map by map; a null removes its key.
    void Merge(const QString& path, const codec::Json& patch) const;
    /// Changes a whole number of the document, but not to below zero.
    void Add(const QString& path, const QString& key, int amount) const;
};

/// The value under `key`; `fallback` when there is none of that type.
template <typename Value>
Value MemberOr(const codec::Json& json, std::string_view key, Value fallback) {
    return codec::FromJson<Value>(codec::Member(json, key)).value_or(fallback);
}

/// More than any object of the app has, and few enough that a stranger's text is parsed in time linear in its size.
inline constexpr int MostJsonMembers = 1000;

/// The request with its body parsed, when it may be JSON: which is slow work for the lock to wait on.
Request WithJsonBody(const Request& request);
/// Fails unless the body is a JSON object of a sensible size.
codec::Json JsonBody(const Request& request);
Reply JsonReply(const codec::Json& json);

} // namespace local_backend
