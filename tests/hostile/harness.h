#pragma once

#include "neighbourhood.h"
#include "support/crowd.h"
#include "support/raw_connection.h"

#include <QString>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <vector>

/// An honest read is answered within this, however the server is attacked.
constexpr qint64 HonestMillis = 1000;
constexpr int Patience = 60'000;
/// How many large requests or replies of 7 MB the server holds at once: 112 MB of its 128 are for large ones.
constexpr int HeldLargeRequests = 112 / 7;
inline const QString Busy = "The server is busy; try again shortly.";

/// The victim reads its own document from another thread, again and again, for as long as this lives.
class HonestReads {
public:
    explicit HonestReads(Neighbourhood& n);

    /// How long each read took; failed ones as if they had waited without end.
    std::vector<qint64> Stop();

private:
    std::atomic<bool> _isOver = false;
    std::future<std::vector<qint64>> _reading;
};

/// One attack on the HTTP layer, which asserts its own refusal; the harness asserts that the victim's reads, from
/// another connection, were answered meanwhile within a second.
struct Attack {
    const char* name;
    std::function<void(Neighbourhood&)> play;
    /// The soft limit on open files that the process starts with, such as Debian's default; 0 keeps the one it has.
    int descriptors = 0;
};

void PrintTo(const Attack& attack, std::ostream* out);
std::string NameOf(const testing::TestParamInfo<Attack>& info);

/// Plays the attack beside the victim's honest reads, and asserts that they were answered within a second.
void PlayBesideHonestReads(const Attack& attack);

class HostileBounds : public testing::TestWithParam<Attack> {};

QString BatchGetTarget(const Neighbourhood& n);
/// A batchGet of `paths` as `caller`, whole, to send as it stands.
QByteArray BatchGet(const Neighbourhood& n, const Caller& caller, const QStringList& paths);
/// A whole multipart upload of `bytes` to `path`, as `caller`.
QByteArray UploadRequest(const Neighbourhood& n, const Caller& caller, const QString& path, const QByteArray& bytes);
/// Writes documents of `bytes` each of the caller's own, and gives their paths.
QStringList LargeDocuments(Neighbourhood& n, const Caller& caller, int count, qsizetype bytes);

long Count(const std::vector<Answer>& answers, int status);
