#include "soak/wire.h"

#include "codec/aes_controller.h"
#include "codec/wire_value.h"

#include <QUrl>
#include <QUrlQuery>

using codec::Json;

namespace soak::wire {

namespace {

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString DocumentsRoot(const cloud::BackendSettings& settings) {
    return "projects/" + settings.projectId + "/databases/(default)/documents";
}

Request Post(const QString& target, const QString& token, const Json& body) {
    Request request{
        .method = "POST", .target = QUrl::toPercentEncoding(target, "/:?=&()"), .body = codec::WriteJson(body)};
    request.headers["Content-Type"] = "application/json";
    if (!token.isEmpty())
        request.headers["Authorization"] = "Bearer " + token.toUtf8();
    return request;
}

} // namespace

Request Accounts(const cloud::BackendSettings& settings, const QString& action, const Json& body) {
    return Post("/identitytoolkit.googleapis.com/v1/accounts:" + action + "?key=" + settings.apiKey, {}, body);
}

Request Renew(const cloud::BackendSettings& settings, const QString& refreshToken) {
    QUrlQuery form;
    form.addQueryItem("grant_type", "refresh_token");
    form.addQueryItem("refresh_token", QString::fromLatin1(QUrl::toPercentEncoding(refreshToken)));
    Request request = Post("/securetoken.googleapis.com/v1/token?key=" + settings.apiKey, {}, nullptr);
    request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    request.body = form.toString(QUrl::FullyEncoded).toUtf8();
    return request;
}

Request Get(const cloud::BackendSettings& settings, const QString& token, const QString& path) {
    return Post("/v1/" + DocumentsRoot(settings) + ":batchGet", token,
                {{"documents", {DocumentsRoot(settings) + '/' + path}}});
}

Request Merge(const cloud::BackendSettings& settings, const QString& token, const QString& path, const Json& fields) {
    Json mask = Json::array();
    for (const auto& field : fields.items())
        mask.push_back(field.key());
    const Json write = {
        {"update", {{"name", DocumentsRoot(settings) + '/' + path}, {"fields", codec::ToWireFields(fields)}}},
        {"updateMask", {{"fieldPaths", mask}}}};
    return Post("/v1/" + DocumentsRoot(settings) + ":commit", token, {{"writes", {write}}});
}

Request Call(const cloud::BackendSettings& settings, const QString& token, const QString& function,
             const Json& arguments) {
    const QString data = codec::AESController::Encrypt(codec::JsonText(arguments), settings.passPhrase);
    return Post('/' + settings.projectId + "/europe-west1/" + function, token, {{"data", data}});
}

QString FunctionOf(const Request& request) {
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path()));
    return request.method == "POST" && path.contains("/europe-west1/") ? path.section('/', -1) : QString();
}

Json ArgumentsOf(const cloud::BackendSettings& settings, const Request& request) {
    const Json body = codec::ParseJson(request.body).value_or(nullptr);
    const auto text = codec::AESController::Decrypt(codec::MemberText(body, "data"), settings.passPhrase);
    return text ? codec::ParseJson(*text).value_or(nullptr) : nullptr;
}

QString ResultOf(const cloud::BackendSettings& settings, const QByteArray& replyBody) {
    const Json body = codec::ParseJson(replyBody).value_or(nullptr);
    const auto text = codec::AESController::Decrypt(codec::MemberText(body, "result"), settings.passPhrase);
    return codec::MemberText(text ? codec::ParseJson(*text).value_or(nullptr) : nullptr, "result");
}

bool Finds(const Reply& reply) {
    const Json entries = codec::ParseJson(reply.body).value_or(nullptr);
    return reply.status == 200 && entries.is_array() &&
           std::ranges::any_of(entries, [](const Json& entry) { return entry.is_object() && entry.contains("found"); });
}

Json ClaimsOf(const QString& token) {
    return codec::ParseJson(QByteArray::fromBase64(token.section('.', 1, 1).toUtf8(), UrlSafe)).value_or(nullptr);
}

QString Claiming(const QString& token, const Json& claims) {
    return token.section('.', 0, 0) + '.' + codec::WriteJson(claims).toBase64(UrlSafe) + '.' + token.section('.', 2);
}

} // namespace soak::wire
