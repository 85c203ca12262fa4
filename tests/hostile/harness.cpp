#include "harness.h"

#include "local_backend/paths.h"

#include <QElapsedTimer>
#include <QUrl>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <future>
#include <thread>

using codec::Json;
using local_backend::UserPath;

namespace {

constexpr auto ReadPause = std::chrono::milliseconds(20);

/// Lowers the soft limit on open files for as long as it lives.
class SoftLimit {
public:
    explicit SoftLimit(int descriptors) {
        ::getrlimit(RLIMIT_NOFILE, &_before);
        rlimit lowered = _before;
        lowered.rlim_cur = std::min(_before.rlim_cur, rlim_t(descriptors));
        if (descriptors > 0)
            ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~SoftLimit() { ::setrlimit(RLIMIT_NOFILE, &_before); }

private:
    rlimit _before{};
};

} // namespace

HonestReads::HonestReads(Neighbourhood& n)
    : _reading(std::async(std::launch::async, [this, &n] {
          std::vector<qint64> millis;
          const QString home = UserPath(n.victim.id);
          // At least one read, however quickly the attack is over.
          while (!_isOver || millis.empty()) {
              QElapsedTimer read;
              read.start();
              const int status = n.Get(n.victim, home).status;
              millis.push_back(status == 200 ? read.elapsed() : Patience);
              std::this_thread::sleep_for(ReadPause);
          }
          return millis;
      })) {}

std::vector<qint64> HonestReads::Stop() {
    _isOver = true;
    return _reading.get();
}

void PrintTo(const Attack& attack, std::ostream* out) {
    *out << attack.name;
}

std::string NameOf(const testing::TestParamInfo<Attack>& info) {
    return info.param.name;
}

void PlayBesideHonestReads(const Attack& attack) {
    const SoftLimit limit(attack.descriptors);
    Neighbourhood neighbourhood;
    HonestReads reads(neighbourhood);
    attack.play(neighbourhood);
    const std::vector<qint64> millis = reads.Stop();
    EXPECT_FALSE(millis.empty());
    EXPECT_THAT(millis, testing::Each(testing::Lt(HonestMillis)));
    EXPECT_EQ(neighbourhood.Get(neighbourhood.victim, UserPath(neighbourhood.victim.id)).status, 200);
}

TEST_P(HostileBounds, HoldAndHonestReadsAreAnsweredMeanwhile) {
    PlayBesideHonestReads(GetParam());
}

QString BatchGetTarget(const Neighbourhood& n) {
    return "/v1/" + n.Name("") + ":batchGet";
}

QByteArray BatchGet(const Neighbourhood& n, const Caller& caller, const QStringList& paths) {
    codec::Json names = codec::Json::array();
    for (const QString& path : paths)
        names.push_back(n.Name(path));
    return WholeRequest(
        BatchGetTarget(n).toUtf8(),
        {"Content-Type: application/json\r\n", "Authorization: Bearer " + caller.idToken.toUtf8() + "\r\n"},
        codec::WriteJson({{"documents", names}}));
}

QByteArray UploadRequest(const Neighbourhood& n, const Caller& caller, const QString& path, const QByteArray& bytes) {
    const QByteArray body = "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\n"
                            "Content-Type: application/octet-stream\r\n\r\n" +
                            bytes + "\r\n--b--\r\n";
    return WholeRequest("/v0/b/" + n.settings().storageBucket.toUtf8() + "/o?name=" + QUrl::toPercentEncoding(path),
                        {"Content-Type: multipart/related; boundary=b\r\n", "X-Goog-Upload-Protocol: multipart\r\n",
                         "Authorization: Firebase " + caller.idToken.toUtf8() + "\r\n"},
                        body);
}

QStringList LargeDocuments(Neighbourhood& n, const Caller& caller, int count, qsizetype bytes) {
    // In parts of a few hundred kilobytes, each merged by a request of its own, for a body may not have more.
    constexpr qsizetype PartBytes = 300 * 1024;
    QStringList paths;
    for (int index = 0; index < count; ++index) {
        paths << UserPath(caller.id) + "/timestamps/large" + QString::number(index);
        for (qsizetype part = 0; part * PartBytes < bytes; ++part) {
            const std::string name = "part" + std::to_string(part);
            const Json value = {{"value", {{name, QString(std::min(PartBytes, bytes - part * PartBytes), 'x')}}}};
            const QString mask = "value." + QString::fromStdString(name);
            EXPECT_EQ(n.Commit(caller, {n.Update(paths.back(), value, QStringList{mask})}).status, 200);
        }
    }
    return paths;
}

long Count(const std::vector<Answer>& answers, int status) {
    return std::ranges::count_if(answers, [status](const Answer& answer) { return answer.status == status; });
}
