#include "cloud/storage.h"

#include "cloud/connection.h"
#include "cloud/requests.h"
#include "codec/hashes.h"
#include "platform/files.h"

#include <QMimeDatabase>

namespace cloud {

namespace {

QByteArray Objects(const BackendSettings& settings) {
    return "b/" + settings.storageBucket.toUtf8() + "/o";
}

QUrl FileAddress(const BackendSettings& settings, const QString& path, const QByteArray& query = {}) {
    return Address(settings, Service::Storage, Objects(settings) + '/' + QUrl::toPercentEncoding(path) + query);
}

platform::HttpRequest UploadRequest(const BackendSettings& settings, const QString& path, const QByteArray& bytes) {
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    const QByteArray boundary = codec::RandomBytes(16).toHex();
    const auto part = [&](const QByteArray& contentType, const QByteArray& content) -> QByteArray {
        return "--" + boundary + "\r\nContent-Type: " + contentType + "\r\n\r\n" + content + "\r\n";
    };
    return {.method = "POST",
            .url = Address(settings, Service::Storage, Objects(settings) + "?name=" + QUrl::toPercentEncoding(path)),
            .headers = {{"Content-Type", "multipart/related; boundary=" + boundary},
                        {"X-Goog-Upload-Protocol", "multipart"}},
            .body = part("application/json; charset=utf-8", codec::WriteJson({{"name", path}, {"contentType", type}})) +
                    part(type.toUtf8(), bytes) + "--" + boundary + "--"};
}

/// Sends a request that is answered with the metadata of the file at `path`.
void SendForAddress(Connection& connection, const QString& path, platform::HttpRequest request, Completion<QUrl> done) {
    if (!AreSegments(path.split('/')))
        return connection.Refuse({"No file can have the path " + codec::JsonText(path)}, std::move(done));
    const auto read = [&connection, path](const codec::Json& metadata) -> Result<QUrl> {
        const QString token = codec::MemberText(metadata, "downloadTokens").section(',', 0, 0);
        if (!IsToken(token))
            return UnreadableReply();
        return FileAddress(connection.settings, path, "?alt=media&token=" + QUrl::toPercentEncoding(token));
    };
    connection.Send(std::move(request), Authorisation::Storage, read, std::move(done));
}

} // namespace

void Storage::GetDownloadUrl(const QString& path, Completion<QUrl> done) {
    SendForAddress(_connection, path, {.url = FileAddress(_connection.settings, path)}, std::move(done));
}

void Storage::Upload(const QString& localPath, const QString& path, Completion<QUrl> done) {
    const auto bytes = platform::ReadFile(localPath);
    if (!bytes)
        return _connection.Refuse({"Cannot read " + localPath}, std::move(done));
    SendForAddress(_connection, path, UploadRequest(_connection.settings, path, *bytes), std::move(done));
}

} // namespace cloud
