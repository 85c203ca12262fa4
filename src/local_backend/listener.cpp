#include "local_backend/listener.h"

#include "local_backend/failure.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace local_backend {
namespace {

constexpr auto Host = "127.0.0.1";
/// They answer requests that have arrived whole, so they wait for no client; only for the backend.
constexpr int QuickWorkers = 16;
constexpr int SlowWorkers = 8;
/// The library's threads only hand each new connection to the reception.
constexpr size_t AcceptingThreads = 2;

/// The library reads a request from what the reception received, and writes its reply for the reception to send.
class Buffered final : public httplib::Stream {
public:
    explicit Buffered(Link& link) : _link(link) {}

    /// Drops what the request took.
    void Consume() { _link.received.remove(0, qsizetype(_next)); }

    bool is_readable() const override { return _next < size_t(_link.received.size()); }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        const size_t count = std::min(size, size_t(_link.received.size()) - _next);
        std::memcpy(bytes, _link.received.constData() + _next, count);
        _next += count;
        return count == 0 ? -1 : static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        _link.reply.append(bytes, qsizetype(size));
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = Host; }
    void get_local_ip_and_port(std::string& ip, int&) const override { ip = Host; }
    socket_t socket() const override { return _link.socket; }

private:
    Link& _link;
    size_t _next = 0;
};

/// Whether the request signs up or in, decoded as the backend will decode it.
bool StretchesPassword(const QByteArray& request) {
    const QByteArray line = QByteArray::fromPercentEncoding(request.left(request.indexOf('\n')));
    return line.contains("/accounts:signUp") || line.contains("/accounts:signInWithPassword");
}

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

Listener::Listener(int port, const std::function<Reply(const Request&)>& handle)
    : _reception([this](std::unique_ptr<Link> link) {
          Crew& crew = StretchesPassword(link->received) ? _slow : _quick;
          {
              const std::scoped_lock lock(_mutex);
              crew.work.push_back(std::move(link));
          }
          crew.hasWork.notify_one();
      }) {
    const Handler answer = [handle](const httplib::Request& request, httplib::Response& response) {
        ToHttp(handle(FromHttp(request)), response);
    };
    Get("/", answer).Post("/", answer).set_error_handler(Handler(ExplainError));
    set_payload_max_length(MaxBodyBytes).set_tcp_nodelay(true).set_socket_options(ReuseAddress);
    new_task_queue = [] { return new httplib::ThreadPool(AcceptingThreads); };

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
    for (int index = 0; index < QuickWorkers + SlowWorkers; ++index)
        _workers.emplace_back([this, index] { _Work(index < QuickWorkers ? _quick : _slow); });
    std::thread reception([this] { _reception.Run(); });
    listen_after_bind();
    // The library has closed it.
    svr_sock_ = INVALID_SOCKET;
    Stop();
    reception.join();
    for (std::thread& worker : _workers)
        worker.join();
}

void Listener::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _quick.hasWork.notify_all();
    _slow.hasWork.notify_all();
    _reception.Stop();
    // Unlike the library's stop(), this also holds when the accepting loop has yet to begin.
    ::shutdown(_door, SHUT_RDWR);
}

bool Listener::process_and_close_socket(socket_t socket) {
    _reception.Admit(socket);
    return true;
}

void Listener::_Work(Crew& crew) {
    for (std::unique_lock lock(_mutex);; lock.lock()) {
        crew.hasWork.wait(lock, [&] { return _isStopping || !crew.work.empty(); });
        if (_isStopping)
            return;
        std::unique_ptr<Link> link = std::move(crew.work.front());
        crew.work.pop_front();
        lock.unlock();
        _Answer(std::move(link));
    }
}

void Listener::_Answer(std::unique_ptr<Link> link) {
    Buffered stream(*link);
    bool isClosed = false;
    const bool isAnswered = process_request(stream, false, isClosed, Simplify);
    stream.Consume();
    link->isClosing = !isAnswered || isClosed;
    _reception.Return(std::move(link));
}

} // namespace local_backend
