/*
 * Picks out the parts of a request that its handlers ask for, settles whether a reply may be built
 * yet, and shapes errors as JSON.
 */
#include "local_backend/server/message.h"

#include "codec/json.h"

#include <QUrlQuery>

#include <algorithm>

namespace local_backend {
namespace {

const char* StatusName(Status status) {
    switch (status) {
    case Status::Unauthenticated: return "UNAUTHENTICATED";
    case Status::Denied: return "PERMISSION_DENIED";
    case Status::NotFound: return "NOT_FOUND";
    case Status::Exhausted: return "RESOURCE_EXHAUSTED";
    case Status::Broken: return "INTERNAL";
    case Status::Unavailable: return "UNAVAILABLE";
    default: return "INVALID_ARGUMENT";
    }
}

} // namespace

QByteArray Request::header(const QByteArray& name) const {
    // A scan, since a lookup in the map would heed case; of names that differ only in case, the
    // first in key order wins.
    for (auto entry = headers.begin(); entry != headers.end(); ++entry) {
        if (entry.key().compare(name, Qt::CaseInsensitive) == 0)
            return entry.value();
    }
    return {};
}

QByteArray Request::path() const {
    return target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
}

QString Request::parameter(const QString& name) const {
    // In "/a?x=1" the path takes 2 bytes, so the query starts at 3; without a query, nothing is
    // left.
    return QUrlQuery(QString::fromUtf8(target.mid(path().size() + 1))).queryItemValue(name, QUrl::FullyDecoded);
}

bool Request::Reserve(qint64 bytes) const {
    // A negative size counts as 0, where the cast alone would make it huge.
    const auto wanted = size_t(std::max<qint64>(bytes, 0));
    return !replyRoom || replyRoom->Resize(wanted) || replyRoom->IsSmall(wanted);
}

Reply ErrorReply(Status status, const QString& message) {
    const int code = static_cast<int>(status);
    const codec::Json error = {{"code", code}, {"message", message}, {"status", StatusName(status)}};
    return {code, codec::WriteJson({{"error", error}})};
}

} // namespace local_backend
