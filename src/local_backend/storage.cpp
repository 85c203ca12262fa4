/*
 * Serves stored files and takes uploads, checking in both cases the sender's rights before
 * touching the store. An upload is unpacked from its multipart body, measured against the sender's
 * quota and the store's bound, and only then written. Both directions can answer with the same
 * metadata, whose download token later opens the bytes without a signed-in sender.
 */
#include "local_backend/storage.h"

#include "local_backend/paths.h"
#include "local_backend/quota.h"
#include "local_backend/rules.h"
#include "local_backend/secrets.h"
#include "local_backend/store_bound.h"
#include "local_backend/tokens.h"

#include <QRegularExpression>

namespace local_backend {
namespace {

// Derived from the path and the signing key, so no token is stored: a path keeps its token when
// its file is replaced.
QByteArray DownloadToken(const Context& context, const QString& path) {
    return Signature(path.toUtf8(), KeyFor("download token", context.signingKey));
}

Reply Metadata(const Context& context, const QString& path) {
    return JsonReply({{"name", path},
                      {"bucket", context.settings.storageBucket},
                      {"downloadTokens", QString(DownloadToken(context, path))}});
}

/// The content of the second of the body's two parts.
QByteArray UploadedBytes(const Request& request) {
    // A header that does not match leaves the boundary empty, which the check below refuses.
    static const QRegularExpression Type(R"re(\Amultipart/related;.*\bboundary="?([^";]+))re");
    const QByteArray boundary = Type.match(QString(request.header("Content-Type"))).captured(1).toUtf8();
    const QByteArray delimiter = "\r\n--" + boundary;
    const QByteArray blankLine = "\r\n\r\n";
    const QByteArray& body = request.body;

    // The search starts at the first delimiter's dashes, past any line break before it, so that it
    // finds the second. With boundary "b" and the body
    // "--b\r\nA\r\n\r\n{}\r\n--b\r\nB\r\n\r\nxyz\r\n--b--", second is 12, headersEnd 20, start 24
    // and end 27, which gives "xyz".
    const qsizetype second = body.indexOf(delimiter + "\r\n", body.indexOf("--" + boundary));
    const qsizetype headersEnd = second < 0 ? -1 : body.indexOf(blankLine, second + delimiter.size());
    const qsizetype start = headersEnd + blankLine.size();
    const qsizetype end = body.lastIndexOf(delimiter + "--");
    Require(!boundary.isEmpty() && headersEnd >= 0 && end >= start, Status::Malformed, "The upload is malformed.");
    return body.mid(start, end - start);
}

} // namespace

Reply ServeFile(const Context& context, const Request& request, const QString& path) {
    const bool wantsBytes = request.parameter("alt") == "media";
    const bool hasToken = wantsBytes && IsSameSecret(request.parameter("token").toUtf8(), DownloadToken(context, path));
    // Asked before whether the file exists, so that a refused sender does not learn which paths
    // are taken.
    Require(hasToken || MayReadFile(Sender(context, request), path), Status::Denied, "Permission denied.");
    Require(context.store.HasFile(path), Status::NotFound, "There is no such file.");
    if (!wantsBytes)
        return Metadata(context, path);
    // The size is asked of the database first, so that a file too large for this reply is never
    // loaded.
    Require(context.store.FileSize(path).value_or(0) <= request.mostReplyBytes, Status::Unavailable,
            "The server is busy; try again shortly.");
    return {.body = context.store.ReadFile(path).value(), .contentType = "application/octet-stream"};
}

Reply AcceptUpload(const Context& context, const Request& request) {
    const QString path = request.parameter("name");
    Require(IsPath(path), Status::Malformed, "That is no file's name.");
    const auto sender = Sender(context, request);
    Require(MayWriteFile(sender, path), Status::Denied, "Permission denied.");
    const QByteArray bytes = UploadedBytes(request);
    RequireFileRoom(context, *sender, path, bytes.size());
    // Only the growth needs room: 500 bytes over a file of 300 ask for 200, and a smaller file
    // asks for a negative number.
    RequireStoreRoom(context, bytes.size() - context.store.FileSize(path).value_or(0));
    context.store.WriteFile(path, bytes);
    return Metadata(context, path);
}

} // namespace local_backend
