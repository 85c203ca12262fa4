#include "local_backend/documents.h"

#include "codec/wire_value.h"
#include "local_backend/paths.h"
#include "local_backend/quota.h"
#include "local_backend/rules.h"
#include "local_backend/tokens.h"
#include "local_backend/wire_fields.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace local_backend {
namespace {

using codec::Json;
using codec::Member;

constexpr size_t MaxBatchSize = 500;
constexpr qsizetype MaxDocumentBytes = 1024 * 1024;
constexpr qint64 MicrosPerMilli = 1000;

QString TimeText(qint64 micros) {
    const QString millis = QDateTime::fromMSecsSinceEpoch(micros / MicrosPerMilli, Qt::UTC).toString(Qt::ISODateWithMs);
    return millis.chopped(1) + QString::number(micros % MicrosPerMilli).rightJustified(3, '0') + 'Z';
}

QString NowText(const Context& context) {
    return TimeText(std::llround(context.now * MicrosPerMilli));
}

void RequireAccess(bool isAllowed) {
    Require(isAllowed, Status::Denied, "Missing or insufficient permissions.");
}

/// An absent list is an empty one, which a null value also is to a loop.
const Json& ListIn(const Json& json, const char* key) {
    const Json& list = Member(json, key);
    Require((list.is_array() || list.is_null()) && list.size() <= MaxBatchSize, Status::Malformed,
            QString("\"%1\" is no list, or too long.").arg(key));
    return list;
}

QString PathOf(const Context& context, const Json& name) {
    const QString root = DocumentsRoot(context.settings) + '/';
    const QString text = codec::FromJson<QString>(name).value_or("");
    const QString path = text.mid(root.size());
    Require(text.startsWith(root) && IsPath(path) && path.count('/') % 2 == 1, Status::Malformed,
            "That is no document's name.");
    return path;
}

/// Joined as text, to spare a large menu being parsed and written again on every read.
/// What an entry of a `batchGet` holds beside the document's name and fields, at most.
constexpr qsizetype EntryBytes = 168;

QByteArray FoundEntry(const Json& name, const WireDocument& document, const QString& readTime) {
    return R"({"found":{"name":)" + codec::WriteJson(name) + R"(,"fields":)" + document.fields + R"(,"createTime":")" +
           TimeText(document.createdMicros).toUtf8() + R"(","updateTime":")" +
           TimeText(document.updatedMicros).toUtf8() + R"("},"readTime":")" + readTime.toUtf8() + R"("})";
}

/// The wire fields that an update leaves in the document.
Json UpdatedFields(const Context& context, const QString& path, const Json& write) {
    Json given = Member(Member(write, "update"), "fields");
    if (given.is_null())
        given = Json::object();
    Require(given.is_object(), Status::Malformed, "The fields are no map.");
    Require(codec::FromWireDocument({{"fields", given}}, codec::Numbers::Finite).has_value(), Status::Malformed,
            "A value is malformed, or a number is not finite.");
    if (!write.contains("updateMask"))
        return given;

    const auto stored = context.store.ReadWire(path);
    Json fields = stored ? codec::ParseJson(stored->fields).value() : Json::object();
    for (const Json& text : ListIn(Member(write, "updateMask"), "fieldPaths")) {
        const FieldPath field = ParseFieldPath(text);
        SetField(fields, field, FieldAt(given, field));
    }
    return fields;
}

/// Sets the server timestamps, and gives the value of each.
Json Transform(const Context& context, const Json& write, Json& fields) {
    Json results = Json::array();
    for (const Json& transform : ListIn(write, "updateTransforms")) {
        Require(Member(transform, "setToServerValue") == "REQUEST_TIME", Status::Malformed, "Unknown transform.");
        results.push_back({{"timestampValue", NowText(context)}});
        SetField(fields, ParseFieldPath(Member(transform, "fieldPath")), results.back());
    }
    return results;
}

Json ApplyUpdate(const Context& context, const std::optional<Account>& sender, const Json& write) {
    const QString path = PathOf(context, Member(Member(write, "update"), "name"));
    Json fields = UpdatedFields(context, path, write);
    const Json transformResults = Transform(context, write, fields);
    const auto plain = codec::FromWireDocument({{"fields", fields}});
    Require(plain.has_value(), Status::Malformed, "A value is malformed.");
    RequireAccess(MayWrite(sender, {path, context.store.Read(path), plain}, context.store));

    const QByteArray text = codec::WriteJson(fields);
    Require(text.size() <= MaxDocumentBytes && codec::ParseJson(text), Status::Malformed,
            "The document is too large or too deep.");
    context.store.WriteWire(path, text, context.now);
    // Scores are the one map that others share which a user writes directly.
    if (Matches(path, "partners/*/secret/scores"))
        context.store.AddTrace(sender->id, path, false);
    Json result = {{"updateTime", TimeText(context.store.ReadWire(path).value().updatedMicros)}};
    if (!transformResults.empty())
        result["transformResults"] = transformResults;
    return result;
}

Json ApplyDelete(const Context& context, const std::optional<Account>& sender, const Json& write) {
    const QString path = PathOf(context, Member(write, "delete"));
    RequireAccess(MayWrite(sender, {path, context.store.Read(path), std::nullopt}, context.store));
    context.store.Delete(path);
    return {{"updateTime", NowText(context)}};
}

} // namespace

QString DocumentsRoot(const Settings& settings) {
    return "projects/" + settings.projectId + "/databases/(default)/documents";
}

Reply GetDocuments(const Context& context, const Request& request) {
    const auto sender = Sender(context, request);
    const Json body = JsonBody(request);
    // Room for the reply is taken from the sizes stored, before anything is read.
    QList<std::pair<Json, QString>> wanted;
    QSet<QString> named;
    qsizetype replyBytes = 2;
    for (const Json& name : ListIn(body, "documents")) {
        const QString path = PathOf(context, name);
        Require(!named.contains(path), Status::Malformed, "A document is named twice.");
        named.insert(path);
        RequireAccess(MayRead(sender, path, context.store));
        replyBytes += context.store.WireSize(path).value_or(0) + codec::WriteJson(name).size() + EntryBytes + 1;
        Require(replyBytes <= MaxReplyBytes, Status::Malformed, "The documents come to more than 8 MB.");
        wanted.emplaceBack(name, path);
    }
    Require(request.Reserve(replyBytes), Status::Unavailable, "The server is busy; try again shortly.");
    const QString readTime = NowText(context);
    QByteArrayList entries;
    for (const auto& [name, path] : wanted) {
        const auto document = context.store.ReadWire(path);
        entries += document ? FoundEntry(name, *document, readTime)
                            : codec::WriteJson({{"missing", name}, {"readTime", readTime}});
    }
    return {.body = '[' + entries.join(',') + ']'};
}

Reply CommitWrites(const Context& context, const Request& request) {
    const auto sender = Sender(context, request);
    const Json body = JsonBody(request);
    const Usage before = sender ? DocumentUsage(context, *sender) : Usage();
    Json results = Json::array();
    for (const Json& write : ListIn(body, "writes")) {
        Require(!write.contains("currentDocument"), Status::Malformed, "Preconditions are not supported.");
        results.push_back(write.contains("delete") ? ApplyDelete(context, sender, write)
                                                   : ApplyUpdate(context, sender, write));
    }
    if (sender)
        RequireDocumentRoom(context, *sender, before);
    return JsonReply({{"writeResults", results}, {"commitTime", NowText(context)}});
}

} // namespace local_backend
