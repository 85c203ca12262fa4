#include "local_backend/documents.h"

#include "codec/wire_value.h"
#include "local_backend/paths.h"
#include "local_backend/quota.h"
#include "local_backend/rules.h"
#include "local_backend/store_bound.h"
#include "local_backend/tokens.h"
#include "local_backend/wire_fields.h"

#include <QDateTime>
#include <QSet>

#include <cmath>
#include <map>
#include <vector>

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
QByteArray FoundEntry(const Json& name, const WireDocument& document, const QString& readTime) {
    return R"({"found":{"name":)" + codec::WriteJson(name) + R"(,"fields":)" + document.fields + R"(,"createTime":")" +
           TimeText(document.createdMicros).toUtf8() + R"(","updateTime":")" +
           TimeText(document.updatedMicros).toUtf8() + R"("},"readTime":")" + readTime.toUtf8() + R"("})";
}

/// A document as a commit has left it so far, applied in memory and checked and written once at the end.
struct Draft {
    /// As stored before the commit; none where there was no document.
    std::optional<Json> stored;
    qsizetype storedBytes = 0;
    /// Its wire fields, none once a write has deleted it and none has made it again.
    std::optional<Json> fields;
    bool isDeleted = false;
};

/// The drafts of a commit, in the order in which its writes first name them.
class Drafts {
public:
    explicit Drafts(const Context& context) : _context(context) {}

    Draft& operator[](const QString& path) {
        const auto found = _drafts.find(path);
        if (found != _drafts.end())
            return found->second;
        Draft draft;
        if (const auto document = _context.store.ReadWire(path)) {
            draft.storedBytes = document->fields.size();
            draft.fields = codec::ParseJson(document->fields);
            draft.stored = draft.fields ? codec::FromWireDocument({{"fields", *draft.fields}}) : std::nullopt;
            if (!draft.stored)
                throw DataFault(DataFault::Cause::Damaged, "The document " + path + " is damaged");
        }
        _paths.push_back(path);
        return _drafts.emplace(path, std::move(draft)).first->second;
    }

    const QStringList& paths() const { return _paths; }
    const Draft& at(const QString& path) const { return _drafts.at(path); }

private:
    const Context& _context;
    std::map<QString, Draft> _drafts;
    QStringList _paths;
};

/// Lays an update over the document's fields so far, in place, so that a write costs its own size alone.
void Update(const Json& write, std::optional<Json>& fields) {
    Json given = Member(Member(write, "update"), "fields");
    if (given.is_null())
        given = Json::object();
    Require(given.is_object(), Status::Malformed, "The fields are no map.");
    Require(codec::FromWireDocument({{"fields", given}}, codec::Numbers::Finite).has_value(), Status::Malformed,
            "A value is malformed, or a number is not finite.");
    if (!write.contains("updateMask")) {
        fields = std::move(given);
        return;
    }
    if (!fields)
        fields = Json::object();
    for (const Json& text : ListIn(Member(write, "updateMask"), "fieldPaths")) {
        const FieldPath field = ParseFieldPath(text);
        SetField(*fields, field, FieldAt(given, field));
    }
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

/// A write's document, and its result but for the update time, which only the store can tell.
struct Applied {
    QString path;
    Json result = Json::object();
};

/// Applies one write to its document's draft.
Applied Apply(const Context& context, Drafts& drafts, const Json& write) {
    Require(!write.contains("currentDocument"), Status::Malformed, "Preconditions are not supported.");
    if (write.contains("delete")) {
        const QString path = PathOf(context, Member(write, "delete"));
        Draft& draft = drafts[path];
        draft.fields.reset();
        draft.isDeleted = true;
        return {path};
    }
    const QString path = PathOf(context, Member(Member(write, "update"), "name"));
    Draft& draft = drafts[path];
    Update(write, draft.fields);
    Applied applied{path};
    if (const Json transformResults = Transform(context, write, *draft.fields); !transformResults.empty())
        applied.result["transformResults"] = transformResults;
    return applied;
}

/// The change from what was stored to what the commit leaves, as the rules judge it: a document deleted on the way
/// must be one that may be deleted, and one made again must be one that may be made.
QByteArray Checked(const Context& context, const std::optional<Account>& sender, const QString& path,
                   const Draft& draft) {
    std::optional<Json> before = draft.stored;
    if (draft.isDeleted) {
        RequireAccess(MayWrite(sender, {path, before, std::nullopt}, context.store));
        before.reset();
    }
    if (!draft.fields)
        return {};
    const auto after = codec::FromWireDocument({{"fields", *draft.fields}});
    Require(after.has_value(), Status::Malformed, "A value is malformed.");
    RequireAccess(MayWrite(sender, {path, before, after}, context.store));
    const QByteArray text = codec::WriteJson(*draft.fields);
    Require(text.size() <= MaxDocumentBytes && codec::ParseJson(text), Status::Malformed,
            "The document is too large or too deep.");
    return text;
}

/// Writes each draft as `texts` has it, and gives each document's update time.
std::map<QString, QString> Write(const Context& context, const std::optional<Account>& sender, const Drafts& drafts,
                                 const std::map<QString, QByteArray>& texts) {
    std::map<QString, QString> updateTimes;
    for (const QString& path : drafts.paths()) {
        const Draft& draft = drafts.at(path);
        if (draft.isDeleted)
            context.store.Delete(path);
        if (!draft.fields) {
            updateTimes[path] = NowText(context);
            continue;
        }
        context.store.WriteWire(path, texts.at(path), context.now);
        // Scores are the one map that others share which a user writes directly.
        if (Matches(path, "partners/*/secret/scores"))
            context.store.AddTrace(sender->id, path, false);
        updateTimes[path] = TimeText(context.store.ReadWire(path).value().updatedMicros);
    }
    return updateTimes;
}

} // namespace

