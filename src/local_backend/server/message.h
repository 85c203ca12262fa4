#pragma once

#include "codec/json.h"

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
    /// What the reply may take, less than MaxReplyBytes while the server holds much: a large file is then refused
    /// before it is read.
    qsizetype mostReplyBytes = MaxReplyBytes;

    /// Empty when absent. The name's case does not matter.
    QByteArray header(const QByteArray& name) const;
    QByteArray path() const;
    QString parameter(const QString& name) const;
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
