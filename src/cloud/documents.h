#pragma once

#include "cloud/result.h"
#include "cloud/write.h"
#include "codec/json.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace cloud {

class Connection;
class Listener;

/// A document at one moment.
struct Snapshot {
    QString id; ///< The last name of its path.
    bool exists = false;
    codec::Json data = codec::Json::object();
    QString updateTime;
};

/// Keeps a listener going. Stopping, replacing or destroying it ends the calls at once, even from within one.
class ListenerRegistration {
public:
    ListenerRegistration() = default;
    explicit ListenerRegistration(std::shared_ptr<Listener> listener) : _listener(std::move(listener)) {}
    ListenerRegistration(ListenerRegistration&&) = default;
    ListenerRegistration& operator=(ListenerRegistration&&) = default;

    void Stop() { _listener = nullptr; }

private:
    std::shared_ptr<Listener> _listener;
};

/// The document database. Documents go in and come out as plain JSON objects.
class Documents {
public:
    explicit Documents(Connection& connection) : _connection(connection) {}

    /// A missing document is no fault.
    void Get(const DocumentPath& path, Completion<Snapshot> done);

    void Set(const DocumentPath& path, const codec::Json& data, Completion<> done = {});
    void Merge(const DocumentPath& path, const codec::Json& data, Completion<> done = {});
    void Delete(const DocumentPath& path, Completion<> done = {});
    /// Makes all of the writes, or none.
    void Commit(const std::vector<Write>& writes, Completion<> done = {});

    /// Calls `changed` with the document's first state, missing or not, and then with each new state that a poll
    /// finds. Faults are not reported; they slow the polling down until a read succeeds.
    [[nodiscard]] ListenerRegistration Listen(const DocumentPath& path, std::function<void(const Snapshot&)> changed);

private:
    Connection& _connection;
};

} // namespace cloud
