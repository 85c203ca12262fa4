#include "support/crowd.h"

#include "support/raw_connection.h"

#include <memory>

namespace {

constexpr auto Round = std::chrono::milliseconds(20);
/// What a client waits for the rest of a reply that has begun, or the server's hanging up.
constexpr int ReadPatience = 10'000;
/// What a held connection waits for the rest of a refusal, so that one slow server cannot stall the others.
constexpr int ShedPatience = 500;

} // namespace

void Crowd::Loop(const QByteArray& request, int clients, bool isReset) {
    for (int client = 0; client < clients; ++client) {
        Repeat([this, request, isReset] {
            RawConnection wire(_port);
            wire.Write(request);
            if (!isReset)
                return _Count(wire.Read(ReadPatience).status);
            const QByteArray begun = wire.ReadSome(ReadPatience);
            wire.Reset();
            _Count(ParseAnswer(begun).status);
        });
    }
}

void Crowd::Stall(const QByteArray& request, int clients, Millis stall, int receiveBytes) {
    for (int client = 0; client < clients; ++client) {
        Repeat([this, request, stall, receiveBytes] {
            RawConnection wire(_port, receiveBytes);
            wire.Write(request);
            _Wait(stall);
            _Count(wire.Read(ReadPatience).status);
        });
    }
}

void Crowd::Trickle(const Trickling& trickling) {
    _threads.emplace_back([this, trickling] {
        using Clock = std::chrono::steady_clock;
        struct Held {
            std::unique_ptr<RawConnection> wire;
            Clock::time_point next;
        };
        std::vector<Held> held(size_t(trickling.connections));
        while (!_isOver) {
            const auto now = Clock::now();
            for (Held& connection : held) {
                if (connection.wire && connection.wire->HasSpoken()) {
                    _Count(connection.wire->Read(ShedPatience).status);
                    connection.wire.reset();
                }
                if (!connection.wire) {
                    connection.wire = std::make_unique<RawConnection>(_port);
                    connection.wire->Write(trickling.start);
                    connection.next = now + trickling.delay;
                } else if (now >= connection.next && !trickling.piece.isEmpty()) {
                    connection.wire->Write(trickling.piece);
                    connection.next = now + trickling.pause;
                }
            }
            _Wait(Round);
        }
    });
}

void Crowd::Repeat(std::function<void()> attack) {
    _threads.emplace_back([this, attack = std::move(attack)] {
        while (!_isOver)
            attack();
    });
}

void Crowd::Stop() {
    _isOver = true;
    for (std::thread& thread : _threads)
        thread.join();
    _threads.clear();
}

long Crowd::Count(int status) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _statuses.find(status);
    return found == _statuses.end() ? 0 : found->second;
}

long Crowd::ended() const {
    const std::scoped_lock lock(_mutex);
    long all = 0;
    for (const auto& [status, count] : _statuses)
        all += count;
    return all;
}

void Crowd::_Count(int status) {
    const std::scoped_lock lock(_mutex);
    ++_statuses[status];
}

void Crowd::_Wait(Millis millis) const {
    for (auto waited = Millis(0); waited < millis && !_isOver; waited += Round)
        std::this_thread::sleep_for(std::min(Round, millis - waited));
}

void DeclareLargeBodies(Crowd& crowd) {
    using namespace std::chrono_literals;
    for (const auto& [length, connections] : {std::pair{8'000'000, 14}, {1'000'000, 5}, {65'537, 75}, {70'000, 75}})
        crowd.Trickle({.start = Head("/v1/x", {LengthHeader(length)}),
                       .piece = QByteArray(1800, 'x'),
                       .connections = connections,
                       .pause = 100ms,
                       .delay = 1800ms});
}
