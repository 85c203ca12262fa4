#include "local_backend/server/connection.h"

#include <QDebug>
#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>
#include <string_view>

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
/// A request that comes slower than this may be shed to make room for one that comes faster; an honest client on
/// this machine sends far faster.
constexpr double SlowBytesPerSecond = 4 * MinBytesPerSecond;
/// What a newcomer is credited with when it is weighed against others, so that it is not shed before it has had a
/// moment to send: about a header's worth.
constexpr double HeadStartBytes = 1024;
/// How long a closing connection may go on sending what is no longer read.
constexpr auto Linger = 2s;
/// A target of a few kilobytes must pass, for a path of odd characters is answered as not found.
constexpr size_t MaxHeaderBytes = 32 * 1024;
/// What a connection reads ahead of its parser: the whole header must fit.
constexpr size_t MaxBufferBytes = 2 * MaxHeaderBytes;
/// An idle connection waits with a small buffer, and a request that comes reads in larger pieces.
constexpr size_t FirstReadBytes = 1024;
constexpr size_t ReadBytes = 16 * 1024;
constexpr std::string_view Interim = "HTTP/1.1 100 Continue\r\n\r\n";

const QString Busy = "The server is busy; try again shortly.";

Request FromHttp(http::request<ArrivingBody>&& message) {
    Request request{.method = QByteArray(message.method_string().data(), qsizetype(message.method_string().size())),
                    .target = QByteArray(message.target().data(), qsizetype(message.target().size())),
                    .body = std::move(message.body())};
    for (const auto& field : message)
        request.headers[QByteArray(field.name_string().data(), qsizetype(field.name_string().size()))] =
            QByteArray(field.value().data(), qsizetype(field.value().size()));
    return request;
}

/// Whether a header continues a line on the next, which some readers join and others do not.
bool HasFoldedLine(std::string_view header) {
    return header.find("\n ") != std::string_view::npos || header.find("\n\t") != std::string_view::npos;
}

std::string_view Text(const asio::const_buffer& buffer) {
    return {static_cast<const char*>(buffer.data()), buffer.size()};
}

} // namespace

double Connection::Standing::BytesPerSecond(Clock::time_point now) const {
    const std::chrono::duration<double> age = std::max<Clock::duration>(now - since, 1ms);
    return (double(arrivedBytes) + HeadStartBytes) / age.count();
}

bool Connection::Standing::IsSlow(Clock::time_point now) const {
    return BytesPerSecond(now) < SlowBytesPerSecond;
}

Connection::Connection(asio::ip::tcp::socket socket, Desk& desk)
    : _stream(std::move(socket)), _desk(desk), _buffer(MaxBufferBytes), _share(desk.budget), _replyShare(desk.budget) {}

void Connection::Start(Slots::Slot slot) {
    _slot = std::move(slot);
    _ReadRequest(Standing::Phase::Header);
}

bool Connection::HasWaitingBytes() {
    beast::error_code unknown;
    if (_stream.socket().available(unknown) == 0 || unknown)
        return false;
    // It is no longer idle, but a newcomer.
    if (_standing.arrivedBytes == 0)
        _standing = {.phase = Standing::Phase::Header, .since = Clock::now()};
    return true;
}

void Connection::Shed() {
    _isShed = true;
    _parser.reset();
    _share.Release();
    _replyShare.Release();
    _slot.Release();
    beast::error_code ignored;
    _stream.socket().close(ignored);
}

void Connection::_ReadRequest(Standing::Phase idle) {
    _parser.emplace();
    _parser->header_limit(MaxHeaderBytes);
    _parser->body_limit(MaxBodyBytes);
    // Parses all that has come, rather than one piece of a chunked body for each call.
    _parser->eager(true);
    _checkedBytes = 0;
    _isContinued = false;
    _standing = {.phase = idle, .since = Clock::now()};
    // A pipelined request has begun already.
    if (_buffer.size() > 0) {
        _standing = {.phase = Standing::Phase::Header, .since = Clock::now(), .arrivedBytes = _buffer.size()};
        return _Parse();
    }
    _buffer.shrink_to_fit();
    _share.Release();
    _stream.expires_after(Patience);
    _Read();
}

