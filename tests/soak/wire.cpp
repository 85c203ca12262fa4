/*
 * Reads the backend's traffic for the soak: document reads, tokens, and function calls with their
 * replies, whose content travels as encrypted JSON inside a member of plain JSON.
 */
#include "soak/wire.h"

#include "codec/aes_controller.h"

using codec::Json;

namespace soak::wire {

namespace {

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString FunctionOf(const Request& request) {
    // Decoded before it is split, so an escaped slash separates too: /a/europe-west1/b%2Fc gives
    // "c".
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
    // The name comes twice: the outer "result" is the ciphertext, the one inside it the answer.
    return codec::MemberText(text ? codec::ParseJson(*text).value_or(nullptr) : nullptr, "result");
}

bool Finds(const Answer& answer) {
    const Json entries = answer.json();
    // Status 200 is not enough: an array whose entries all lack "found" finds nothing.
    return answer.status == 200 && entries.is_array() &&
           std::ranges::any_of(entries, [](const Json& entry) { return entry.is_object() && entry.contains("found"); });
}

Json ClaimsOf(const QString& token) {
    // The claims are the middle of a JWT's three parts; the signature is not looked at.
    return codec::ParseJson(QByteArray::fromBase64(token.section('.', 1, 1).toUtf8(), UrlSafe)).value_or(nullptr);
}

} // namespace soak::wire
