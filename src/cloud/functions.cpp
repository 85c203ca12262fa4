#include "cloud/functions.h"

#include "cloud/connection.h"
#include "cloud/requests.h"

namespace cloud {

namespace {

Result<QString> ReadResult(const codec::Json& reply) {
    const codec::Json& result = codec::Member(reply, "result");
    return result.is_string() ? Result<QString>(result.get<QString>()) : UnreadableReply();
}

} // namespace

void Functions::Call(const QString& name, const QString& data, Completion<QString> done) {
    const QUrl url = Address(_connection.settings, Service::Functions, QUrl::toPercentEncoding(name));
    _connection.Send(JsonPost(url, {{"data", data}}), Authorisation::Bearer, ReadResult, std::move(done));
}

} // namespace cloud
