#include "local_backend/server/listener.h"

#include "local_backend/failure.h"

#include <QDebug>
#include <boost/asio/post.hpp>

namespace local_backend {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr auto Host = "127.0.0.1";
/// They answer requests that have arrived whole, so they wait for no client; only for the backend, which takes one
/// request at a time but for the stretching of passwords.
constexpr int QuickWorkers = 8;
constexpr int SlowWorkers = 8;
/// Well below the file descriptors that the process may open. Past it, clients wait in the system's queue.
constexpr size_t MaxConnections = 1024;
/// After a failure to accept, such as for want of file descriptors.
constexpr auto AcceptPause = std::chrono::milliseconds(100);

} // namespace

Listener::Listener(int port, const std::function<Reply(const Request&)>& handle)
    : _quick(QuickWorkers), _slow(SlowWorkers), _desk{.handle = handle, .quick = _quick, .slow = _slow} {
    _io.emplace(1);
    _acceptor.emplace(*_io);
    _retry.emplace(*_io);
    _desk.closed = [this] {
        --_connections;
        _Accept();
    };
    const tcp::endpoint endpoint(asio::ip::make_address_v4(Host), static_cast<unsigned short>(port));
    boost::system::error_code failure;
    _acceptor->open(endpoint.protocol(), failure);
    // Lets a new server take the port while connections of the last one linger.
    if (!failure)
        _acceptor->set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure)
        _acceptor->bind(endpoint, failure);
    if (!failure)
        _acceptor->listen(asio::socket_base::max_listen_connections, failure);
    const tcp::endpoint bound = failure ? tcp::endpoint() : _acceptor->local_endpoint(failure);
    if (failure)
        throw Error(QString("Cannot listen on %1:%2: %3").arg(Host).arg(port).arg(failure.message().c_str()));
    _port = bound.port();
}

Listener::~Listener() {
    _isStopping = true;
    // Before the members that the connections use.
    _retry.reset();
    _acceptor.reset();
    _io.reset();
}

void Listener::Run() {
    asio::post(*_io, [this] { _Accept(); });
    _io->run();
    _quick.Stop();
    _slow.Stop();
}

void Listener::Stop() {
    _isStopping = true;
    _io->stop();
}

void Listener::_Accept() {
    if (_isStopping || _isAccepting || _connections >= MaxConnections)
        return;
    _isAccepting = true;
    _acceptor->async_accept([this](boost::system::error_code failure, tcp::socket socket) {
        _isAccepting = false;
        if (_isStopping || failure == asio::error::operation_aborted)
            return;
        if (failure) {
            qWarning() << "The local backend cannot accept a connection:" << failure.message().c_str();
            _retry->expires_after(AcceptPause);
            _retry->async_wait([this](boost::system::error_code waited) {
                if (!waited)
                    _Accept();
            });
            return;
        }
        socket.set_option(tcp::no_delay(true), failure);
        if (failure)
            qWarning() << "The local backend cannot send without delay:" << failure.message().c_str();
        ++_connections;
        std::make_shared<Connection>(std::move(socket), _desk)->Start();
        _Accept();
    });
}

} // namespace local_backend
