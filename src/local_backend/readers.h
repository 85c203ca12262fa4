#pragma once

#include "local_backend/store.h"

#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace local_backend {

/// A few connections that only read, beside the database's one writer, so that a read waits neither on a commit
/// nor on another's long read. Each is opened when first needed and kept.
class Readers {
public:
    /// A reader, given back when this ends.
    class Lease {
    public:
        Lease(Readers& readers, std::unique_ptr<Store> store) : _readers(readers), _store(std::move(store)) {}
        Lease(const Lease&) = delete;
        ~Lease() { _readers._GiveBack(std::move(_store)); }

        Store& operator*() const { return *_store; }

    private:
        Readers& _readers;
        std::unique_ptr<Store> _store;
    };

    Readers(QString folder, int most) : _folder(std::move(folder)), _most(most) {}

    /// Waits while all of them are reading.
    Lease Take();

private:
    void _GiveBack(std::unique_ptr<Store> store);

    const QString _folder;
    const int _most;
    std::mutex _mutex;
    std::condition_variable _isFree;
    std::vector<std::unique_ptr<Store>> _free;
    int _opened = 0;
};

} // namespace local_backend
