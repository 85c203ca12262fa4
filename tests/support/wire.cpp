/*
 * Opens and seals the envelopes that function calls and their replies travel in, and reads names,
 * results and callers from requests and answers. Input that cannot be read ends as null or empty
 * text, so a test can compare without checking first.
 */
#include "support/wire.h"

#include "codec/aes_controller.h"

using codec::Json;

namespace wire {

namespace {

constexpr auto UrlSafe = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

// A POST to "/p/europe-west1/order" gives "order".
QString FunctionOf(const Request& request) {
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path()));
    return request.method == "POST" && path.contains("/europe-west1/") ? path.section('/', -1) : QString();
}

QString Sealed(const QString& passPhrase, const Json& contents) {
    return codec::AESController::Encrypt(codec::JsonText(contents), passPhrase);
}

QString Unsealed(const QString& passPhrase, const QString& envelope) {
    return codec::AESController::Decrypt(envelope, passPhrase).value_or(QString());
}

// There are two layers of JSON: the body holds the envelope under "data", and the text in the
// envelope is JSON again.
Json ArgumentsOf(const cloud::BackendSettings& settings, const Request& request) {
    const Json body = codec::ParseJson(request.body).value_or(nullptr);
    return codec::ParseJson(Unsealed(settings.passPhrase, codec::MemberText(body, "data"))).value_or(nullptr);
}

Json Opened(const QString& passPhrase, const QByteArray& replyBody) {
    const Json body = codec::ParseJson(replyBody).value_or(nullptr);
    return codec::ParseJson(Unsealed(passPhrase, codec::MemberText(body, "result"))).value_or(nullptr);
}

// "result" is read twice: `Opened` takes the envelope from the outer one, and this takes the text
// from the one inside.
QString ResultOf(const cloud::BackendSettings& settings, const QByteArray& replyBody) {
    return codec::MemberText(Opened(settings.passPhrase, replyBody), "result");
}

bool Finds(const Answer& answer) {
    const Json entries = answer.json();
    return answer.status == 200 && entries.is_array() &&
           std::ranges::any_of(entries, [](const Json& entry) { return entry.is_object() && entry.contains("found"); });
}

Json ClaimsOf(const QString& token) {
    return codec::ParseJson(QByteArray::fromBase64(token.section('.', 1, 1).toUtf8(), UrlSafe)).value_or(nullptr);
}

// `value(1)` gives empty text when the header is missing or has no second word.
QString CallerOf(const Request& request) {
    return codec::MemberText(ClaimsOf(request.header("Authorization").split(' ').value(1)), "sub");
}

} // namespace wire
