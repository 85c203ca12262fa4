#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

/// Relays HTTP on loopback to a backend, and halves the body of the reply to each request that `isGarbled` picks,
/// as a connection may bring it. The request itself reaches the backend whole.
class GarblingRelay {
public:
    /// Given the request's target and body; called on the relay's own threads.
    using Picker = std::function<bool(const QByteArray& target, const QByteArray& body)>;

    GarblingRelay(const QString& backendOrigin, Picker isGarbled);
    ~GarblingRelay();

    QString origin() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};
