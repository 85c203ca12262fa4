#include "local_backend/listener.h"

#include "local_backend/failure.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace local_backend {
namespace {

constexpr auto Host = "127.0.0.1";
/// An open connection holds a thread, and a client opens six.
constexpr size_t Threads = 32;
constexpr int PatienceMillis = 5000;
constexpr int StopCheckMillis = 25;
constexpr size_t MaxRequestBytes = 2 * MaxBodyBytes;
constexpr size_t BufferBytes = 16 * 1024;

class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, const std::atomic<bool>& isStopping) : _socket(socket), _isStopping(isStopping) {}
    ~Connection() override { ::close(_socket); }

    bool AwaitRequest() {
        _allowance = MaxRequestBytes;
        return !_hasFailed && is_readable();
    }

    bool is_readable() const override { return _next < _end || _Await(POLLIN); }
    bool is_writable() const override { return _Await(POLLOUT); }

    ssize_t read(char* bytes, size_t size) override {
        if (_next == _end) {
            const bool mayRead = !_hasFailed && _allowance > 0 && is_readable();
            const ssize_t received = mayRead ? ::recv(_socket, _buffer.data(), _buffer.size(), 0) : -1;
            _hasFailed = received <= 0;
            if (_hasFailed)
                return received;
            _next = 0;
            _end = static_cast<size_t>(received);
            _allowance -= std::min(_allowance, _end);
        }
        const size_t count = std::min(size, _end - _next);
        std::memcpy(bytes, _buffer.data() + _next, count);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        for (size_t done = 0; done < size;) {
            const ssize_t sent =
                is_writable() ? ::send(_socket, bytes + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
            if (sent <= 0)
                return -1;
            done += static_cast<size_t>(sent);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = Host; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = Host; }
    socket_t socket() const override { return _socket; }

private:
    bool _Await(short event) const {
        pollfd wanted{_socket, event, 0};
        for (int waited = 0; waited < PatienceMillis && !_isStopping; waited += StopCheckMillis) {
            if (::poll(&wanted, 1, StopCheckMillis) > 0)
                return true;
        }
        return false;
    }

    const socket_t _socket;
    const std::atomic<bool>& _isStopping;
    std::array<char, BufferBytes> _buffer{};
    size_t _next = 0;
    size_t _end = 0;
    size_t _allowance = 0;
    bool _hasFailed = false;
};

/// Sends every request to the one handler, which reads the target itself, and turns compression and ranges off:
/// on loopback they only cost time, and a compressed body could grow past any limit.
void Simplify(httplib::Request& request) {
    request.path = "/";
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Encoding");
}

Request FromHttp(const httplib::Request& http) {
    Request request{.method = QByteArray::fromStdString(http.method),
                    .target = QByteArray::fromStdString(http.target),
                    .body = QByteArray::fromStdString(http.body)};
    for (const auto& [name, value] : http.headers)
        request.headers[QByteArray::fromStdString(name)] = QByteArray::fromStdString(value);
    return request;
}

void ToHttp(const Reply& reply, httplib::Response& http) {
    http.status = reply.status;
    http.set_content(reply.body.constData(), static_cast<size_t>(reply.body.size()), reply.contentType.toStdString());
}

/// The library's own refusals come without a body.
void ExplainError(const httplib::Request&, httplib::Response& http) {
    if (http.body.empty())
        ToHttp(ErrorReply(static_cast<Status>(http.status), "The request is malformed or too large."), http);
}

/// The library would also let a second server share the port.
void ReuseAddress(socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Listener::Listener(int port, const std::function<Reply(const Request&)>& handle) {
    const Handler answer = [handle](const httplib::Request& request, httplib::Response& response) {
        ToHttp(handle(FromHttp(request)), response);
    };
    Get("/", answer).Post("/", answer).set_error_handler(Handler(ExplainError));
    set_payload_max_length(MaxBodyBytes).set_tcp_nodelay(true).set_socket_options(ReuseAddress);
    new_task_queue = [] { return new httplib::ThreadPool(Threads); };

    _port = port == 0 ? bind_to_any_port(Host) : bind_to_port(Host, port) ? port : -1;
    if (_port < 0)
        throw Error(QString("Cannot listen on %1:%2: %3").arg(Host).arg(port).arg(qt_error_string(errno)));
    _door = ::fcntl(svr_sock_, F_DUPFD_CLOEXEC, 0);
    // The library's queue of five is less than one client opens at once, and a dropped attempt costs a second.
    ::listen(_door, SOMAXCONN);
}

Listener::~Listener() {
    ::close(_door);
    if (svr_sock_ != INVALID_SOCKET)
        ::close(svr_sock_);
}

void Listener::Run() {
    listen_after_bind();
    // The library has closed it.
    svr_sock_ = INVALID_SOCKET;
}

void Listener::Stop() {
    _isStopping = true;
    // Unlike the library's stop(), this also holds when the accepting loop has yet to begin.
    ::shutdown(_door, SHUT_RDWR);
}

bool Listener::process_and_close_socket(socket_t socket) {
    Connection connection(socket, _isStopping);
    for (bool isClosed = false; !isClosed && connection.AwaitRequest();) {
        if (!process_request(connection, false, isClosed, Simplify))
            return false;
    }
    return true;
}

} // namespace local_backend