void Connection::_Read() {
    const size_t room = _buffer.max_size() - _buffer.size();
    const size_t wanted = _buffer.size() == 0 && _standing.arrivedBytes == 0 ? FirstReadBytes : ReadBytes;
    _stream.async_read_some(
        _buffer.prepare(std::min(room, wanted)),
        [self = shared_from_this()](beast::error_code failure, size_t bytes) { self->_Received(failure, bytes); });
}

void Connection::_Received(beast::error_code failure, size_t bytes) {
    // A read may have ended just before the connection was shed.
    if (failure || _isShed)
        return; // closed, reset, shed or out of time: nobody is left to answer
    _buffer.commit(bytes);
    // The clock of a request starts at its first byte, its header's too.
    if (_standing.arrivedBytes == 0)
        _standing = {.phase = Standing::Phase::Header, .since = Clock::now()};
    _standing.arrivedBytes += bytes;
    _Parse();
}

void Connection::_Parse() {
    beast::error_code failure;
    while (!failure && !_parser->is_done() && _buffer.size() > 0) {
        const bool hadHeader = _parser->is_header_done();
        if (!hadHeader) {
            const std::string_view seen = Text(_buffer.data());
            const size_t end = seen.find("\r\n\r\n");
            const size_t checked = std::min(end == std::string_view::npos ? seen.size() : end + 2, MaxHeaderBytes);
            const size_t from = std::min(_checkedBytes > 0 ? _checkedBytes - 1 : 0, checked);
            if (HasFoldedLine(seen.substr(from, checked - from)))
                return _Refuse(ErrorReply(Status::Malformed, "A header is folded onto another line."));
            _checkedBytes = checked;
        }
        const size_t used = _parser->put(_buffer.data(), failure);
        _buffer.consume(used);
        if (failure == http::error::need_more)
            failure = {};
        if (!hadHeader && _parser->is_header_done()) {
            _standing.phase = Standing::Phase::Body;
            if (auto refusal = _Judge())
                return _Refuse(std::move(*refusal));
        }
        if (used == 0)
            break;
    }
    if (failure == http::error::body_limit || failure == http::error::header_limit ||
        failure == http::error::buffer_overflow)
        return _Refuse(ErrorReply(Status::TooLarge, "The request is too large."));
    if (failure || (_buffer.size() == _buffer.max_size() && !_parser->is_done()))
        return _Refuse(ErrorReply(Status::Malformed, "The request is malformed."));
    if (!_Hold())
        return _Refuse(ErrorReply(Status::Unavailable, Busy));
    if (_parser->is_done())
        return _Dispatch();
    const std::chrono::duration<double> owed(double(_standing.arrivedBytes) / MinBytesPerSecond);
    const Clock::time_point since = _standing.since;
    _stream.expires_at(std::min(since + Deadline, since + Grace + std::chrono::ceil<Clock::duration>(owed)));
    _Continue();
}

std::optional<Reply> Connection::_Judge() const {
    const auto& header = _parser->get();
    // Any coding but chunked alone would leave the body's end to guesswork, and the next request with it.
    const auto codings = header.equal_range(http::field::transfer_encoding);
    if (codings.first != codings.second &&
        (std::next(codings.first) != codings.second || !beast::iequals(codings.first->value(), "chunked")))
        return ErrorReply(Status::Malformed, "Only the chunked transfer coding is accepted.");
    const auto length = _parser->content_length();
    if (!_parser->is_done() && beast::iequals(header[http::field::expect], "100-continue") && length &&
        *length > _desk.budget.limits().smallShare && *length > _desk.budget.largeRoom())
        return ErrorReply(Status::Unavailable, Busy);
    return std::nullopt;
}

void Connection::_Continue() {
    const bool waits = beast::iequals(_parser->get()[http::field::expect], "100-continue");
    if (!waits || _isContinued || _standing.phase != Standing::Phase::Body)
        return _Read();
    // Once only: the client may send its body now.
    _isContinued = true;
    asio::async_write(_stream, asio::buffer(Interim), [self = shared_from_this()](beast::error_code failure, size_t) {
        if (!failure && !self->_isShed)
            self->_Read();
    });
}

bool Connection::_Hold() {
    const size_t body = _parser && _parser->is_header_done() ? size_t(_parser->get().body().size()) : 0;
    _standing.heldBytes = _buffer.capacity() + body;
    while (!_share.Resize(_standing.heldBytes)) {
        if (!_desk.makeRoom(*this, _standing.heldBytes))
            return false;
    }
    return true;
}

