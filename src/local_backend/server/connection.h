#pragma once

#include "local_backend/server/crew.h"
#include "local_backend/server/message.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace local_backend {

/// What every connection of a listener shares. Only the listener's thread touches `heldBytes` and `closed`.
struct Desk {
    std::function<Reply(const Request&)> handle;
    Crew& quick;
    /// For the requests that stretch a password, so that however many there are, the others need not wait for them.
    Crew& slow;
    /// The bytes that all connections hold, from a request's first byte until its reply has been sent.
    size_t heldBytes = 0;
    std::function<void()> closed;
};

/// One client's connection. It reads a request, hands it to a crew, sends the reply, and only then reads the next,
/// so that a client who sends or reads slowly holds no thread, and one who sends without end is held back.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(boost::asio::ip::tcp::socket socket, Desk& desk);
    ~Connection();
    Connection(const Connection&) = delete;

    void Start();

private:
    using Clock = std::chrono::steady_clock;

    void _ReadRequest();
    void _Read();
    void _Received(boost::beast::error_code failure, size_t bytes);
    /// Counts what the request holds now, or promises to, and says whether the budget allows it.
    bool _Hold();
    /// Whether `moreBytes` may be held beside all that is, when this connection would then hold `heldBytes`.
    bool _Fits(size_t moreBytes, size_t heldBytes) const;
    void _Dispatch();
    void _Send(Reply reply, bool isClosing);
    void _Refuse(Status status, const QString& message);
    void _Sent(boost::beast::error_code failure);
    /// A socket closed on unread bytes would lose the reply, so what comes is read and dropped for a while.
    void _Drain();
    void _Release();

    boost::beast::tcp_stream _stream;
    Desk& _desk;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> _parser;
    Clock::time_point _started;
    size_t _parsedBytes = 0;
    size_t _promisedBytes = 0;
    size_t _heldBytes = 0;
    Reply _reply;
    boost::beast::http::response<boost::beast::http::span_body<const char>> _response;
    bool _isClosing = false;
};

} // namespace local_backend
