#include "local_backend/server/listener.h"

#include "local_backend/failure.h"

#include <QDebug>
#include <boost/asio/post.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include <filesystem>
#include <limits>

namespace local_backend {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr auto Host = "127.0.0.1";
/// They answer requests that have arrived whole, so they wait for no client; only for the backend, which takes one
/// request at a time but for the stretching of passwords. A caller has a few at work at most, so that one who sends
/// many heavy requests keeps nobody else waiting.
constexpr int QuickWorkers = 8;
constexpr int CallersShare = 2;
/// Sign-ins and sign-ups stretch passwords, each on workers of their own, so that neither waits for the other.
constexpr int PasswordWorkers = 8;
/// What each connection's socket may hold of what it sends and receives, whose kernel doubles it: a reply is thus
/// counted in the budget until all but this much has been read.
constexpr int SocketBufferBytes = 64 * 1024;
/// With memory for each in the kernel, a few thousand at most, and fewer when the process may open fewer files:
/// of those it has left, it keeps a part for its own, as an app that runs the backend does.
constexpr size_t MostConnections = 1024;
constexpr size_t KeptFiles = 256;
/// Bodies and replies come and go by the megabyte, on many threads. Taken from the system at this size and above,
/// they go back to it when freed, where the allocator would keep in each thread's arena the most it ever held there.
constexpr int MappedBytes = 1024 * 1024;
/// A connection answered within this is never closed for a newcomer.
constexpr auto KeptAlive = std::chrono::seconds(1);
/// How many idle connections a newcomer may find sending again, before it waits for a slot.
constexpr int MostTries = 4;
/// After a failure to accept, such as for want of file descriptors.
constexpr auto AcceptPause = std::chrono::milliseconds(100);
/// How often a listener whose slots are all at work looks again for one to free.
constexpr auto FullPause = std::chrono::milliseconds(20);

/// Raises the process's limit of open files as far as it may go, and gives the connections that it leaves.
size_t ConnectionsAllowed() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    std::error_code failure;
    size_t open = 0;
    for (std::filesystem::directory_iterator it("/proc/self/fd", failure), end; !failure && it != end;
         it.increment(failure))
        ++open;
    const size_t left = limit.rlim_cur > open ? size_t(limit.rlim_cur) - open : 0;
    const size_t kept = std::max(KeptFiles, left / 4);
    return std::clamp(left > kept ? left - kept : 0, size_t(1), MostConnections);
}

} // namespace

Listener::Listener(int port, const std::function<Reply(const Request&)>& handle,
                   const std::function<Errand(const Request&)>& sort)
    : _slots(ConnectionsAllowed(), [this] { _Accept(); }), _quick(QuickWorkers, CallersShare),
      _signIns(PasswordWorkers, PasswordWorkers), _signUps(PasswordWorkers, PasswordWorkers),
      _desk{.handle = handle,
            .sort = sort,
            .quick = _quick,
            .signIns = _signIns,
            .signUps = _signUps,
            .budget = _budget,
            .makeRoom = [this](const Connection& asking, size_t bytes) { return _MakeRoom(asking, bytes); }} {
    ::mallopt(M_MMAP_THRESHOLD, MappedBytes);
    _io.emplace(1);
    _acceptor.emplace(*_io);
    _retry.emplace(*_io);
    const tcp::endpoint endpoint(asio::ip::make_address_v4(Host), static_cast<unsigned short>(port));
    boost::system::error_code failure;
    _acceptor->open(endpoint.protocol(), failure);
    // Lets a new server take the port while connections of the last one linger.
    if (!failure)
        _acceptor->set_option(tcp::acceptor::reuse_address(true), failure);
    // Accepted sockets inherit them.
    if (!failure)
        _acceptor->set_option(asio::socket_base::send_buffer_size(SocketBufferBytes), failure);
    if (!failure)
        _acceptor->set_option(asio::socket_base::receive_buffer_size(SocketBufferBytes), failure);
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
    _signIns.Stop();
    _signUps.Stop();
}

