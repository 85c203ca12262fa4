#pragma once

/// The server's clock.
struct FirebaseTimestamp {
    bool isPlaceholder = true; ///< not measured yet: it shows the device's time
    double delta = 0;          ///< milliseconds by which the server is ahead of the device

    /// Now, in milliseconds since 1970 (UTC).
    double millis() const;
};
