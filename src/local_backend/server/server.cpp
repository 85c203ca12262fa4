/*
 * Ties a backend to a listener and runs both from one thread, which lays in the first catalogue
 * and then serves. A fault in the data does not stop the server from starting: it is kept in
 * _fault, under the mutex, and requests are answered with it as Unavailable. Callers in the same
 * process go through backend(), which waits for the catalogue and throws instead.
 */
#include "local_backend/server/server.h"

#include "codec/whole_file.h"
#include "local_backend/failure.h"
#include "local_backend/qr_picture.h"
#include "local_backend/server/listener.h"
#include "local_backend/store.h"

#include <QDebug>
#include <QDir>

namespace local_backend {
namespace {

void WriteSettingsFile(const QString& folder, const codec::Json& content) {
    const QString path = QDir(folder).filePath(Store::SettingsFileName);
    codec::RemoveLeftovers(path);
    const QByteArray text = codec::WriteJson(content, codec::JsonStyle::Pretty) + '\n';
    const std::error_code failure = codec::ReplaceWholeFile(path, text, {.isPrivate = true});
    const QString problem = "Cannot write " + path + ": " + QString::fromStdString(failure.message());
    // A full disk keeps its own cause; the constructor turns a plain Error into Unusable.
    if (failure == std::errc::no_space_on_device)
        throw DataFault(DataFault::Cause::DiskFull, problem);
    if (failure)
        throw Error(problem);
}

} // namespace

// The listener comes first, for it binds the port, and the settings file holds the origin with the
// port actually taken, even when 0 was asked for.
Server::Server(const Options& options, std::function<Catalogue(double)> firstCatalogue, int port)
    : _listener(std::make_unique<Listener>(
          port, [this](const Request& request) { return _Handle(request); },
          [this](const Request& request) { return _Sort(request); })) {
    try {
        _settings = _backend.emplace(options).settings();
        if (!options.dataFolder.isEmpty())
            WriteSettingsFile(options.dataFolder, settingsFile());
    } catch (const DataFault& fault) {
        _Refuse(fault);
    } catch (const Error& error) {
        _Refuse(DataFault(DataFault::Cause::Unusable, error.what()));
    }
    if (_fault) {
        _settings = Settings::Draw();
        // Without a catalogue to make, the task leaves the backend alone, which may not exist
        // after a fault.
        firstCatalogue = {};
    }

    std::packaged_task<void()> layIn([this, make = std::move(firstCatalogue)] {
        try {
            if (make)
                _backend->LayInOnce(make);
        } catch (const DataFault& fault) {
            _Refuse(fault);
            throw;
        } catch (const std::exception& error) {
            qWarning() << "The local backend has no catalogue:" << error.what();
            throw;
        }
    });
    _laidIn = layIn.get_future();
    _thread = std::thread([this, layIn = std::move(layIn)]() mutable {
        // The task keeps what it throws for _laidIn, so Run follows even a failed lay-in. Until
        // then, clients that connect wait in the listener's queue.
        layIn();
        _listener->Run();
    });
}

Server::~Server() {
    // Makes Run return, at once if it has yet to begin; the join still waits for a lay-in under
    // way.
    _listener->Stop();
    _thread.join();
}

QString Server::origin() const {
    return "http://127.0.0.1:" + QString::number(_listener->port());
}

codec::Json Server::settingsFile() const {
    return _settings.FileContent(origin());
}

std::optional<DataFault> Server::fault() const {
    const std::scoped_lock lock(_mutex);
    return _fault || !_backend ? _fault : _backend->lastFault();
}

Backend& Server::backend() {
    // Rethrows what the lay-in threw. A fault from the constructor is not in there, hence the
    // check below.
    _laidIn.get();
    if (const std::scoped_lock lock(_mutex); _fault)
        throw *_fault;
    return *_backend;
}

Reply Server::_Handle(const Request& request) {
    // The lock ends with this statement, so the backend handles requests without it.
    if (const std::scoped_lock lock(_mutex); _fault)
        return ErrorReply(Status::Unavailable, _fault->what());
    return _backend->Handle(request);
}

Errand Server::_Sort(const Request& request) const {
    if (const std::scoped_lock lock(_mutex); _fault)
        return {};
    return _backend->Sort(request);
}

void Server::_Refuse(const DataFault& fault) {
    qWarning().noquote() << "The local backend cannot run." << fault.what();
    const std::scoped_lock lock(_mutex);
    _fault = fault;
}

QImage Server::InvitationPicture(const InvitationTerms& terms) {
    return QrPicture(backend().IssueInvitation(terms));
}

} // namespace local_backend