void Listener::Stop() {
    _isStopping = true;
    _io->stop();
}

void Listener::_Accept() {
    if (_isStopping || _isAccepting)
        return;
    // Every slot is held by a request at work or a reply on its way: one of them may be answered soon, and idle.
    if (_slots.isFull() && !_Idlest())
        return _AcceptLater(FullPause);
    _isAccepting = true;
    _acceptor->async_accept([this](boost::system::error_code failure, tcp::socket socket) {
        _isAccepting = false;
        if (_isStopping || failure == asio::error::operation_aborted)
            return;
        if (failure) {
            qWarning() << "The local backend cannot accept a connection:" << failure.message().c_str();
            return _AcceptLater(AcceptPause);
        }
        socket.set_option(tcp::no_delay(true), failure);
        if (failure)
            qWarning() << "The local backend cannot send without delay:" << failure.message().c_str();
        // Found a moment ago, unless it has been answered or closed since. One whose request waits unread is about
        // to hold it, and closed now would lose it.
        for (int tries = 0; tries < MostTries && _slots.isFull(); ++tries) {
            if (Connection* idlest = _Idlest(); idlest && !idlest->HasWaitingBytes())
                idlest->Shed();
        }
        if (!_slots.isFull()) {
            const auto connection = std::make_shared<Connection>(std::move(socket), _desk);
            connection->Start(_slots.Take(*connection));
        }
        _Accept();
    });
}

void Listener::_AcceptLater(std::chrono::milliseconds pause) {
    _retry->expires_after(pause);
    _retry->async_wait([this](boost::system::error_code waited) {
        if (!waited)
            _Accept();
    });
}

Connection* Listener::_Idlest() const {
    using Phase = Connection::Standing::Phase;
    const auto now = Connection::Clock::now();
    Connection* idlest = nullptr;
    const auto rank = [now](const Connection::Standing& standing) {
        // The idle first, the longest idle before the others; then the slowest header.
        return standing.phase == Phase::Answered
                   ? std::pair(0, -std::chrono::duration<double>(now - standing.since).count())
                   : std::pair(1, standing.BytesPerSecond(now));
    };
    for (Connection* connection : _slots.open()) {
        // A client answered a moment ago is likely to send again, and closed now its next request would be lost.
        const auto& standing = connection->standing();
        if ((standing.phase != Phase::Answered && standing.phase != Phase::Header) ||
            (standing.phase == Phase::Answered && now - standing.since < KeptAlive))
            continue;
        if (!idlest || rank(standing) < rank(idlest->standing()))
            idlest = connection;
    }
    return idlest;
}

bool Listener::_MakeRoom(const Connection& asking, size_t bytes) {
    using Phase = Connection::Standing::Phase;
    const auto now = Connection::Clock::now();
    const bool hasReply = asking.standing().phase == Phase::Busy;
    // Requests that each come just above the floor could fill the small reserve between them and stay too young to
    // seem slow: a small share or a reply is refused only when what is at work or on its way fills the budget, or
    // when it comes slowest itself. A large one may shed only a slow sender, so that fast ones do not shed each other.
    const bool mayShedAnySlower = hasReply || bytes <= _budget.limits().smallShare;
    Connection* slowest = nullptr;
    // A reply has been built already, and goes before any sender.
    double slowestRate = hasReply ? std::numeric_limits<double>::infinity() : asking.standing().BytesPerSecond(now);
    for (Connection* connection : _slots.open()) {
        const auto& standing = connection->standing();
        if (connection == &asking || standing.heldBytes == 0 || (!mayShedAnySlower && !standing.IsSlow(now)) ||
            (standing.phase != Phase::Header && standing.phase != Phase::Body))
            continue;
        if (const double rate = standing.BytesPerSecond(now); rate < slowestRate) {
            slowest = connection;
            slowestRate = rate;
        }
    }
    if (slowest)
        slowest->Shed();
    return slowest != nullptr;
}

} // namespace local_backend
