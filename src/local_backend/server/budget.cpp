/*
 * Counts bytes against common limits: each share remembers what it holds, and `_Move` changes the
 * total under the mutex. The ceiling depends on the size asked for, so large shares run out of
 * room before small ones, and refusals last. A share has no lock of its own, so only one thread at
 * a time may use it.
 */
#include "local_backend/server/budget.h"

#include <utility>

namespace local_backend {

// The source is left with no budget and no bytes, so its destructor cannot give them back twice.
Budget::Share::Share(Share&& other) noexcept
    : _budget(std::exchange(other._budget, nullptr)), _bytes(std::exchange(other._bytes, 0)) {}

Budget::Share& Budget::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        Release();
        _budget = std::exchange(other._budget, nullptr);
        _bytes = std::exchange(other._bytes, 0);
    }
    return *this;
}

bool Budget::Share::isLarge() const {
    return _budget && _bytes > _budget->_limits.smallShare;
}

bool Budget::Share::IsSmall(size_t bytes) const {
    return !_budget || bytes <= _budget->_limits.smallShare;
}

bool Budget::Share::Resize(size_t bytes) {
    if (!_budget)
        return bytes == 0;
    const BudgetLimits& limits = _budget->_limits;
    // By the default limits, a share above 64 KB may bring the total to 112 MB, a smaller one to
    // 128 MB.
    const size_t ceiling = bytes > limits.smallShare ? limits.bytes - limits.smallReserve : limits.bytes;
    if (!_budget->_Move(_bytes, bytes, ceiling))
        return false;
    _bytes = bytes;
    return true;
}

bool Budget::Share::ResizeForRefusal(size_t bytes) {
    if (!_budget)
        return bytes == 0;
    const BudgetLimits& limits = _budget->_limits;
    if (bytes > limits.refusal)
        return Resize(bytes);
    if (!_budget->_Move(_bytes, bytes, limits.bytes + limits.refusals))
        return false;
    _bytes = bytes;
    return true;
}

size_t Budget::held() const {
    const std::scoped_lock lock(_mutex);
    return _held;
}

size_t Budget::largeRoom() const {
    const std::scoped_lock lock(_mutex);
    const size_t ceiling = _limits.bytes - _limits.smallReserve;
    // Small shares may have passed this ceiling, and the unsigned difference would then wrap
    // round.
    return _held < ceiling ? ceiling - _held : 0;
}

bool Budget::_Move(size_t from, size_t to, size_t ceiling) {
    const std::scoped_lock lock(_mutex);
    // Giving back always succeeds, whatever others hold meanwhile.
    if (to > from && _held + (to - from) > ceiling)
        return false;
    _held = _held - from + to;
    return true;
}

} // namespace local_backend
