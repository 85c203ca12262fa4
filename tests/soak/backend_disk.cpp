#include "soak/backend_disk.h"

#include <QUrlQuery>

namespace soak {

namespace {

/// Room for the small catalogue and its pictures, and for the orders of a long run.
constexpr qint64 BackendBytes = 24 << 20;

QByteArray Key(const QByteArray& target, const QByteArray& body) {
    return target + '\n' + body;
}

/// A read of documents or files, which leaves the backend as it was.
bool IsRead(const QUrl& url) {
    const QString path = url.path();
    return (path.startsWith("/v1/") && !path.endsWith(":commit")) ||
           (path.startsWith("/v0/") && !QUrlQuery(url).hasQueryItem("name"));
}

} // namespace

BackendDisk::BackendDisk() : _disk(std::in_place, BackendBytes) {
    if (!_disk->isReal())
        _disk.reset(); // its stand-in would limit every file of the process
}

void BackendDisk::Serve(AppPhone& phone) {
    if (!_disk)
        return;
    _next = phone.backend.handle;
    phone.backend.handle = std::bind_front(&BackendDisk::_Handle, this);
    auto& server = phone.machine.transport.server;
    server = [this, next = server](const platform::HttpRequest& request, platform::HttpCompletion answer) {
        changesSent += !IsRead(request.url);
        _sent.insert(Key(request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority), request.body));
        next(request, std::move(answer));
    };
}

void BackendDisk::Fill(qint64 bytesLeft) {
    _isFull = _disk.has_value();
    _bytesLeft = bytesLeft;
}

void BackendDisk::Free() {
    _isFull = false;
}

local_backend::Reply BackendDisk::_Handle(const local_backend::Request& request) {
    const auto sent = _sent.find(Key(request.target, request.body));
    if (sent == _sent.end())
        return _next(request);
    _sent.erase(sent);
    if (!_isFull)
        return _next(request);
    _disk->Fill(_bytesLeft);
    const local_backend::Reply reply = _next(request);
    _disk->Free();
    ++metFull;
    refused += reply.status >= int(local_backend::Status::Broken);
    return reply;
}

} // namespace soak
