#pragma once

#include <cstddef>
#include <mutex>

namespace local_backend {

/// The budget's bounds, in bytes.
struct BudgetLimits {
    size_t bytes = 128 * 1024 * 1024;
    /// Large shares may fill the budget only to within this much, which is kept for small ones such as reads, so
    /// that a few large ones cannot hold everyone else up.
    size_t smallReserve = 16 * 1024 * 1024;
    size_t smallShare = 64 * 1024;
    /// Refusals are small, and may go past the budget by this much in all, so that a client is told why.
    size_t refusals = 1024 * 1024;
    size_t refusal = 1024;
};

/// What the bodies of all requests and replies held at once may come to, well below the machine's memory. Any thread
/// may take from it; what is taken is a share, which gives its bytes back when it is destroyed.
class Budget {
public:
    class Share {
    public:
        Share() = default;
        explicit Share(Budget& budget) : _budget(&budget) {}
        ~Share() { Release(); }
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;

        size_t bytes() const { return _bytes; }
        bool isLarge() const;
        /// Whether a share of `bytes` would be a small one.
        bool IsSmall(size_t bytes) const;

        /// Holds `bytes` in all; false, holding what it held, when the budget has no room for more.
        bool Resize(size_t bytes);
        /// The same for a refusal, which may go past the budget by a little.
        bool ResizeForRefusal(size_t bytes);
        void Release() { Resize(0); }

    private:
        Budget* _budget = nullptr;
        size_t _bytes = 0;
    };

    explicit Budget(BudgetLimits limits = {}) : _limits(limits) {}
    Budget(const Budget&) = delete;

    const BudgetLimits& limits() const { return _limits; }
    size_t held() const;
    /// What a large share could grow by now.
    size_t largeRoom() const;

private:
    bool _Move(size_t from, size_t to, size_t ceiling);

    const BudgetLimits _limits;
    mutable std::mutex _mutex;
    size_t _held = 0;
};

} // namespace local_backend
