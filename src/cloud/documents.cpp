/*
 * Reads, writes and watches documents by turning paths into full resource names and sending JSON
 * to the document service. Set, Merge and Delete are commits of a single write, so writes share
 * one route through Commit. Paths for Get and Commit are checked before anything is sent, and a
 * bad one ends in a refusal. Listen leaves its work to a Listener that it starts polling.
 */
#include "cloud/documents.h"

#include "cloud/connection.h"
#include "cloud/listener.h"
#include "cloud/requests.h"
#include "codec/wire_value.h"

namespace cloud {

using codec::Json;

namespace {

QString RootName(const BackendSettings& settings) {
    return "projects/" + settings.projectId + "/databases/(default)/documents";
}

QString FullName(const BackendSettings& settings, const DocumentPath& path) {
    return RootName(settings) + '/' + path.join('/');
}

// The action follows the root name after a colon, as in "documents:commit".
platform::HttpRequest Request(const BackendSettings& settings, const QByteArray& action, const Json& body) {
    return JsonPost(Address(settings, Service::Documents, RootName(settings).toUtf8() + ':' + action), body);
}

// Collections and documents alternate along a path, so a document has an even number of segments:
// "cities/izmir" is one, while "cities/izmir/shops" is a collection.
bool IsDocumentPath(const DocumentPath& path) {
    return AreSegments(path) && path.size() % 2 == 0;
}

Fault BadPath(const DocumentPath& path) {
    return {"No document can have the path " + codec::JsonText(path.join('/'))};
}

Result<Snapshot> ReadSnapshot(const Json& reply, const QString& name) {
    if (!reply.is_array() || reply.empty())
        return UnreadableReply();
    // The id is the last segment of the name, "izmir" for a name that ends in "cities/izmir".
    const QString id = name.section('/', -1);
    // A missing document is a valid answer, not a fault. The name is compared here and below, so
    // an entry about another document is never taken for this one.
    if (codec::MemberText(reply.front(), "missing") == name)
        return Snapshot{.id = id};

    const Json& found = codec::Member(reply.front(), "found");
    const QString updateTime = codec::MemberText(found, "updateTime");
    auto data = codec::FromWireDocument(found);
    if (!data || updateTime.isEmpty() || codec::MemberText(found, "name") != name)
        return UnreadableReply();
    return Snapshot{.id = id, .exists = true, .data = std::move(*data), .updateTime = updateTime};
}

Result<> ReadCommit(const Json& reply) {
    // The commit time is the sign of success; a reply without it counts as unreadable.
    return codec::MemberText(reply, "commitTime").isEmpty() ? Result<>(UnreadableReply()) : Done;
}

} // namespace

void Documents::Get(const DocumentPath& path, Completion<Snapshot> done) {
    if (!IsDocumentPath(path))
        return _connection.Refuse(BadPath(path), std::move(done));
    const QString name = FullName(_connection.settings, path);
    // A batch of one is asked for, as its reply reports an absent document as an entry of its own.
    // ReadSnapshot therefore looks at the first entry alone.
    _connection.Send(
        Request(_connection.settings, "batchGet", {{"documents", Json::array({name})}}), Authorisation::Bearer,
        [name](const Json& reply) { return ReadSnapshot(reply, name); }, std::move(done));
}

void Documents::Set(const DocumentPath& path, const Json& data, Completion<> done) {
    Commit({Write::Set(path, data)}, std::move(done));
}

void Documents::Merge(const DocumentPath& path, const Json& data, Completion<> done) {
    Commit({Write::Merge(path, data)}, std::move(done));
}

void Documents::Delete(const DocumentPath& path, Completion<> done) {
    Commit({Write::Delete(path)}, std::move(done));
}

void Documents::Commit(const std::vector<Write>& writes, Completion<> done) {
    Json wire = Json::array();
    for (const Write& write : writes) {
        // Every path is checked before the request is sent, so one bad path means that none of the
        // writes happens.
        if (!IsDocumentPath(write.path))
            return _connection.Refuse(BadPath(write.path), std::move(done));
        wire.push_back(write.ToWire(FullName(_connection.settings, write.path)));
    }
    _connection.Send(Request(_connection.settings, "commit", {{"writes", wire}}), Authorisation::Bearer, ReadCommit,
                     std::move(done));
}

ListenerRegistration Documents::Listen(const DocumentPath& path, std::function<void(const Snapshot&)> changed) {
    auto listener = std::make_shared<Listener>(_connection.shared_from_this(), path, std::move(changed));
    // The first poll starts before the caller holds the registration, which then takes over this
    // share of the listener.
    listener->Poll();
    return ListenerRegistration(std::move(listener));
}

} // namespace cloud
