/*
 * Builds the requests of the sign-in, document, function and storage services as plain values;
 * nothing here sends them. Most JSON requests run through the two Post overloads, which add the
 * content type and the bearer token, while the form and storage requests set their own headers.
 * Update, Merge and Delete make single writes, which Commit gathers into one request. Envelope and
 * Opened are the two ends of a function call: both use the pass phrase from the settings, so it
 * has to be the backend's own.
 */
#include "support/requests.h"

#include "codec/wire_value.h"
#include "support/wire.h"

#include <QUrl>

using codec::Json;
using local_backend::Request;

Request Requests::Post(const QString& target, const QByteArray& body, const QString& token) const {
    Request request{.method = "POST", .target = target.toUtf8(), .body = body};
    request.headers["Content-Type"] = "application/json";
    if (!token.isEmpty())
        request.headers["Authorization"] = "Bearer " + token.toUtf8();
    return request;
}

Request Requests::Post(const QString& target, const Json& body, const QString& token) const {
    return Post(target, codec::WriteJson(body), token);
}

Request Requests::Accounts(const QString& action, const Json& body) const {
    // The action follows the colon directly: "signUp" gives ".../accounts:signUp?key=...".
    return Post("/identitytoolkit.googleapis.com/v1/accounts:" + action + "?key=" + _settings.apiKey, body);
}

Request Requests::Renew(const QString& refreshToken) const {
    // This body is a form, not JSON, so the token is percent-encoded; a bare '&' or '+' in it
    // would be read as part of the form's syntax.
    Request request{.method = "POST",
                    .target = "/securetoken.googleapis.com/v1/token?key=" + _settings.apiKey.toUtf8(),
                    .body = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(refreshToken)};
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    return request;
}

QString Requests::Name(const QString& path) const {
    // An empty path names the root of all documents, without a trailing slash, which is what Get
    // and Commit put before their ":batchGet" and ":commit". With the project "p", the path
    // "users/1" gives "projects/p/databases/(default)/documents/users/1".
    return "projects/" + _settings.projectId + "/databases/(default)/documents" + (path.isEmpty() ? "" : '/' + path);
}

Request Requests::Get(const QString& token, const QString& path) const {
    return Post("/v1/" + Name("") + ":batchGet", Json{{"documents", Json::array({Name(path)})}}, token);
}

Request Requests::Commit(const QString& token, const std::vector<Json>& writes) const {
    return Post("/v1/" + Name("") + ":commit", Json{{"writes", writes}}, token);
}

Json Requests::Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask) const {
    Json write = {{"update", {{"name", Name(path)}, {"fields", codec::ToWireFields(fields)}}}};
    // No mask and an empty mask differ: an empty one is still written out, as a list of no fields.
    if (mask)
        write["updateMask"]["fieldPaths"] = codec::ToJson(*mask);
    return write;
}

Json Requests::Merge(const QString& path, const Json& fields) const {
    QStringList mask;
    // Only the outermost names enter the mask, so {"a": {"b": 1}} lists just "a", and the nested
    // object counts as one field.
    for (const auto& field : fields.items())
        mask << QString::fromStdString(field.key());
    return Update(path, fields, mask);
}

Json Requests::Delete(const QString& path) const {
    return {{"delete", Name(path)}};
}

QString Requests::FunctionTarget(const QString& function) const {
    return '/' + _settings.projectId + "/europe-west1/" + function;
}

Json Requests::Envelope(const Json& arguments) const {
    return {{"data", wire::Sealed(_settings.passPhrase, arguments)}};
}

Request Requests::Call(const QString& token, const QString& function, const Json& arguments) const {
    return Post(FunctionTarget(function), Envelope(arguments), token);
}

Request Requests::Upload(const QString& token, const QString& path, const QByteArray& bytes) const {
    // Two parts split by the boundary "b": empty JSON metadata, then the file. The bytes go in
    // unescaped, so a line in them that starts with "--b" would end the part early. The path is
    // percent-encoded here, unlike in Download, which takes it already encoded.
    Request request{.method = "POST",
                    .target = "/v0/b/" + _settings.storageBucket.toUtf8() + "/o?name=" + QUrl::toPercentEncoding(path),
                    .body = "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n" +
                            bytes + "\r\n--b--\r\n"};
    request.headers["Content-Type"] = "multipart/related; boundary=b";
    request.headers["X-Goog-Upload-Protocol"] = "multipart";
    request.headers["Authorization"] = "Firebase " + token.toUtf8();
    return request;
}

Request Requests::Download(const QString& token, const QString& path,
                           const std::optional<QString>& downloadToken) const {
    Request request{.method = "GET", .target = "/v0/b/" + _settings.storageBucket.toUtf8() + "/o/" + path.toUtf8()};
    // It is the presence of a download token that asks for the bytes: an empty one still adds
    // "alt=media", and only nullopt asks for the metadata.
    if (downloadToken)
        request.target += "?alt=media&token=" + QUrl::toPercentEncoding(*downloadToken);
    if (!token.isEmpty())
        request.headers["Authorization"] = "Firebase " + token.toUtf8();
    return request;
}

Json Requests::Opened(int status, const QByteArray& body) const {
    // The body of a failed call is not opened at all; a 403 comes back as {"result": "403"}.
    if (status != 200)
        return {{"result", QString::number(status)}};
    const Json opened = wire::Opened(_settings.passPhrase, body);
    return opened.is_null() ? Json{{"result", "UNREADABLE"}} : opened;
}
