#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

/// Hostile clients that play from threads of their own until stopped, each opening a new connection as soon as the
/// server has answered or shed its last, as a neighbour's scripts do. They are stopped and joined when this ends.
class Crowd {
public:
    using Millis = std::chrono::milliseconds;

    /// How connections are held from one thread: each sends `start` at once, and after `delay` a `piece` every `pause`.
    struct Trickling {
        QByteArray start;
        QByteArray piece;
        int connections = 1;
        Millis pause{200};
        Millis delay{0};
    };

    explicit Crowd(int port) : _port(port) {}
    ~Crowd() { Stop(); }
    Crowd(const Crowd&) = delete;

    /// Each of `clients` sends `request` and reads its reply whole, or with `isReset` closes the connection abruptly
    /// as soon as the reply has begun.
    void Loop(const QByteArray& request, int clients, bool isReset = false);
    /// Each of `clients` sends `request`, reads nothing for `stall`, and then reads the reply, through a receive
    /// buffer of `receiveBytes` when above 0.
    void Stall(const QByteArray& request, int clients, Millis stall, int receiveBytes = 0);
    void Trickle(const Trickling& trickling);
    /// Runs `attack` again and again from a thread of its own.
    void Repeat(std::function<void()> attack);

    void Stop();
    bool isOver() const { return _isOver; }
    /// How many connections ended with a reply of `status`; of 0, closed without a reply.
    long Count(int status) const;
    /// How many connections ended in all.
    long ended() const;

private:
    void _Count(int status);
    /// Waits for `millis`, or less once stopped.
    void _Wait(Millis millis) const;

    int _port;
    std::atomic<bool> _isOver = false;
    mutable std::mutex _mutex;
    std::map<int, long> _statuses;
    std::vector<std::thread> _threads;
};

/// Connections that declare bodies of 8 MB, 1 MB and just past 64 KB, enough to promise all that large requests may
/// hold and to fill what is left to within 64 KB, and that from 1.8 s on send them at 18 KB a second, just above the
/// rate floor, until they are cut at their deadline and come back.
void DeclareLargeBodies(Crowd& crowd);
