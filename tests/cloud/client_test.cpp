/*
 * Plays the backend by hand: a request of the client waits in a queue until the test answers it,
 * and completions leave their result in `outcomes`. Time stands still except where a test moves
 * the clock, so renewals, time limits and polling can be checked to the second. Answers go to the
 * oldest request first, so the order of the Answer calls must follow the order in which the
 * requests were sent.
 */
#include "cloud/scripted_client.h"

using namespace cloud;

namespace {

struct ClientTest : ScriptedClient {
    static QByteArray Error(const QByteArray& message) { return R"({"error":{"message":")" + message + "\"}}"; }

    /// The reply for the document a/b whose "n" was written at second `n`.
    static QByteArray Found(int n) {
        // Both "#" become the same digit, so a larger `n` comes with a later updateTime. `n` must
        // have one digit, since "0#" has to remain a two-digit second. "$D" stays in the text
        // until Answer fills it in.
        return QByteArray(R"([{"found":{"name":"$D/a/b","fields":{"n":{"integerValue":"#"}},)"
                          R"("updateTime":"2026-06-10T12:00:0#Z"}}])")
            .replace('#', QByteArray::number(n));
    }

    ListenerRegistration Listen() {
        return client->documents().Listen({"a", "b"}, [this](const Snapshot& snapshot) {
            outcomes << (snapshot.exists ? codec::JsonText(snapshot.data) : "missing");
        });
    }

    int SecondsToNextRequest() {
        // Time moves in steps of one second, with the due work run after each, so the count is
        // exact to the second. The result is 0 if a request is waiting already, and Never if none
        // comes within 1000 seconds.
        int seconds = 0;
        for (; waiting.empty() && seconds < Never; ++seconds)
            Pass(1);
        return seconds;
    }

    static constexpr int Never = 1000;
    static constexpr const char* Missing = R"([{"missing":"$D/a/b"}])";
};

} // namespace

TEST_F(ClientTest, ARefusedSignInSaysWhyAndKeepsTheAccount) {
    SignIn();
    for (const char* code : {"EMAIL_NOT_FOUND", "INVALID_PASSWORD", "INVALID_LOGIN_CREDENTIALS"}) {
        client->accounts().SignIn("a@b.c", "p", Note());
        Answer(Error(code), 400);
    }
    // The first two codes are turned into the constants of Accounts; the third comes through as
    // the backend sent it.
    EXPECT_EQ(outcomes, (QStringList{Accounts::NoSuchAccount, Accounts::WrongPassword, "INVALID_LOGIN_CREDENTIALS"}));
    EXPECT_EQ(client->accounts().current().value().id, "U");
}

