#include "cloud/listener.h"

#include "cloud/connection.h"

#include <algorithm>

namespace cloud {

namespace {

constexpr double LongestBackOff = 30;

} // namespace

Listener::Listener(std::shared_ptr<Connection> connection, DocumentPath path,
                   std::function<void(const Snapshot&)> changed)
    : _connection(std::move(connection)), _path(std::move(path)), _changed(std::move(changed)),
      _pause(_connection->settings.pollSeconds) {}

void Listener::Poll() {
    if (!_connection->isOpen)
        return;
    Documents(*_connection).Get(_path, [weak = weak_from_this()](const Result<Snapshot>& result) {
        if (const auto self = weak.lock())
            self->_Take(result);
    });
}

void Listener::_Take(const Result<Snapshot>& result) {
    const double interval = _connection->settings.pollSeconds;
    _pause = std::max(interval, result.isFaulted() ? std::min(_pause * 2, LongestBackOff) : 0);
    _connection->device.dispatcher.After(_pause, [weak = weak_from_this()] {
        if (const auto self = weak.lock())
            self->Poll();
    });

    if (!result.isFaulted() && std::exchange(_lastUpdateTime, result.value().updateTime) != result.value().updateTime)
        _changed(result.value());
}

} // namespace cloud
