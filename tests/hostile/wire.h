#pragma once

#include "codec/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>

/// What came back for one request.
struct Answer {
    int status = 0;
    QByteArray body;

    /// Null when the body is no JSON.
    codec::Json json() const;
    /// The wire's error message; empty when there is none.
    QString error() const;
};

using Headers = QList<QPair<QByteArray, QByteArray>>;

/// Sends the bytes as they stand on a connection of their own, and reads the reply until the server hangs up.
Answer Exchange(int port, const QByteArray& request);
/// A request of the usual shape, which asks for the connection to be closed after it.
Answer Send(int port, const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
            const Headers& headers = {});
