#pragma once

#include <QString>

#include <functional>

namespace local_backend {

double SystemMillis();
/// Prints "SMS to <phone>: <code>" on standard output.
void PrintSms(const QString& phone, const QString& code);

struct Options {
    /// Made when missing. With none, the data lives in memory and ends with the backend.
    QString dataFolder;
    /// Milliseconds since 1970 (UTC).
    std::function<double()> clock = SystemMillis;
    /// Takes each verification code. It must not call the backend.
    std::function<void(const QString& phone, const QString& code)> sendSms = PrintSms;
    /// Whether a change reaches the disk before it is answered.
    bool isSynced = true;
    int passwordRounds = 210'000;
};

} // namespace local_backend
