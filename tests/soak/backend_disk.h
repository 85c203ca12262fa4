#pragma once

#include "app_support/app_phone.h"
#include "support/small_disk.h"

#include <set>

namespace soak {

/// The backend's data folder on a small disk of its own. While it is full, it is so for the app's requests alone: the
/// soak's own reads and writes, and the neighbour's requests, always find room.
class BackendDisk {
public:
    BackendDisk();

    /// Empty where the system gives no small disks: the backend then keeps its data in memory.
    QString folder() const { return _disk ? _disk->path() : QString(); }
    /// From now on the backend's handler meets a full disk with the app's requests while `isFull`. Before any other
    /// watcher wraps the handler, so that their own reads are spared.
    void Serve(AppPhone& phone);

    bool isFull() const { return _isFull; }
    /// Leaves `bytesLeft` free, so that a small write may still be made.
    void Fill(qint64 bytesLeft);
    void Free();
    /// The requests that the app sent and the backend has not yet handled are forgotten.
    void Forget() { _sent.clear(); }

    int changesSent = 0; ///< the requests of the app, since the soak began, that may change something
    /// How many of the app's requests met a full disk, and how many of those the backend could not carry out.
    int metFull = 0;
    int refused = 0;

private:
    local_backend::Reply _Handle(const local_backend::Request& request);

    std::optional<SmallDisk> _disk;
    std::function<local_backend::Reply(const local_backend::Request&)> _next;
    std::multiset<QByteArray> _sent; ///< the app's requests on their way, by target and body
    bool _isFull = false;
    qint64 _bytesLeft = 0;
};

} // namespace soak