QString DocumentsRoot(const Settings& settings) {
    return "projects/" + settings.projectId + "/databases/(default)/documents";
}

Reply GetDocuments(const Context& context, const Request& request) {
    const auto sender = Sender(context, request);
    const Json body = JsonBody(request);
    const QString readTime = NowText(context);
    QByteArrayList entries;
    QSet<QString> named;
    qsizetype replyBytes = 0;
    for (const Json& name : ListIn(body, "documents")) {
        const QString path = PathOf(context, name);
        Require(!named.contains(path), Status::Malformed, "A document is named twice.");
        named.insert(path);
        RequireAccess(MayRead(sender, path, context.store));
        const auto document = context.store.ReadWire(path);
        entries += document ? FoundEntry(name, *document, readTime)
                            : codec::WriteJson({{"missing", name}, {"readTime", readTime}});
        replyBytes += entries.back().size() + 1;
        Require(replyBytes <= MaxReplyBytes, Status::Malformed, "The documents come to more than 8 MB.");
    }
    return {.body = '[' + entries.join(',') + ']'};
}

Reply CommitWrites(const Context& context, const Request& request) {
    const auto sender = Sender(context, request);
    const Json body = JsonBody(request);
    const Usage before = sender ? DocumentUsage(context, *sender) : Usage();
    Drafts drafts(context);
    std::vector<Applied> applied;
    for (const Json& write : ListIn(body, "writes"))
        applied.push_back(Apply(context, drafts, write));
    // Only once every write has been applied, so that each document is checked and written once.
    std::map<QString, QByteArray> texts;
    qint64 growth = 0;
    for (const QString& path : drafts.paths()) {
        texts[path] = Checked(context, sender, path, drafts.at(path));
        growth += texts[path].size() - drafts.at(path).storedBytes;
    }
    RequireStoreRoom(context, growth);
    const std::map<QString, QString> updateTimes = Write(context, sender, drafts, texts);
    if (sender)
        RequireDocumentRoom(context, *sender, before);
    Json writeResults = Json::array();
    for (auto& [path, result] : applied) {
        result["updateTime"] = updateTimes.at(path);
        writeResults.push_back(std::move(result));
    }
    return JsonReply({{"writeResults", writeResults}, {"commitTime", NowText(context)}});
}

} // namespace local_backend
