#pragma once

#include "local_backend/backend.h"

#include <QImage>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace local_backend {

class Listener;

/// A backend served on loopback, from threads of its own, for as long as this object lives.
class Server {
public:
    /// Returns at once, listening, with "backend.json" written in the data folder; requests wait while a first
    /// catalogue is made and laid in. Port 0 takes a free one. Throws std::runtime_error, with a line fit to show,
    /// when the port cannot be used. When the data cannot be opened, for a full disk, damage or a folder that cannot
    /// be used, it touches nothing, refuses every request and tells `fault`.
    explicit Server(const Options& options, std::function<Catalogue(double nowMillis)> firstCatalogue = {},
                    int port = 0);
    ~Server();

    QString origin() const;
    /// The content of "backend.json".
    codec::Json settingsFile() const;
    /// What keeps the backend from running, or else from answering the latest request that failed.
    std::optional<DataFault> fault() const;

    /// Waits for the first catalogue, and throws when it could not be laid in or the data could not be opened.
    Backend& backend();
    /// A fresh invitation as a QR code. Waits and throws as `backend` does.
    QImage InvitationPicture(const InvitationTerms& terms = {});

private:
    Reply _Handle(const Request& request);
    Errand _Sort(const Request& request) const;
    void _Refuse(const DataFault& fault);

    std::optional<Backend> _backend;
    /// Stands in for the backend's own when it cannot run, so that a client can still be told so.
    Settings _settings;
    mutable std::mutex _mutex;
    std::optional<DataFault> _fault;
    std::unique_ptr<Listener> _listener;
    std::shared_future<void> _laidIn;
    std::thread _thread;
};

} // namespace local_backend
