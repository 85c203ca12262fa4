#include "cloud/requests.h"

#include <algorithm>

namespace cloud {

namespace {

constexpr const char* FunctionsRegion = "europe-west1";

struct Root {
    QString hosted;
    QString underOrigin;
    const char* emulator; ///< The name of the emulator that stands in for the service.
};

Root RootOf(Service service, const QString& project) {
    switch (service) {
    case Service::Accounts:
        return {"https://identitytoolkit.googleapis.com/v1/", "/identitytoolkit.googleapis.com/v1/", "auth"};
    case Service::Token: return {"https://securetoken.googleapis.com/v1/", "/securetoken.googleapis.com/v1/", "auth"};
    case Service::Documents: return {"https://firestore.googleapis.com/v1/", "/v1/", "firestore"};
    case Service::Functions:
        return {QString("https://%1-%2.cloudfunctions.net/").arg(FunctionsRegion, project),
                QString("/%1/%2/").arg(project, FunctionsRegion), "functions"};
    case Service::Storage: return {"https://firebasestorage.googleapis.com/v0/", "/v0/", "storage"};
    }
    Q_UNREACHABLE();
}

} // namespace

QUrl Address(const BackendSettings& settings, Service service, const QByteArray& path) {
    const Root root = RootOf(service, settings.projectId);
    const QUrl& emulator = settings.emulators.value(root.emulator);
    if (emulator.isEmpty() && settings.origin.isEmpty())
        return QUrl::fromEncoded(root.hosted.toUtf8() + path);
    QByteArray origin = (emulator.isEmpty() ? settings.origin : emulator).toEncoded();
    if (origin.endsWith('/'))
        origin.chop(1);
    return QUrl::fromEncoded(origin + root.underOrigin.toUtf8() + path);
}

platform::HttpRequest JsonPost(const QUrl& url, const codec::Json& body) {
    return {.method = "POST",
            .url = url,
            .headers = {{"Content-Type", "application/json"}},
            .body = codec::WriteJson(body)};
}

bool AreSegments(const QStringList& segments) {
    return !segments.isEmpty() && std::ranges::none_of(segments, [](const QString& segment) {
        return segment.isEmpty() || segment == "." || segment == ".." || segment.contains('/');
    });
}

bool IsToken(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar letter) { return letter > u' ' && letter <= u'~'; });
}

Result<codec::Json> ReadAnswer(const platform::HttpResponse& response) {
    if (response.status == 0)
        return Fault{response.error};
    codec::Json body = codec::ParseJson(response.body).value_or(nullptr);
    if (response.ok() && body.is_structured())
        return body;
    if (response.ok())
        return UnreadableReply();
    // A request whose answer is a list gets its error in a list too.
    const codec::Json& holder = body.is_array() && !body.empty() ? body.front() : body;
    const QString message = codec::MemberText(codec::Member(holder, "error"), "message");
    return Fault{message.isEmpty() ? QString("HTTP status %1").arg(response.status) : message, response.status};
}

Fault UnreadableReply() {
    return {"The backend's reply cannot be read."};
}

} // namespace cloud