TEST_F(ClientTest, EveryReplyThatCannotBeReadIsAFault) {
    // Each text is wrong for all five calls below. Among them are the right members with numbers
    // for strings, a token whose line break would cut a header in two, an answer about a document
    // that was not asked for, and nesting deep enough to exhaust a recursive parser.
    const QByteArrayList replies = {"",
                                    "<html>",
                                    "{}",
                                    "[]",
                                    "[7]",
                                    QByteArray(100'000, '['),
                                    R"({"result":7,"commitTime":7,"downloadTokens":7,"localId":7})",
                                    R"({"localId":"U","idToken":"T\r\nHost: x","refreshToken":"R"})",
                                    R"([{"missing":"$D/another/document"}])",
                                    Found(1).replace("integerValue", "booleanValue")};
    for (const QByteArray& reply : replies) {
        client->accounts().SignInAnonymously(Note());
        client->documents().Get({"a", "b"}, Note());
        client->documents().Delete({"a", "b"}, Note());
        client->functions().Call("order", "", Note());
        client->storage().GetDownloadUrl("a", Note());
        while (!waiting.empty())
            Answer(reply);
        // Five messages mean that each call ended exactly once. The exchange empties `outcomes`
        // for the next reply.
        EXPECT_EQ(std::exchange(outcomes, {}), QStringList(5, "The backend's reply cannot be read."))
            << reply.left(80).toStdString();
    }
    EXPECT_FALSE(client->accounts().current());
}

TEST_F(ClientTest, ATokenIsRenewedBeforeItEndsAndOnceWhenRefused) {
    SignIn();
    client->documents().Delete({"a", "b"}, Note());
    // The first 401 leads to a renewal and a second try with T2. The 401 to that try is final: its
    // message "second" reaches the completion, and no further request is sent.
    Answer(Error("first"), 401);
    Answer(Renewed);
    EXPECT_EQ(Answer(Error("second"), 401).headers["Authorization"], "Bearer T2");
    EXPECT_TRUE(waiting.empty());

    // The token lasts 3600 seconds, so 100 are left. That is close enough to its end for the
    // renewal to go first; when the renewal fails with 503, the request is still sent with T2.
    Pass(3500);
    client->documents().Delete({"a", "b"}, Note());
    EXPECT_TRUE(Answer("", 503).body.endsWith("refresh_token=R2"));
    EXPECT_EQ(Answer(Committed).headers["Authorization"], "Bearer T2") << "the old token is still worth a try";
    EXPECT_EQ(outcomes, (QStringList{"second", "ok"}));
}

TEST_F(ClientTest, OneTimeLimitCoversARequestAndItsRenewal) {
    SignIn();
    client->functions().Call("order", "", Note());
    // The limit of 75 seconds runs from the call and does not start again with the renewal: 70 + 4
    // is still in time, 70 + 4 + 1 is not.
    Pass(70);
    Answer("", 401);
    Answer(Renewed);
    Pass(4);
    EXPECT_TRUE(outcomes.isEmpty());
    Pass(1);
    EXPECT_EQ(outcomes, QStringList{"The request timed out."});
    // The request that timed out is still in the queue. Its late answer must not run the
    // completion a second time.
    Answer(R"({"result":"late"})");
    EXPECT_EQ(outcomes.size(), 1);
}

TEST_F(ClientTest, ARequestStaysWithTheAccountThatBeganIt) {
    SignIn();
    client->accounts().SignIn("a@b.c", "p", {});
    // The deletion of U is sent while the sign-in of V is still unanswered. When its token is
    // refused, V is already the current account, yet the renewal must use U's refresh token "R+1";
    // with V's token it would delete the wrong account.
    client->accounts().Delete(Note());
    Answer(R"({"localId":"V","idToken":"other","refreshToken":"other","expiresIn":"3600"})");
    Answer(Error("INVALID_ID_TOKEN"), 400);
    EXPECT_TRUE(Answer(Renewed).body.endsWith("refresh_token=R%2B1"));
    EXPECT_EQ(Answer("{}").body, R"({"idToken":"T2"})");
    EXPECT_EQ(outcomes, QStringList{"ok"});

    // Neither the renewed token T2 nor the end of U has touched V, which is still signed in.
    client->documents().Delete({"a", "b"});
    EXPECT_EQ(Answer(Committed).headers["Authorization"], "Bearer other");
}

TEST_F(ClientTest, RequestsOutliveTheClientButCallNobody) {
    SignIn();
    const ListenerRegistration registration = Listen();
    Answer(Missing);
    outcomes.clear();
    // The clock is moved without running the dispatcher, so the listener's next poll is due but
    // not sent when the client goes. The token has ended by now, which makes the deletion start
    // with a renewal.
    machine.clock.Advance(3600);
    client->accounts().Delete(Note());
    // A path of one segment is a fault that is reported later through the dispatcher. The client
    // is gone by then, so this completion must stay silent too.
    client->documents().Get({"no document"}, Note());
    client.reset();

    Answer(Renewed);
    EXPECT_EQ(Answer("{}").body, R"({"idToken":"T2"})");
    EXPECT_EQ(SecondsToNextRequest(), Never);
    EXPECT_TRUE(outcomes.isEmpty());
}

TEST_F(ClientTest, AListenerHearsEachStateOnceAndBacksOffWhileReadsFail) {
    const ListenerRegistration registration = Listen();
    std::vector<int> pauses;
    for (const QByteArray& reply :
         QByteArrayList{Missing, Missing, Found(1), "", "", "", "", "", Found(1), Found(2), Missing}) {
        Answer(reply, reply.isEmpty() ? 503 : 200);
        pauses.push_back(SecondsToNextRequest());
    }
    EXPECT_EQ(outcomes, (QStringList{"missing", R"({"n":1})", R"({"n":2})", "missing"}));
    // A poll follows 2 seconds after a good reply. Failures in a row double the pause from there,
    // 4, 8, 16, and then hold it at 30; the next good reply brings it back to 2, even if it has no
    // news.
    EXPECT_EQ(pauses, (std::vector{2, 2, 2, 4, 8, 16, 30, 30, 2, 2, 2}));
}

TEST_F(ClientTest, AListenerEndsWithItsRegistrationEvenFromItsOwnCall) {
    ListenerRegistration registration = Listen();
    // Assigning the new registration ends the first listener, whose request is still waiting. The
    // first answer below goes to that request and must leave no trace in `outcomes`.
    registration = client->documents().Listen({"a", "b"}, [&](const Snapshot& snapshot) {
        registration.Stop();
        outcomes << snapshot.id;
    });
    Answer(Found(1));
    Answer(Found(1));
    EXPECT_EQ(SecondsToNextRequest(), Never);
    EXPECT_EQ(outcomes, QStringList{"b"});
}
