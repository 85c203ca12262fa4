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
    /// What the database may grow to, its documents, files and accounts together, before it refuses to grow.
    qint64 mostStoreBytes = qint64{1024} * 1024 * 1024;
    /// Runs each stretching of a password, outside the backend's lock, on the thread of its request; it must call
    /// `stretch` once. A host may count, bound or pace them here.
    std::function<void(const std::function<void()>& stretch)> stretching = [](const auto& stretch) { stretch(); };
};

} // namespace local_backend
