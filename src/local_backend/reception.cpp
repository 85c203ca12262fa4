/*
 * Waits on all connections with one poll loop, collecting requests and sending replies. A link
 * whose request is whole leaves through _ready, and comes back through Return with its reply. Only
 * Run's thread touches _links; other threads hand links over in _arrivals, under _mutex, and wake
 * the loop through an eventfd. Each link carries a deadline, past which the loop drops it.
 */
#include "local_backend/reception.h"

#include "local_backend/framing.h"
#include "local_backend/message.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace local_backend {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a connection may stay idle between requests.
constexpr auto Patience = std::chrono::seconds(5);
/// How long a request may take to arrive from its first byte, and its reply to leave, however steadily they trickle.
constexpr auto Deadline = std::chrono::seconds(10);
/// How long a closing connection may go on sending what is no longer read.
constexpr auto Linger = std::chrono::seconds(2);
constexpr auto LongestPoll = std::chrono::milliseconds(500);
/// Past this the parser is given what has come, and refuses it.
constexpr qsizetype MaxRequestBytes = 2 * MaxBodyBytes;
// One read per link and round; poll reports again whatever is left, so a busy sender cannot hold
// up the others.
constexpr size_t ChunkBytes = 64 * 1024;
/// What all connections together may hold, well below what the file descriptors and the memory allow.
constexpr size_t MaxConnections = 512;
constexpr qsizetype MaxBufferedBytes = 64 * 1024 * 1024;

bool IsWhole(const Link& link) {
    return link.received.size() >= MaxRequestBytes || RequestEnd(link.received, MaxBodyBytes) >= 0;
}

} // namespace

// The link owns its socket, so erasing or resetting it anywhere ends the connection.
Link::~Link() {
    ::close(socket);
}

Reception::Reception(std::function<void(std::unique_ptr<Link>)> ready)
    : _ready(std::move(ready)), _wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Reception::~Reception() {
    ::close(_wake);
}

void Reception::Admit(int socket) {
    auto link = std::make_unique<Link>(socket);
    // Set here because _Take leaves the deadline of a link without a reply as it is.
    link->deadline = Clock::now() + Patience;
    Return(std::move(link));
}

void Reception::Return(std::unique_ptr<Link> link) {
    {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back(std::move(link));
    }
    _Wake();
}

void Reception::Stop() {
    _isStopping = true;
    _Wake();
}

void Reception::_Wake() {
    const eventfd_t one = 1;
    ::eventfd_write(_wake, one);
}

void Reception::Run() {
    std::vector<pollfd> polled;
    while (!_isStopping) {
        std::vector<std::unique_ptr<Link>> arrivals;
        {
            const std::scoped_lock lock(_mutex);
            // Swapped out so that _Take runs without the lock: _ready may then call Return at once
            // without blocking on _mutex.
            arrivals.swap(_arrivals);
        }
        for (auto& link : arrivals)
            _Take(std::move(link));
        _Shed();

        const Clock::time_point now = Clock::now();
        std::erase_if(_links, [now](const auto& link) { return link->deadline <= now; });
        // The wake descriptor takes slot 0, so the link at index i is polled at i + 1.
        polled = {{_wake, POLLIN, 0}};
        Clock::time_point soonest = now + LongestPoll;
        for (const auto& link : _links) {
            polled.push_back({link->socket, short(link->reply.isEmpty() ? POLLIN : POLLOUT), 0});
            soonest = std::min(soonest, link->deadline);
        }
        // Rounded up, since 0.4 ms cut down to 0 would make the loop spin until the deadline.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count();
        // A timeout or an interrupted wait goes back to the top, where expired links are dropped.
        if (::poll(polled.data(), polled.size(), int(std::max<long long>(wait, 0))) <= 0)
            continue;
        if (polled[0].revents) {
            // Reading sets the counter back to zero, so many wakes cost one round; left unread, it
            // would end every later poll at once.
            eventfd_t count = 0;
            ::eventfd_read(_wake, &count);
        }
        // Links that leave during this loop only become null, which keeps the two lists in step
        // until the erase below.
        for (size_t index = 1; index < polled.size(); ++index) {
            auto& link = _links[index - 1];
            if (polled[index].revents == 0)
                continue;
            if (link->reply.isEmpty())
                _Receive(link);
            else
                _Send(link);
        }
        std::erase(_links, nullptr);
        _Shed();
    }
    // Links still waiting or half served are closed here, without a reply.
    const std::scoped_lock lock(_mutex);
    _arrivals.clear();
    _links.clear();
}

// A link with a reply starts its sending time here. One that may already hold the next whole
// request goes straight to _ready, as poll would not report bytes already read.
void Reception::_Take(std::unique_ptr<Link> link) {
    if (!link->reply.isEmpty())
        link->deadline = Clock::now() + Deadline;
    else if (link->isClosing)
        return;
    else if (IsWhole(*link))
        return _ready(std::move(link));
    _links.push_back(std::move(link));
}

/// Past either bound, the connection that holds the most of a request not yet whole goes first: an idle one holds
/// nothing, and a client's requests arrive at once.
void Reception::_Shed() {
    qsizetype bytes = 0;
    for (const auto& link : _links)
        bytes += link->received.size();
    const auto byHeldBytes = [](const auto& first, const auto& second) {
        return first->received.size() < second->received.size();
    };
    while (_links.size() > MaxConnections || bytes > MaxBufferedBytes) {
        // Among equals the first is taken, so when all are idle the one longest in the list goes.
        const auto largest = std::ranges::max_element(_links, byHeldBytes);
        bytes -= (*largest)->received.size();
        _links.erase(largest);
    }
}

void Reception::_Receive(std::unique_ptr<Link>& link) {
    std::array<char, ChunkBytes> chunk{};
    const ssize_t count = ::recv(link->socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (count <= 0) {
        // Zero means that the other side has closed; EAGAIN and EINTR only mean to try again
        // later.
        if (count == 0 || (errno != EAGAIN && errno != EINTR))
            link.reset();
        return;
    }
    if (link->isDraining)
        return;
    // Only the first byte sets the deadline: a request begun at 0 s must be whole by 10 s, even if
    // more came at 9 s.
    if (link->received.isEmpty())
        link->deadline = Clock::now() + Deadline;
    link->received.append(chunk.data(), count);
    if (IsWhole(*link))
        _ready(std::move(link));
}

void Reception::_Send(std::unique_ptr<Link>& link) {
    const ssize_t count = ::send(link->socket, link->reply.constData() + link->replySent,
                                 size_t(link->reply.size() - link->replySent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (count < 0) {
        if (errno != EAGAIN && errno != EINTR)
            link.reset();
        return;
    }
    // A socket may take only part of the reply; the rest follows from this offset when poll next
    // reports room.
    link->replySent += count;
    if (link->replySent < link->reply.size())
        return;
    // Only the sending side is shut, and incoming bytes are read and discarded until the client
    // closes or Linger ends. Closing with unread input could reset the connection and lose the
    // reply's tail.
    if (link->isClosing) {
        ::shutdown(link->socket, SHUT_WR);
        link->reply.clear();
        link->received.clear();
        link->isDraining = true;
        link->deadline = Clock::now() + Linger;
        return;
    }
    link->reply.clear();
    link->replySent = 0;
    // Bytes left over belong to a request already begun, so they get its time limit, not the idle
    // one.
    link->deadline = Clock::now() + (link->received.isEmpty() ? Patience : Deadline);
    if (IsWhole(*link))
        _ready(std::move(link));
}

} // namespace local_backend
