/*
 * Answers the document database's two batch requests from a map in memory. Answer parses the body
 * and hands it to _Read for a batchGet and to _Commit for the rest; both turn full document names
 * into the map's short paths with _PathOf. Documents lie in the map as plain JSON and are put into
 * the wire form on the way out and taken from it on the way in.
 */
#include "documents_stand_in.h"

#include "codec/wire_value.h"

using codec::Json;

namespace {

// Every read and write bears this one time, so a test cannot tell by it which came first.
constexpr const char* Time = "2026-06-10T12:00:00.000000Z";

platform::HttpResponse Reply(int status, const Json& json) {
    return {.status = status, .body = codec::WriteJson(json)};
}

} // namespace

DocumentsStandIn::DocumentsStandIn(const QString& projectId)
    : _root(QString("projects/%1/databases/(default)/documents").arg(projectId)) {}

bool DocumentsStandIn::IsFor(const platform::HttpRequest& request) const {
    // The colon admits requests on the documents root, such as ":batchGet", and not those on a
    // single document's path.
    return request.url.host() == "firestore.googleapis.com" && request.url.path().startsWith("/v1/" + _root + ':');
}

platform::HttpResponse DocumentsStandIn::Answer(const platform::HttpRequest& request) {
    const Json body = codec::ParseJson(request.body).value_or(Json());
    if (request.url.path().endsWith(":batchGet"))
        return Reply(200, _Read(codec::Member(body, "documents")));
    // Comes after the reading branch, so reads go on while writes are refused.
    if (refusesWrites)
        return Reply(403, {{"error", {{"code", 403}, {"message", "Refused."}, {"status", "PERMISSION_DENIED"}}}});
    return Reply(200, _Commit(codec::Member(body, "writes")));
}

Json DocumentsStandIn::_Read(const Json& names) const {
    Json results = Json::array();
    for (const Json& name : names) {
        const auto document = documents.find(_PathOf(name));
        if (document == documents.end()) {
            // A missing document still gets its entry, so the results match the names one for one
            // and in order.
            results.push_back({{"missing", name}, {"readTime", Time}});
            continue;
        }
        const Json found = {{"name", name},
                            {"fields", codec::ToWireFields(document->second)},
                            {"createTime", Time},
                            {"updateTime", Time}};
        results.push_back({{"found", found}, {"readTime", Time}});
    }
    return results;
}

Json DocumentsStandIn::_Commit(const Json& writes) {
    Json results = Json::array();
    for (const Json& write : writes) {
        if (write.contains("delete")) {
            documents.erase(_PathOf(write["delete"]));
        } else {
            const Json& update = codec::Member(write, "update");
            const Json fields = codec::FromWireDocument(update).value_or(Json::object());
            Json& document = documents[_PathOf(codec::Member(update, "name"))];
            // Without a mask the document is replaced; with one, the new fields are laid over the
            // old. Stored {"a":1,"b":2} and written {"b":3} give {"a":1,"b":3} with a mask and
            // {"b":3} without. A new path starts as null in the map and must become an object
            // before the update.
            if (!write.contains("updateMask") || !document.is_object())
                document = Json::object();
            document.update(fields);
        }
        results.push_back({{"updateTime", Time}});
    }
    return {{"writeResults", results}, {"commitTime", Time}};
}

QString DocumentsStandIn::_PathOf(const Json& name) const {
    // Cuts off the root and the slash after it: ".../documents/users/7" becomes "users/7".
    return name.is_string() ? name.get<QString>().mid(_root.size() + 1) : QString();
}
