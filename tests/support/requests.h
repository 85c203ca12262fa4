#pragma once

#include "codec/json.h"
#include "local_backend/server/message.h"
#include "local_backend/settings.h"

#include <QStringList>

#include <optional>
#include <vector>

/// What any client may send to the backend, written out by hand so that a mistake shared with our client cannot hide.
/// A token is an id token; empty sends none.
class Requests {
public:
    using Json = codec::Json;
    using Request = local_backend::Request;

    explicit Requests(local_backend::Settings settings) : _settings(std::move(settings)) {}

    const local_backend::Settings& settings() const { return _settings; }

    /// A JSON body, as it stands, with the token as a bearer's.
    Request Post(const QString& target, const QByteArray& body, const QString& token = {}) const;
    Request Post(const QString& target, const Json& body, const QString& token = {}) const;

    Request Accounts(const QString& action, const Json& body) const;
    /// A fresh id token for a refresh token.
    Request Renew(const QString& refreshToken) const;

    /// A document's full name on the wire.
    QString Name(const QString& path) const;
    Request Get(const QString& token, const QString& path) const;
    Request Commit(const QString& token, const std::vector<Json>& writes) const;
    /// A write that replaces the document, or merges when there is a mask.
    Json Update(const QString& path, const Json& fields, const std::optional<QStringList>& mask = {}) const;
    /// A write that sets these fields of the document and leaves the others.
    Json Merge(const QString& path, const Json& fields) const;
    Json Delete(const QString& path) const;

    QString FunctionTarget(const QString& function) const;
    /// The arguments, enciphered as the functions expect them.
    Json Envelope(const Json& arguments) const;
    Request Call(const QString& token, const QString& function, const Json& arguments) const;

    Request Upload(const QString& token, const QString& path, const QByteArray& bytes) const;
    /// The file's metadata, or with a download token its bytes. `path` is percent-encoded already.
    Request Download(const QString& token, const QString& path, const std::optional<QString>& downloadToken = {}) const;

    /// What a function answered, opened; a "result" of the HTTP status when the call failed, and of "UNREADABLE" when
    /// the answer cannot be opened.
    Json Opened(int status, const QByteArray& body) const;

private:
    local_backend::Settings _settings;
};
