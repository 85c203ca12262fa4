#pragma once

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since some fixed moment. Never goes back.
    virtual double seconds() const = 0;
    /// The wall clock: milliseconds since 1970 (UTC).
    virtual double epochMillis() const = 0;
};

class SystemClock final : public Clock {
public:
    double seconds() const override;
    double epochMillis() const override;
};

} // namespace platform
