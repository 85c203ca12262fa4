#include "harness.h"
#include "local_backend/paths.h"
#include "local_backend/server/listener.h"

#include <QElapsedTimer>

#include <thread>

namespace {

using local_backend::UserPath;
using namespace std::chrono_literals;

/// A request has this long to arrive, counted from its first byte.
constexpr qint64 DeadlineMillis = 10'000;

/// How many replies came in `bytes`.
qsizetype Replies(const QByteArray& bytes) {
    return bytes.count("HTTP/1.1 ");
}

const Attack Corners[] = {
    {"ADeadlineFromTheFirstByte",
     [](Neighbourhood& n) {
         // A header that takes much of the grace, and then a body that comes far faster than the floor, but that
         // would take minutes to be whole.
         RawConnection wire(n.port());
         QElapsedTimer age;
         age.start();
         const QByteArray head = Head("/v1/x", {LengthHeader(8'000'000)});
         for (qsizetype sent = 0; sent < head.size(); sent += 8) {
             wire.Write(head.mid(sent, 8));
             std::this_thread::sleep_for(1500ms / (head.size() / 8));
         }
         while (!wire.HasSpoken(100) && age.elapsed() < 2 * DeadlineMillis)
             wire.Write(QByteArray(8 * 1024, 'x'));
         EXPECT_GT(age.elapsed(), DeadlineMillis - 1000);
         EXPECT_LT(age.elapsed(), DeadlineMillis + 700);
         EXPECT_NE(wire.Read().status, 200);
     }},
    {"CodingsOtherThanChunkedAlone",
     [](Neighbourhood& n) {
         // A body that a server which took it for none would read as a second request.
         const QByteArray smuggled = "GET /v1/x HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
         for (const QByteArray coding : {"chunked, identity", "gzip", "identity", "gzip, chunked"}) {
             RawConnection wire(n.port());
             wire.Write(Head("/v1/x", {"Transfer-Encoding: " + coding + "\r\n"}) + smuggled);
             const QByteArray reply = wire.ReadAll();
             EXPECT_EQ(ParseAnswer(reply).status, 400) << coding.toStdString();
             EXPECT_EQ(Replies(reply), 1) << coding.toStdString() << ": the body is no request of its own";
         }
     }},
    {"FoldedLines",
     [](Neighbourhood& n) {
         const QByteArray body = "{\"documents\":[]}";
         const QByteArray bearer = "Authorization: Bearer\r\n " + n.victim.idToken.toUtf8() + "\r\n";
         const QByteArray target = BatchGetTarget(n).toUtf8();
         for (const QByteArray& request :
              {Head(target, {"Content-Length:\r\n " + QByteArray::number(body.size()) + "\r\n"}) + body,
               Head(target, {"Transfer-Encoding:\r\n chunked\r\n"}) + "0\r\n\r\n",
               Head(target, {bearer, LengthHeader(body.size())}) + body}) {
             EXPECT_EQ(Exchange(n.port(), request).status, 400) << request.toStdString();
         }
     }},
    {"AnExpectationOfContinue",
     [](Neighbourhood& n) {
         const QByteArray request = BatchGet(n, n.victim, {UserPath(n.victim.id)});
         const qsizetype head = request.indexOf("\r\n\r\n") + 2;
         RawConnection wire(n.port());
         wire.Write(request.first(head) + "Expect: 100-continue\r\n\r\n");
         EXPECT_TRUE(request.first(head).contains("Content-Length"));
         ASSERT_TRUE(wire.HasSpoken(HonestMillis)) << "a client that waits is told to go on";
         EXPECT_TRUE(wire.ReadSome(0).startsWith("HTTP/1.1 100 Continue\r\n"));
         wire.Write(request.mid(head + 2));
         EXPECT_EQ(wire.Read().status, 200);

         // One that is too large is refused before it is sent.
         RawConnection tooLarge(n.port());
         tooLarge.Write(Head(BatchGetTarget(n).toUtf8(), {LengthHeader(9 * 1024 * 1024), "Expect: 100-continue\r\n"}));
         ASSERT_TRUE(tooLarge.HasSpoken(HonestMillis));
         EXPECT_EQ(tooLarge.Read().status, 413);
     }},
};

INSTANTIATE_TEST_SUITE_P(Protocol, HostileBounds, testing::ValuesIn(Corners), NameOf);

/// A listener whose handler answers with as many bytes as the request's target says, for as long as this lives.
class Echoing {
public:
    Echoing()
        : _listener(
              0,
              [](const local_backend::Request& request) {
                  return local_backend::Reply{.body = QByteArray(request.path().mid(1).toLongLong(), 'r')};
              },
              [](const local_backend::Request&) { return local_backend::Errand(); }),
          _running([this] { _listener.Run(); }) {}
    ~Echoing() {
        _listener.Stop();
        _running.join();
    }

    int port() const { return _listener.port(); }

private:
    local_backend::Listener _listener;
    std::thread _running;
};

TEST(ServedReplies, PastTheirBoundAreRefusedByTheServerItself) {
    const Echoing server;
    const Answer most =
        Exchange(server.port(), Head("/" + QByteArray::number(local_backend::MaxReplyBytes), {}, "GET"));
    EXPECT_EQ(most.status, 200);
    EXPECT_EQ(most.body.size(), local_backend::MaxReplyBytes);
    const Answer past =
        Exchange(server.port(), Head("/" + QByteArray::number(local_backend::MaxReplyBytes + 1), {}, "GET"));
    EXPECT_EQ(past.status, 500);
    EXPECT_EQ(past.error(), "The reply would be larger than 8 MB.");
}

} // namespace
