#pragma once

#include "local_backend/server/arriving_body.h"
#include "local_backend/server/budget.h"
#include "local_backend/server/crew.h"
#include "local_backend/server/message.h"
#include "local_backend/server/slots.h"

#include <QByteArray>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/span_body.hpp>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace local_backend {

class Connection;

/// What every connection of a listener shares. Only the listener's thread calls `makeRoom` and `sort`.
struct Desk {
    std::function<Reply(const Request&)> handle;
    std::function<Errand(const Request&)> sort;
    Crew& quick;
    Crew& signIns;
    Crew& signUps;
    Budget& budget;
    /// Sheds another connection that holds part of a request, for `asking`, which wants `bytes` in all; false when
    /// there is none to shed.
    std::function<bool(const Connection& asking, size_t bytes)> makeRoom;
    /// What closing connections read and drop, all into the same bytes, for nobody looks at them.
    std::array<char, 16 * 1024> dropped{};
};

/// One client's connection. It reads a request, hands it to a crew, sends the reply, and only then reads the next,
/// so that a client who sends or reads slowly holds no thread, and one who sends without end is held back.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    using Clock = std::chrono::steady_clock;

    /// How it stands when room must be made for others.
    struct Standing {
        enum class Phase {
            Answered, ///< between requests, or closing once answered: it holds no request
            Header,   ///< a request's header, or nothing yet, on its way
            Body,
            Busy, ///< its request at work, or its reply on its way
        };
        Phase phase = Phase::Header;
        /// When it entered the phase, which for a request is its first byte.
        Clock::time_point since;
        size_t arrivedBytes = 0;
        size_t heldBytes = 0;

        /// How fast its request has come, with a head start that lets a newcomer send its first bytes.
        double BytesPerSecond(Clock::time_point now) const;
        /// Whether it comes so slowly that it may be shed for a faster one.
        bool IsSlow(Clock::time_point now) const;
    };

    Connection(boost::asio::ip::tcp::socket socket, Desk& desk);
    Connection(const Connection&) = delete;

    const Standing& standing() const { return _standing; }

    void Start(Slots::Slot slot);
    /// Whether bytes have come that it has not read yet, which makes one that seemed idle a newcomer again.
    bool HasWaitingBytes();
    /// Closes at once, giving back all that it holds.
    void Shed();

private:
    /// `idle` is how the connection stands until the request's first byte.
    void _ReadRequest(Standing::Phase idle);
    void _Read();
    void _Received(boost::beast::error_code failure, size_t bytes);
    /// Feeds the parser what has come, and goes on as the request stands.
    void _Parse();
    /// A refusal of what the header asks, or empty.
    std::optional<Reply> _Judge() const;
    /// Counts what the request holds now, and says whether the budget allows it, after shedding slower senders.
    bool _Hold();
    void _Continue();
    void _Dispatch();
    void _Send(Reply reply, bool isClosing);
    void _Refuse(Reply refusal);
    void _Sent(boost::beast::error_code failure);
    /// A socket closed on unread bytes would lose the reply, so what comes is read and dropped for a while.
    void _Drain();

    boost::beast::tcp_stream _stream;
    Desk& _desk;
    Slots::Slot _slot;
    boost::beast::flat_buffer _buffer;
    std::optional<boost::beast::http::request_parser<ArrivingBody>> _parser;
    /// The bytes of the header that are known to hold no folded line.
    size_t _checkedBytes = 0;
    /// Whether the client has been told to go on with a body that it holds back until it is.
    bool _isContinued = false;
    Standing _standing;
    Budget::Share _share;
    /// Taken by the handler before it builds a large reply, and held until the reply has been sent.
    Budget::Share _replyShare;
    Reply _reply;
    boost::beast::http::response<boost::beast::http::span_body<const char>> _response;
    bool _isClosing = false;
    bool _isShed = false;
};

} // namespace local_backend
