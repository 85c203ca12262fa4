/*
 * Runs a client against a test backend that can delay, drop, fail or garble chosen requests and
 * replies. Story turns one write into a line of text that says when the data was stored and when
 * the completion ran, so a case is just a mishap and its expected story. The clock belongs to the
 * test machine, which lets 100 seconds pass without waiting.
 */
#include "cloud/client.h"
#include "support/printers.h"
#include "support/test_backend.h"
#include "support/wire.h"

#include <gtest/gtest.h>

using namespace cloud;

namespace {

struct OverTestBackend : testing::Test {
    // The sign-in has to be complete before a test begins, because Story reads the id of the
    // current account.
    OverTestBackend() {
        client.accounts().SignInAnonymously({});
        device->dispatcher.RunDue();
    }

    /// Writes the user's document, and tells when it was stored and how and when the request ended.
    QString Story(const QString& value) {
        const QString user = client.accounts().current().value().id;
        QStringList events;
        int second = 0;
        client.documents().Merge({"users", user}, {{"activeAddressCode", value}}, [&](const Result<>& result) {
            events << QString("%1 at %2").arg(result.isFaulted() ? "fault" : "done").arg(second);
        });
        // The loop goes on after the request has ended, so a second completion would show up in
        // the text. It runs to second 100, past the time limit at 75 and the longest delay of 80.
        // Storage is looked at before the dispatcher runs, which puts "stored" ahead of "done"
        // within the same second.
        for (bool wasStored = false; second <= 100; ++second, machine.clock.Advance(1)) {
            const codec::Json stored = backend->Document("users/" + user).value_or(nullptr);
            if (codec::MemberText(stored, "activeAddressCode") == value && !std::exchange(wasStored, true))
                events << QString("stored at %1").arg(second);
            device->dispatcher.RunDue();
        }
        return events.join(", ");
    }

    // Members are built in this order and destroyed in reverse: the client uses the device and the
    // backend, so it must come last.
    TestMachine machine;
    TestBackend backend{machine, {}};
    std::unique_ptr<platform::Device> device = machine.Boot();
    Client client{*device, backend.settings()};
};

} // namespace

TEST_F(OverTestBackend, ARequestEndsOnceWhateverBefallsIt) {
    const std::pair<Mishap, QString> cases[] = {
        {Mishap::Delay(5), "stored at 5, done at 5"},      {Mishap::Delay(80), "fault at 75, stored at 80"},
        {Mishap::DelayReply(5), "stored at 0, done at 5"}, {Mishap::Fail(), "fault at 0"},
        {Mishap::FailReply(0), "stored at 0, fault at 0"}, {Mishap::Drop(), "fault at 75"},
        {Mishap::DropReply(), "stored at 0, fault at 75"}, {Mishap::Garble(), "stored at 0, fault at 0"},
    };
    // This mishap waits for a "get", which the stories do not send; it must not touch a commit.
    backend.Inject("get", Mishap::Drop());
    for (const auto& [mishap, story] : cases) {
        backend.Inject("commit users/", mishap, 1);
        // Story moves the clock on by 101 seconds, so the time gives each round a new value. A
        // repeated value would be taken for stored at once, since the user's document keeps what
        // earlier rounds wrote.
        EXPECT_EQ(Story(QString::number(machine.clock.seconds())), story);
    }
    // The mishaps above were injected with a count of 1 and are used up by now.
    EXPECT_EQ(Story("spared"), "stored at 0, done at 0");
}

TEST_F(OverTestBackend, AnAnonymousAccountIsDeletedAtQuitThoughItsTokenHasEnded) {
    ASSERT_EQ(backend->AccountIds().size(), 1);
    // Just the backend's clock goes two hours ahead. By the client's own clock the token is still
    // good, so it learns of the end from a refusal, renews once and repeats the deletion.
    backend.SetClockAhead(2 * 3600 * 1000);
    client.accounts().Delete();
    device->http.Drain(2);
    EXPECT_TRUE(backend->AccountIds().isEmpty());
    EXPECT_EQ(backend.Sent("token").size(), 1u);
}

TEST_F(OverTestBackend, RequestsAreKnownByTheirSummaries) {
    const QString passPhrase = client.settings().passPhrase;
    QString reply;
    // The injected reply takes the place of the function's own result.
    backend.Inject("call QR", backend.FunctionReply({{"result", "WRONG_QR_COUNTER"}}));
    client.functions().Call("QR", wire::Sealed(passPhrase, codec::Json::object()),
                            [&](const Result<QString>& result) { reply = wire::Unsealed(passPhrase, result.value()); });
    client.documents().Get({"caches", "appdata"}, {});
    client.documents().Commit({Write::Delete({"a", "b"}), Write::Set({"c", "d"}, {})});
    backend->PutFile("Images/a b.png", "bytes");
    client.storage().GetDownloadUrl("Images/a b.png", [&](const Result<QUrl>& url) {
        // The download starts inside the completion of the address request, which is why its
        // summary comes last.
        device->http.Send({.url = url.value()}, [](const platform::HttpResponse&) {});
    });
    device->dispatcher.RunDue();

    QStringList summaries;
    for (const SentRequest& request : backend.Sent())
        summaries << request.summary;
    EXPECT_EQ(summaries, (QStringList{"accounts signUp", "call QR", "get caches/appdata", "commit a/b c/d",
                                      "address Images/a b.png", "download Images/a b.png"}));
    // The arguments went out sealed with the pass phrase; the record shows them opened.
    EXPECT_EQ(backend.Sent("call").at(0).arguments, "{}");
    EXPECT_EQ(reply, R"({"result":"WRONG_QR_COUNTER"})");
}
