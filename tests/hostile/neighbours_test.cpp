#include "harness.h"
#include "local_backend/paths.h"

#include <QElapsedTimer>
#include <gmock/gmock.h>

#include <thread>

namespace {

using local_backend::UserPath;
using namespace std::chrono_literals;

/// The soft limit on open files that Debian gives a process by default.
constexpr int DebianDescriptors = 1024;
constexpr qsizetype LargeHeldBytes = 112 * 1024 * 1024;
constexpr qsizetype MaxBodyBytes = 8 * 1024 * 1024;
constexpr qint64 StallMillis = 3000;

bool IsTooManyAttempts(const Answer& answer) {
    return answer.status == 400 && answer.error().startsWith("TOO_MANY_ATTEMPTS_TRY_LATER");
}

/// Connections that each send `start`, then `piece` every 4.9 s, just within the time that an idle one may keep its
/// slot, and that come back as soon as they are shed: more of them than the server has slots.
Attack SlotsHeldBy(const char* name, const QByteArray& start, const QByteArray& piece) {
    return {name,
            [start, piece](Neighbourhood& n) {
                Crowd crowd(n.port());
                crowd.Trickle({.start = start, .piece = piece, .connections = 1100, .pause = 4900ms});
                std::this_thread::sleep_for(7s);
                crowd.Stop();
                EXPECT_EQ(crowd.Count(200), 0);
            },
            DebianDescriptors};
}

const Attack Neighbours[] = {
    {"UnreadRepliesThatFitTheSendBuffer",
     [](Neighbourhood& n) {
         // A reply of 2.7 MB, which the system's send buffer would take whole from a server that let it.
         constexpr qsizetype ReplyBytes = 3 * 900 * 1024;
         const QByteArray request = BatchGet(n, n.neighbour, LargeDocuments(n, n.neighbour, 3, 900 * 1024));
         QElapsedTimer sent;
         sent.start();
         std::vector<std::unique_ptr<RawConnection>> wires;
         for (int wire = 0; wire < 300; ++wire) {
             wires.push_back(std::make_unique<RawConnection>(n.port(), 4096));
             wires.back()->Write(request);
         }
         // When each answer began to come, read by nobody.
         std::vector<qint64> began(wires.size(), Patience);
         while (sent.elapsed() < StallMillis) {
             for (size_t wire = 0; wire < wires.size(); ++wire) {
                 if (began[wire] == Patience && wires[wire]->HasSpoken())
                     began[wire] = sent.elapsed();
             }
             std::this_thread::sleep_for(10ms);
         }
         std::vector<Answer> answers;
         for (const auto& wire : wires)
             answers.push_back(wire->Read());
         EXPECT_LE(Count(answers, 200), LargeHeldBytes / ReplyBytes) << "the replies held until they have left";
         EXPECT_EQ(Count(answers, 200) + Count(answers, 503), long(answers.size()));
         // Answers come one after another; a refusal costs no building of its reply, so refusals come far faster.
         std::vector<qint64> replied;
         std::vector<qint64> refused;
         for (size_t index = 0; index < answers.size(); ++index) {
             if (answers[index].status == 200) {
                 replied.push_back(began[index]);
                 EXPECT_GT(answers[index].body.size(), ReplyBytes);
             } else {
                 refused.push_back(began[index]);
                 EXPECT_EQ(answers[index].error(), Busy);
             }
         }
         ASSERT_GE(replied.size(), 2);
         ASSERT_GE(refused.size(), 2);
         const auto each = [](std::vector<qint64> millis) {
             std::ranges::sort(millis);
             return double(millis.back() - millis.front()) / double(millis.size() - 1);
         };
         EXPECT_LT(each(refused), each(replied) / 2) << "milliseconds for each refusal, and for each reply";
     }},
    SlotsHeldBy("SlotsHeldByHeadersThatCreep", "POST /v1/x HTTP/1.1\r\nX-Creep: x", "x"),
    SlotsHeldBy("SlotsHeldByIdleConnections", "", ""),
    {"DeclaredLengthsBesideHonestLargeRequests",
     [](Neighbourhood& n) {
         const QString large = LargeDocuments(n, n.neighbour, 1, 160 * 1024).first();
         Crowd crowd(n.port());
         DeclareLargeBodies(crowd);
         std::this_thread::sleep_for(2500ms);
         for (int round = 0; round < 8; ++round) {
             EXPECT_EQ(n.Get(n.neighbour, large).status, 200) << round;
             const QString path = UserPath(n.neighbour.id) + "/upload" + QString::number(round);
             EXPECT_EQ(n.Upload(n.neighbour, path, QByteArray(100 * 1024, 'u')).status, 200) << round;
         }
     }},
    {"SmallShareFilledBesideLargeHolders",
     [](Neighbourhood& n) {
         // Requests of `bytes` in all, their header first and then all but their last byte, held to their deadline:
         // first exactly what large ones may take, then small ones, more than is left. Those refused come back at
         // once, and take any room that opens.
         const auto held = [](qsizetype bytes, int connections) {
             const QByteArray head = Head("/v1/x", {LengthHeader(bytes - Head("/v1/x", {LengthHeader(bytes)}).size())});
             return Crowd::Trickling{.start = head,
                                     .piece = QByteArray(bytes - head.size() - 1, 'x'),
                                     .connections = connections,
                                     .pause = 1h,
                                     .delay = 100ms};
         };
         Crowd crowd(n.port());
         crowd.Trickle(held(MaxBodyBytes, 14));
         std::this_thread::sleep_for(1s);
         crowd.Trickle(held(32 * 1024, 800));
         std::this_thread::sleep_for(4s);
         crowd.Stop();
         // None arrives whole: each is shed, closed without a word, or refused for want of room.
         EXPECT_GT(crowd.Count(0), 0);
         EXPECT_EQ(crowd.Count(0) + crowd.Count(503), crowd.ended());
     }},
    {"HeavyBatchGetsInALoop",
     [](Neighbourhood& n) {
         const QByteArray heavy = BatchGet(n, n.neighbour, LargeDocuments(n, n.neighbour, 8, 450 * 1024));
         Crowd crowd(n.port());
         crowd.Loop(heavy, 100);
         crowd.Loop(heavy, 30, true);
         std::this_thread::sleep_for(5s);
         crowd.Stop();
         EXPECT_GT(crowd.Count(200), 0);
         EXPECT_EQ(crowd.Count(200) + crowd.Count(503), crowd.ended());
     }},
    {"SignInsBesideSignUpBursts",
     [](Neighbourhood& n) {
         n.stretches.Pace(30ms);
         std::vector<Answer> signUps;
         std::vector<qint64> signIns;
         for (int burst = 0; burst < 3; ++burst) {
             std::vector<std::unique_ptr<RawConnection>> wires;
             for (int index = 0; index < 400; ++index) {
                 const QString email = "yeni" + QString::number(burst * 1000 + index) + "@ornek.com";
                 wires.push_back(std::make_unique<RawConnection>(n.port()));
                 wires.back()->Write(ToHttp(n.requests().Accounts(
                     "signUp", {{"email", email}, {"password", "a password"}, {"returnSecureToken", true}})));
             }
             QElapsedTimer signIn;
             signIn.start();
             EXPECT_EQ(n.SignIn(Neighbourhood::VictimEmail, Neighbourhood::VictimPassword).status, 200);
             signIns.push_back(signIn.elapsed());
             for (const auto& wire : wires)
                 signUps.push_back(wire->Read());
         }
         EXPECT_THAT(signIns, testing::Each(testing::Lt(HonestMillis)));
         const long refused = std::ranges::count_if(signUps, IsTooManyAttempts);
         EXPECT_GT(refused, 0) << "sign-ups are bounded by a rate for the whole server";
         EXPECT_EQ(Count(signUps, 200) + refused, long(signUps.size()));
     }},
};

INSTANTIATE_TEST_SUITE_P(Neighbours, HostileBounds, testing::ValuesIn(Neighbours), NameOf);

} // namespace
