/*
 * Lends out reading stores, reusing a free one before opening another, and blocks once _most are
 * lent.
 */
#include "local_backend/readers.h"

namespace local_backend {

Readers::Lease Readers::Take() {
    std::unique_lock lock(_mutex);
    _isFree.wait(lock, [this] { return !_free.empty() || _opened < _most; });
    if (!_free.empty()) {
        std::unique_ptr<Store> store = std::move(_free.back());
        _free.pop_back();
        return {*this, std::move(store)};
    }
    // Counted before unlocking, so that threads opening at the same time cannot together exceed
    // _most; a failed opening gives its place back.
    ++_opened;
    lock.unlock();
    try {
        return {*this, Store::Reader(_folder)};
    } catch (...) {
        lock.lock();
        --_opened;
        _isFree.notify_one();
        throw;
    }
}

void Readers::_GiveBack(std::unique_ptr<Store> store) {
    {
        const std::scoped_lock lock(_mutex);
        if (store)
            _free.push_back(std::move(store));
        else
            --_opened;
    }
    _isFree.notify_one();
}

} // namespace local_backend
