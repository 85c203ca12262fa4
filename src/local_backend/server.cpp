/*
 * Runs the backend behind a listener on a thread of its own. The constructor writes the settings
 * file, if there is a data folder, and starts the thread, which lays in the first catalogue before
 * it runs the listener. `backend()` waits for that catalogue, and the destructor stops the
 * listener so that the thread can be joined.
 */
#include "local_backend/server.h"

#include "codec/whole_file.h"
#include "local_backend/failure.h"
#include "local_backend/listener.h"
#include "local_backend/qr_picture.h"

#include <QDebug>
#include <QDir>

namespace local_backend {
namespace {

void WriteSettingsFile(const QString& folder, const codec::Json& content) {
    const QString path = QDir(folder).filePath("backend.json");
    const QByteArray text = codec::WriteJson(content, codec::JsonStyle::Pretty) + '\n';
    if (const std::error_code failure = codec::ReplaceWholeFile(path, text, {.isPrivate = true}))
        throw Error("Cannot write " + path + ": " + QString::fromStdString(failure.message()));
}

} // namespace

Server::Server(const Options& options, std::function<Catalogue(double)> firstCatalogue, int port)
    : _backend(options),
      _listener(std::make_unique<Listener>(port, [this](const Request& request) { return _backend.Handle(request); })) {
    // The listener exists by now, so the file can name its port. If writing throws, no thread has
    // started that would need joining.
    if (!options.dataFolder.isEmpty())
        WriteSettingsFile(options.dataFolder, settingsFile());

    std::packaged_task<void()> layIn([this, make = std::move(firstCatalogue)] {
        try {
            if (make)
                _backend.LayInOnce(make);
        } catch (const std::exception& error) {
            qWarning() << "The local backend has no catalogue:" << error.what();
            // The packaged task keeps the exception for the future, so the thread still goes on to
            // run the listener.
            throw;
        }
    });
    _laidIn = layIn.get_future();
    _thread = std::thread([this, layIn = std::move(layIn)]() mutable {
        layIn();
        _listener->Run();
    });
}

Server::~Server() {
    _listener->Stop();
    _thread.join();
}

QString Server::origin() const {
    return "http://127.0.0.1:" + QString::number(_listener->port());
}

codec::Json Server::settingsFile() const {
    return _backend.settings().FileContent(origin());
}

Backend& Server::backend() {
    // Throws here, in the caller's thread, whatever laying in the catalogue threw.
    _laidIn.get();
    return _backend;
}

QImage Server::InvitationPicture(const InvitationTerms& terms) {
    return QrPicture(backend().IssueInvitation(terms));
}

} // namespace local_backend
