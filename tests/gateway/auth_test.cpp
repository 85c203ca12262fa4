/*
 * Checks how accounts are made, signed in to, replaced and deleted, against a local backend whose
 * answers can be made to fail or come late. Tests start from Visit, which leaves an anonymous
 * user, or from RegisterAndRestart, which leaves a registered account and a fresh app. They then
 * compare both sides: the accounts and documents at the backend, and the user the app holds.
 * Several failures must end with a working anonymous account and no spare accounts left behind.
 */
#include "gateway/gateway_fixture.h"
#include "model/saved_login.h"

namespace {

class Authentication : public GatewayTest {
protected:
    /// Leaves an account at the backend, and the app newly started.
    QString RegisterAndRestart() {
        BecomeCustomer();
        // Read before the app closes, because the path comes from the signed-in user and the
        // relaunched gateway does not start with one.
        const QString path = userPath();
        phone.Close();
        Launch();
        return path;
    }

    // The gateway and the client must agree on the account, the address from Visit must have
    // survived, and a read must succeed, which shows that the session really works.
    void ExpectAWorkingAnonymousAccount() {
        EXPECT_TRUE(gateway().firebaseUser.value().isAnonymous);
        EXPECT_EQ(client->accounts().current().value().id, gateway().firebaseUser->code);
        EXPECT_EQ(user().addresses.value(0).name, "Ev");
        EXPECT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
    }
};

TEST_F(Authentication, RegistrationReplacesTheAnonymousAccountAndKeepsItsAddresses) {
    Visit();
    // Puts the backend 5 seconds ahead of the phone. The gateway must learn this from its
    // requests, as its own time is compared with the phone's clock below.
    backend.SetClockAhead(5000);
    EXPECT_EQ(Run(&Gateway::CheckEmail, Email), Ok);
    ASSERT_EQ(Run(&Gateway::Register, Email, Typed), Ok);

    // A single id remains, so the anonymous account has been deleted and not merely left.
    EXPECT_EQ(backend->AccountIds(), QStringList{gateway().firebaseUser->code});
    EXPECT_EQ(backend->Document(userPath()).value()["addresses"][0]["details"], "Moda Cad. 1");
    EXPECT_EQ(SavedLogin::Load(phone.device()).savedPassword, Typed);
    // The phone saves the password as typed, but the request's body must not contain those same
    // bytes.
    EXPECT_FALSE(backend.Sent("accounts signUp").back().http.body.contains(Typed.toUtf8()));
    EXPECT_NEAR(gateway().now() - phone.machine.clock.epochMillis(), 5000, 100);
    EXPECT_EQ(backend->DocumentPaths(userPath() + "/timestamps"), QStringList());
    EXPECT_EQ(Run(&Gateway::CheckEmail, Email), Text("WRONG_EMAIL_EXISTS"));
}

TEST_F(Authentication, AStoredSignInLoadsTheUserTheInviterAndTheUnseenAnnouncements) {
    RegisterAndRestart();
    int announced = 0;
    gateway().OnAnnouncementsDue.Add([&] { ++announced; });
    ASSERT_EQ(Run(&Gateway::Notifications), Ok);
    ASSERT_EQ(Run(&Gateway::Login, Email, Typed, true), Ok);

    EXPECT_TRUE(gateway().isFullComplete());
    EXPECT_EQ(user().activeAddress()->name, "Ev");
    EXPECT_EQ(user().inviterRestaurant.value().code, small::Kozbasi);
    EXPECT_TRUE(user().inviterRestaurantLogo);
    // The customer's own verified number counts as taken, even when its owner asks.
    EXPECT_EQ(Run(&Gateway::CheckPhone, Number), Text("WRONG_PHONE"));
    EXPECT_EQ(Run(&Gateway::CheckPhone, "5000000000"), Ok);
    EXPECT_EQ(announced, 1);

    EXPECT_EQ(Run(&Gateway::SetLastSeenNotification), Ok);
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, true), Ok);
    // Still 1: once the announcements are marked as seen, a further sign-in does not report them
    // again.
    EXPECT_EQ(announced, 1);
}

TEST_F(Authentication, AStrangerWhoKeepsGuessingKeepsOutOnlyAPhoneWithoutASession) {
    RegisterAndRestart();
    // The address now waits 32 seconds after each wrong password.
    for (int guess = 0; guess < 10; ++guess) {
        // Goes straight to the backend and not through the app, so only the backend's count for
        // this address changes and the phone's stored login stays as it was.
        const auto reply = backend->Handle(
            {.method = "POST",
             .target = "/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=" +
                       backend->settings().apiKey.toUtf8(),
             .body = codec::WriteJson({{"email", Email}, {"password", "guess " + QString::number(guess)}})});
        EXPECT_EQ(reply.status, 400);
        phone.machine.clock.Advance(20); // past each wait, so that every guess counts
    }
    ASSERT_EQ(Run(&Gateway::Login, Email, Typed, true), Ok) << "the stored sign-in renews its session";
    EXPECT_TRUE(gateway().isFullComplete());
    EXPECT_TRUE(backend.Sent("accounts signInWithPassword").empty());

    // Spoils only the saved session and keeps the password, so the sign-in has to fall back on the
    // password, which is subject to the wait.
    SavedLogin lost = SavedLogin::Load(phone.device());
    lost.savedSession = "a token of no session";
    lost.Save(phone.device());
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, true), Oops()) << "the password waits like a stranger's";
    // One attempt and no more: a refused password is not sent again.
    EXPECT_EQ(backend.Sent("accounts signInWithPassword").size(), 1);
}

