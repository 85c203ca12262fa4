#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <utility>

namespace local_backend {

class Connection;

/// The connections that may be open at once. Each holds its slot as a token, which gives it back when destroyed.
/// One thread only.
class Slots {
public:
    class Slot {
    public:
        Slot() = default;
        Slot(Slots& slots, std::list<Connection*>::iterator place) : _slots(&slots), _place(place) {}
        ~Slot() { Release(); }
        Slot(Slot&& other) noexcept : _slots(std::exchange(other._slots, nullptr)), _place(other._place) {}
        Slot& operator=(Slot&& other) noexcept {
            if (this != &other) {
                Release();
                _slots = std::exchange(other._slots, nullptr);
                _place = other._place;
            }
            return *this;
        }

        void Release() {
            if (Slots* slots = std::exchange(_slots, nullptr))
                slots->_Free(_place);
        }

    private:
        Slots* _slots = nullptr;
        std::list<Connection*>::iterator _place;
    };

    /// `freed` is told each time a slot is given back.
    Slots(size_t capacity, std::function<void()> freed) : _capacity(capacity), _freed(std::move(freed)) {}
    Slots(const Slots&) = delete;

    size_t capacity() const { return _capacity; }
    bool isFull() const { return _open.size() >= _capacity; }
    const std::list<Connection*>& open() const { return _open; }

    Slot Take(Connection& connection) { return {*this, _open.insert(_open.end(), &connection)}; }

private:
    void _Free(std::list<Connection*>::iterator place) {
        _open.erase(place);
        _freed();
    }

    const size_t _capacity;
    std::function<void()> _freed;
    std::list<Connection*> _open;
};

} // namespace local_backend
