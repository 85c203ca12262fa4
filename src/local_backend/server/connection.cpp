#include "local_backend/server/connection.h"

#include <QDebug>
#include <boost/asio/post.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace local_backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;

/// How long a connection may stay idle between requests.
constexpr auto Patience = 5s;
/// How long a request may take to arrive from its first byte, and its reply to leave, however steadily they trickle.
constexpr auto Deadline = 10s;
/// After its first moments, a request must keep arriving at least this fast, counted over its whole age: what is
/// shed is a client who sends too little for the time it takes, whatever it holds.
constexpr auto Grace = 2s;
constexpr double MinBytesPerSecond = 16 * 1024;
/// How long a closing connection may go on sending what is no longer read.
constexpr auto Linger = 2s;
/// A target of a few kilobytes must pass, for a path of odd characters is answered as not found.
constexpr size_t MaxHeaderBytes = 32 * 1024;
/// What a connection reads ahead of its parser: the whole header must fit.
constexpr size_t MaxBufferBytes = 2 * MaxHeaderBytes;
constexpr size_t DrainBytes = 16 * 1024;
/// What the bodies of all requests and replies held at once may come to, well below the machine's memory.
constexpr size_t MaxHeldBytes = 128 * 1024 * 1024;
/// Large requests and replies may fill the budget only to within this much, which is kept for small ones such as
/// reads, so that a few large ones cannot hold everyone else up.
constexpr size_t SmallReserveBytes = 16 * 1024 * 1024;
constexpr size_t MaxSmallBytes = 64 * 1024;
/// Refusals are small, and may go past the budget by this much in all, so that a client is told why it is refused.
constexpr size_t RefusalBytes = 1024 * 1024;
constexpr size_t MaxRefusalBytes = 1024;

/// Whether the request signs up or in, decoded as the backend will decode it.
bool StretchesPassword(const QByteArray& target) {
    const QByteArray decoded = QByteArray::fromPercentEncoding(target);
    return decoded.contains("/accounts:signUp") || decoded.contains("/accounts:signInWithPassword");
}

bool IsHttpError(const beast::error_code& failure) {
    return failure.category() == http::make_error_code(http::error::bad_target).category();
}

Request FromHttp(const http::request<http::string_body>& message) {
    Request request{.method = QByteArray(message.method_string().data(), qsizetype(message.method_string().size())),
                    .target = QByteArray(message.target().data(), qsizetype(message.target().size())),
                    .body = QByteArray(message.body().data(), qsizetype(message.body().size()))};
    for (const auto& field : message)
        request.headers[QByteArray(field.name_string().data(), qsizetype(field.name_string().size()))] =
            QByteArray(field.value().data(), qsizetype(field.value().size()));
    return request;
}

} // namespace

Connection::Connection(asio::ip::tcp::socket socket, Desk& desk)
    : _stream(std::move(socket)), _desk(desk), _buffer(MaxBufferBytes) {}

Connection::~Connection() {
    _Release();
    _desk.closed();
}

void Connection::Start() {
    _ReadRequest();
}

void Connection::_ReadRequest() {
    _parser.emplace();
    _parser->header_limit(MaxHeaderBytes);
    _parser->body_limit(MaxBodyBytes);
    // Parses all that has come, rather than one piece of a chunked body for each read.
    _parser->eager(true);
    _parsedBytes = 0;
    _promisedBytes = 0;
    _started = {};
    // A pipelined request has begun already.
    if (_buffer.size() > 0) {
        _started = Clock::now();
        if (!_Hold())
            return _Refuse(Status::Unavailable, "The server is busy; try again shortly.");
    }
    _stream.expires_after(Patience);
    _Read();
}

void Connection::_Read() {
    http::async_read_some(
        _stream, _buffer, *_parser,
        [self = shared_from_this()](beast::error_code failure, size_t bytes) { self->_Received(failure, bytes); });
}

void Connection::_Received(beast::error_code failure, size_t bytes) {
    if (failure == http::error::body_limit || failure == http::error::header_limit ||
        failure == http::error::buffer_overflow)
        return _Refuse(Status::TooLarge, "The request is too large.");
    if (IsHttpError(failure) && failure != http::error::end_of_stream && failure != http::error::partial_message)
        return _Refuse(Status::Malformed, "The request is malformed.");
    if (failure)
        return; // closed, reset or out of time: nobody is left to answer
    // The parser took nothing of what has come, and would be asked again without end.
    if (bytes == 0 && !_parser->is_done() && _buffer.size() > 0)
        return _Refuse(Status::Malformed, "The request is malformed.");
    if (_started == Clock::time_point())
        _started = Clock::now();
    _parsedBytes += bytes;
    if (_parser->is_header_done() && _promisedBytes == 0 && _parser->content_length())
        _promisedBytes = _parsedBytes + size_t(*_parser->content_length());
    if (!_Hold())
        return _Refuse(Status::Unavailable, "The server is busy; try again shortly.");
    if (_parser->is_done())
        return _Dispatch();
    const std::chrono::duration<double> owed(double(_parsedBytes + _buffer.size()) / MinBytesPerSecond);
    _stream.expires_at(std::min(_started + Deadline, _started + Grace + std::chrono::ceil<Clock::duration>(owed)));
    _Read();
}

