#pragma once

#include "cloud/documents.h"

#include <functional>
#include <memory>
#include <optional>

namespace cloud {

/// Reads one document again and again, for as long as its registration holds it and the client lives.
class Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(std::shared_ptr<Connection> connection, DocumentPath path, std::function<void(const Snapshot&)> changed);

    void Poll();

private:
    void _Take(const Result<Snapshot>& result);

    std::shared_ptr<Connection> _connection;
    DocumentPath _path;
    std::function<void(const Snapshot&)> _changed;
    std::optional<QString> _lastUpdateTime; ///< Empty, not none, while the document is missing.
    double _pause;
};

} // namespace cloud
