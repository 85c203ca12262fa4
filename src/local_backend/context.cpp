/*
 * Gives the services their reads and writes on the store, stamps writes with the transaction's one
 * `now`, and turns request bodies into JSON and JSON into replies. Merge and Add read the whole
 * document, change it in memory and write it back. WithJsonBody may parse a body ahead of time;
 * JsonBody then takes that result, or parses for itself.
 */
#include "local_backend/context.h"

#include <algorithm>
#include <limits>

namespace local_backend {
namespace {

constexpr qsizetype MaxJsonBytes = 512 * 1024;

} // namespace

codec::Json Context::Read(const QString& path) const {
    return store.Read(path).value_or(codec::Json::object());
}

void Context::Write(const QString& path, const codec::Json& fields) const {
    store.Write(path, fields, now);
}

void Context::WriteEntry(const QString& path, const QString& key, const codec::Json& value) const {
    store.WriteEntry(path, key, value, now);
}

void Context::Merge(const QString& path, const codec::Json& patch) const {
    codec::Json fields = Read(path);
    fields.merge_patch(patch);
    Write(path, fields);
}

void Context::Add(const QString& path, const QString& key, int amount) const {
    codec::Json fields = Read(path);
    // Summed in 64 bits so that two large ints cannot overflow before the clamp: 3 and -5 give 0.
    const qint64 sum = qint64{MemberOr(fields, key.toStdString(), 0)} + amount;
    fields[key.toStdString()] = std::clamp<qint64>(sum, 0, std::numeric_limits<int>::max());
    Write(path, fields);
}

Request WithJsonBody(const Request& request) {
    Request parsed = request;
    // Text that does not parse becomes a discarded value, not none, so JsonBody refuses it without
    // parsing it again.
    if (request.body.size() <= MaxJsonBytes)
        parsed.json = codec::ParseJson(request.body, MostJsonMembers).value_or(codec::Json::value_t::discarded);
    return parsed;
}

codec::Json JsonBody(const Request& request) {
    Require(request.body.size() <= MaxJsonBytes, Status::TooLarge, "The request is too large.");
    const auto body = request.json ? request.json : codec::ParseJson(request.body, MostJsonMembers);
    Require(body && body->is_object(), Status::Malformed, "The body is no JSON object.");
    return *body;
}

Reply JsonReply(const codec::Json& json) {
    return {.body = codec::WriteJson(json)};
}

} // namespace local_backend