bool Connection::_Hold() {
    const size_t held = std::max(_parsedBytes + _buffer.size(), _promisedBytes);
    if (held <= _heldBytes)
        return true;
    if (!_Fits(held - _heldBytes, held))
        return false;
    _desk.heldBytes += held - _heldBytes;
    _heldBytes = held;
    return true;
}

bool Connection::_Fits(size_t moreBytes, size_t heldBytes) const {
    const size_t budget = heldBytes > MaxSmallBytes ? MaxHeldBytes - SmallReserveBytes : MaxHeldBytes;
    return _desk.heldBytes + moreBytes <= budget;
}

void Connection::_Dispatch() {
    const bool isClosing = !_parser->keep_alive();
    Request request = FromHttp(_parser->get());
    _parser.reset();
    const size_t largeBudget = MaxHeldBytes - SmallReserveBytes;
    const size_t room = _desk.heldBytes < largeBudget ? largeBudget - _desk.heldBytes : 0;
    request.mostReplyBytes = qsizetype(std::clamp(room, MaxSmallBytes, size_t(MaxReplyBytes)));
    Crew& crew = StretchesPassword(request.target) ? _desk.slow : _desk.quick;
    crew.Add([self = shared_from_this(), request = std::move(request), isClosing]() mutable {
        Reply reply;
        try {
            reply = self->_desk.handle(request);
        } catch (const std::exception& error) {
            qWarning() << "The local backend failed:" << error.what();
            reply = ErrorReply(Status::Broken, "The request could not be carried out.");
        }
        request = {};
        const auto executor = self->_stream.get_executor();
        asio::post(executor, [self = std::move(self), reply = std::move(reply), isClosing]() mutable {
            self->_Send(std::move(reply), isClosing);
        });
    });
}

void Connection::_Refuse(Status status, const QString& message) {
    _parser.reset();
    _Send(ErrorReply(status, message), true);
}

void Connection::_Send(Reply reply, bool isClosing) {
    if (reply.body.size() > MaxReplyBytes)
        reply = ErrorReply(Status::Broken, "The reply would be larger than 8 MB.");
    const auto fits = [this](const Reply& candidate) {
        const auto size = size_t(candidate.body.size());
        return _Fits(size, _heldBytes + size) ||
               (size <= MaxRefusalBytes && _desk.heldBytes + size <= MaxHeldBytes + RefusalBytes);
    };
    if (!fits(reply)) {
        reply = ErrorReply(Status::Unavailable, "The server is busy; try again shortly.");
        isClosing = true;
        if (!fits(reply))
            return; // not even that can be sent
    }
    _heldBytes += size_t(reply.body.size());
    _desk.heldBytes += size_t(reply.body.size());
    _isClosing = isClosing;
    _reply = std::move(reply);
    _response = {};
    _response.result(unsigned(_reply.status));
    _response.set(http::field::content_type,
                  beast::string_view(_reply.contentType.constData(), size_t(_reply.contentType.size())));
    _response.body() = {_reply.body.constData(), size_t(_reply.body.size())};
    _response.keep_alive(!_isClosing);
    _response.prepare_payload();
    _stream.expires_after(Deadline);
    http::async_write(_stream, _response,
                      [self = shared_from_this()](beast::error_code failure, size_t) { self->_Sent(failure); });
}

void Connection::_Sent(beast::error_code failure) {
    if (failure)
        return;
    _Release();
    _reply = {};
    _response = {};
    if (!_isClosing)
        return _ReadRequest();
    beast::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    _stream.expires_after(Linger);
    _Drain();
}

void Connection::_Drain() {
    _buffer.clear();
    _stream.async_read_some(_buffer.prepare(DrainBytes),
                            [self = shared_from_this()](beast::error_code failure, size_t) {
                                if (!failure)
                                    self->_Drain();
                            });
}

void Connection::_Release() {
    _desk.heldBytes -= _heldBytes;
    _heldBytes = 0;
}

} // namespace local_backend
