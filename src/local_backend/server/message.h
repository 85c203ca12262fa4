#pragma once

#include "codec/json.h"
#include "local_backend/server/budget.h"

#include <QByteArray>
#include <QMap>

#include <optional>

namespace local_backend {

inline constexpr qsizetype MaxBodyBytes = 8 * 1024 * 1024;
inline constexpr qsizetype MaxReplyBytes = 8 * 1024 * 1024;

struct Request {
    QByteArray method = "GET";
    QByteArray target; ///< The path and the query, still percent-encoded.
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    /// The body as JSON, when it is one of a sensible size; parsed before the backend's lock is taken.
    std::optional<codec::Json> json;
    /// A function's arguments, opened from the body's envelope before the lock is taken too; discarded when the
    /// envelope cannot be read.
    std::optional<codec::Json> arguments;
    /// The server's room for the reply, if it has a budget: taken before a large reply is built, from the sizes
    /// stored, so that a refusal costs no building.
    Budget::Share* replyRoom = nullptr;

    /// Empty when absent. The name's case does not matter.
    QByteArray header(const QByteArray& name) const;
    QByteArray path() const;
    QString parameter(const QString& name) const;
    /// Whether a reply of about `bytes` may be built now; true once room for it is taken, and for a small one, whose
    /// room is found when it is sent, where a reply that is ready may shed a slow sender.
    bool Reserve(qint64 bytes) const;
};

/// Which workers answer a request, and for whom, as the router sees it before the request is carried out.
struct Errand {
    enum class Lane { Quick, SignIn, SignUp };
    /// The requests that stretch a password have lanes of their own, so that a burst of sign-ups delays no sign-in,
    /// and neither delays the others.
    Lane lane = Lane::Quick;
    /// The account whose token the request carries; empty without a valid one.
    QByteArray caller;
};

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json; charset=utf-8";
};

enum class Status {
    Malformed = 400,
    Unauthenticated = 401,
    Denied = 403,
    NotFound = 404,
    TooLarge = 413,
    Exhausted = 429,
    Broken = 500,
    Unavailable = 503
};

Reply ErrorReply(Status status, const QString& message);

} // namespace local_backend