TEST_F(Authentication, AFailedTypedSignInGoesOnAnonymouslyWithTheSameUser) {
    RegisterAndRestart();
    // Adds an anonymous account next to the registered one, hence the two accounts counted at the
    // end.
    Visit();
    EXPECT_EQ(Run(&Gateway::Login, Email, "wrong", false), Text("WRONG_PASSWORD"));
    // A typed sign-in that fails takes at least a second, while the stored one that fails further
    // down must take less.
    EXPECT_GE(seconds, 1);
    ExpectAWorkingAnonymousAccount();
    EXPECT_EQ(Run(&Gateway::Login, "nobody@example.com", Typed, false), Text("WRONG_EMAIL_DOESNT_EXIST"));

    // The password is accepted here, and only the read that follows fails, once. The app must
    // leave the registered account again and go on with an anonymous one.
    backend.Inject("get users/.*/secret", Mishap::Fail(), 1);
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, false), Oops());
    ExpectAWorkingAnonymousAccount();
    EXPECT_EQ(backend->AccountIds().size(), 2);
}

TEST_F(Authentication, AStoredSignInWithoutItsDocumentSignsOutAndWipesTheSettings) {
    // The argument is evaluated first, so the document vanishes after the restart. The account
    // itself remains, and signing in to it would still succeed.
    backend->DeleteDocument(RegisterAndRestart());
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, true), Oops());
    EXPECT_LT(seconds, 1);
    EXPECT_FALSE(gateway().firebaseUser || state->user || client->accounts().current());
    EXPECT_FALSE(phone.device().settings.Has("Email"));
}

TEST_F(Authentication, ARegistrationWhoseDocumentCannotBeWrittenIsUndone) {
    Visit();
    // The account is created before its document is written. If it stayed after this failure, the
    // address would be taken by an account without a user.
    backend.Inject("commit users", Mishap::Fail(), 1);
    EXPECT_EQ(Run(&Gateway::Register, Email, Typed), Oops());
    EXPECT_FALSE(backend->AccountId(Email));
    ExpectAWorkingAnonymousAccount();
}

TEST_F(Authentication, ATypedSignInCompletesARegistrationThatWasCutOff) {
    Visit();
    // FailReply lets the backend do the work and loses only the answer. The app sees a failure,
    // yet the account exists, as the next lines rely on.
    backend.Inject("accounts signUp", Mishap::FailReply(), 1);
    EXPECT_EQ(Run(&Gateway::Register, Email, Typed), Oops());
    const QString path = "users/" + backend->AccountId(Email).value();

    EXPECT_EQ(Run(&Gateway::Login, Email, "wrong", false), Text("WRONG_PASSWORD"));
    // The sign-in finds no document and tries to write one. When that fails too, nothing half done
    // may remain, and the next attempt must be able to start again.
    backend.Inject("commit users", Mishap::Fail(), 1);
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, false), Oops());
    EXPECT_FALSE(backend->Document(path));

    ASSERT_EQ(Run(&Gateway::Login, Email, Typed, false), Ok);
    EXPECT_EQ(backend->Document(path).value()["addresses"][0]["details"], "Moda Cad. 1");
    EXPECT_EQ(user().activeAddress()->name, "Ev");
}

TEST_F(Authentication, AnAccountThatCouldNotBeReplacedIsReplacedByTheNextOperation) {
    Visit();
    // The deletion of the old account goes as usual, does not happen, or happens with its answer
    // lost. In the last two cases the app sees the same failure and cannot tell which it was.
    for (const Mishap& deletion : {Mishap(), Mishap::Fail(), Mishap::FailReply()}) {
        backend.Inject("accounts delete", deletion);
        // Matches both signUp and signInWithPassword and has no count, so no new account can be
        // had until Mend.
        backend.Inject("accounts sign", Mishap::Fail());
        EXPECT_EQ(Run(&Gateway::Register, Email, Typed), Oops());
        backend.Mend();
        EXPECT_EQ(Run(&Gateway::GetRestaurants, small::Caferaga), Ok);
        ExpectAWorkingAnonymousAccount();
        // Checked in every round: neither the old account nor a half-made one may be left over.
        EXPECT_EQ(backend->AccountIds(), QStringList{gateway().firebaseUser->code});
    }
}

TEST_F(Authentication, ALateSignInChangesNothingSoQuittingDeletesOnlyTheAnonymousAccount) {
    RegisterAndRestart();
    Visit();
    // Login gives up before this answer comes. The wait below lasts until it has arrived, and it
    // must then not swap the user.
    backend.Inject("accounts signInWithPassword", Mishap::DelayReply(15));
    EXPECT_EQ(Run(&Gateway::Login, Email, Typed, false), Oops());
    phone.Wait(10);
    ExpectAWorkingAnonymousAccount();

    phone.Close();
    // With value_or, a wrongly deleted account shows up as a readable mismatch instead of an
    // exception.
    EXPECT_EQ(backend->AccountIds(), QStringList{backend->AccountId(Email).value_or("deleted")});
}

} // namespace