void Connection::_Dispatch() {
    _standing = {.phase = Standing::Phase::Busy, .since = Clock::now()};
    const bool isClosing = !_parser->keep_alive();
    Request request = FromHttp(_parser->release());
    _parser.reset();
    request.replyRoom = &_replyShare;
    const Errand errand = _desk.sort(request);
    // Every client here comes from the same address, so one without a token is known by its connection alone.
    QByteArray caller = errand.caller;
    if (caller.isEmpty()) {
        beast::error_code unknown;
        const auto client = _stream.socket().remote_endpoint(unknown);
        caller = "client " + QByteArray::fromStdString(client.address().to_string()) + ':' +
                 QByteArray::number(client.port());
    }
    Crew& crew = errand.lane == Errand::Lane::SignIn   ? _desk.signIns
                 : errand.lane == Errand::Lane::SignUp ? _desk.signUps
                                                       : _desk.quick;
    // The request's share goes with it, and is given back once it has been answered.
    crew.Add(caller, [self = shared_from_this(), request = std::move(request),
                      held = std::make_shared<Budget::Share>(std::move(_share)), isClosing]() mutable {
        Reply reply;
        try {
            reply = self->_desk.handle(request);
        } catch (const std::exception& error) {
            qWarning() << "The local backend failed:" << error.what();
            reply = ErrorReply(Status::Broken, "The request could not be carried out.");
        }
        request = {};
        held->Release();
        const auto executor = self->_stream.get_executor();
        asio::post(executor, [self = std::move(self), reply = std::move(reply), isClosing]() mutable {
            self->_Send(std::move(reply), isClosing);
        });
    });
    _share = Budget::Share(_desk.budget);
}

void Connection::_Refuse(Reply refusal) {
    // The connection closes once it has answered, so nothing more of what it holds is read.
    _parser.reset();
    _buffer.clear();
    _buffer.shrink_to_fit();
    _share.Release();
    _Send(std::move(refusal), true);
}

void Connection::_Send(Reply reply, bool isClosing) {
    _standing = {.phase = Standing::Phase::Busy, .since = Clock::now()};
    if (reply.body.size() > MaxReplyBytes)
        reply = ErrorReply(Status::Broken, "The reply would be larger than 8 MB.");
    const auto fits = [this](const Reply& candidate) {
        while (!_replyShare.ResizeForRefusal(size_t(candidate.body.size()))) {
            if (!_desk.makeRoom(*this, size_t(candidate.body.size())))
                return false;
        }
        return true;
    };
    if (!fits(reply)) {
        reply = ErrorReply(Status::Unavailable, Busy);
        isClosing = true;
        if (!fits(reply))
            return Shed(); // not even that can be sent
    }
    _isClosing = isClosing;
    _reply = std::move(reply);
    _response = {};
    _response.result(unsigned(_reply.status));
    _response.set(http::field::content_type,
                  beast::string_view(_reply.contentType.constData(), size_t(_reply.contentType.size())));
    _response.body() = {_reply.body.constData(), size_t(_reply.body.size())};
    _response.keep_alive(!_isClosing);
    _response.prepare_payload();
    // The send buffer is small, so the write ends only when all but its last few kilobytes have been read: the share
    // is held until then.
    _stream.expires_after(Deadline);
    http::async_write(_stream, _response,
                      [self = shared_from_this()](beast::error_code failure, size_t) { self->_Sent(failure); });
}

void Connection::_Sent(beast::error_code failure) {
    if (failure || _isShed)
        return;
    _reply = {};
    _response = {};
    _replyShare.Release();
    if (!_isClosing)
        return _ReadRequest(Standing::Phase::Answered);
    _standing = {.phase = Standing::Phase::Answered, .since = Clock::now()};
    _buffer.clear();
    _buffer.shrink_to_fit();
    _share.Release();
    beast::error_code ignored;
    _stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    _stream.expires_after(Linger);
    _Drain();
}

void Connection::_Drain() {
    _stream.async_read_some(asio::buffer(_desk.dropped),
                            [self = shared_from_this()](beast::error_code failure, size_t) {
                                if (!failure)
                                    self->_Drain();
                            });
}

} // namespace local_backend
