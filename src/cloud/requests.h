#pragma once

#include "cloud/backend_settings.h"
#include "cloud/result.h"
#include "codec/json.h"
#include "platform/http.h"

#include <QStringList>

namespace cloud {

enum class Service { Accounts, Token, Documents, Functions, Storage };

/// The address of `path`, which is percent-encoded already, at one of the services.
QUrl Address(const BackendSettings& settings, Service service, const QByteArray& path);

platform::HttpRequest JsonPost(const QUrl& url, const codec::Json& body);

/// Whether each segment names one step down: none is empty, "." or "..", or holds a slash.
bool AreSegments(const QStringList& segments);

/// Whether a text from a reply can be sent back in a header or an address.
bool IsToken(const QString& text);

/// The JSON of a successful answer, or the fault that the answer stands for.
Result<codec::Json> ReadAnswer(const platform::HttpResponse& response);

Fault UnreadableReply();

} // namespace cloud
