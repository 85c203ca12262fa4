/*
 * Runs the gateway's account operations against the authentication emulator and checks both sides:
 * what the app reports and holds, and what the emulator knows when it is asked directly. Visit and
 * Register bring the app to a starting state, Launch begins a new run, and Exchanges shows which
 * requests the app itself made.
 */
#include "codec/hashes.h"
#include "emulator_fixture.h"
#include "support/printers.h"

using Emulators = EmulatorTest;
using Gateway = FirebaseController;

TEST_F(Emulators, AnAnonymousAccountIsDeletedWhenTheAppQuits) {
    ASSERT_EQ(Run(&Gateway::Anonymous), Ok);
    // Noted before the app closes, because accountId reads it from the running gateway. HasAccount
    // needs no app, so it still works afterwards.
    const QString anonymous = accountId();
    EXPECT_TRUE(HasAccount(anonymous));

    phone.Close();
    EXPECT_TRUE(Eventually([&] { return !HasAccount(anonymous); }));
}

TEST_F(Emulators, ARegistrationReplacesTheAnonymousAccountAndTheNextRunSignsIn) {
    const QString email = NewEmail();
    Visit();
    const QString anonymous = accountId();
    ASSERT_EQ(Run(&Gateway::Register, email, Typed), Ok);
    const QString registered = accountId();
    EXPECT_FALSE(HasAccount(anonymous));
    EXPECT_EQ(AccountIdOf(email), registered);
    // These direct questions bypass the app's transport and so do not count in Exchanges below.
    EXPECT_TRUE(TakesPassword(email, codec::Password(email, Typed, settings.emailSalt)));
    EXPECT_FALSE(TakesPassword(email, Typed)) << "only the derived password reaches the service";

    Launch();
    ASSERT_EQ(Run(&Gateway::Login, email, Typed, true), Ok);
    EXPECT_EQ(accountId(), registered);
    EXPECT_TRUE(Exchanges(":signInWithPassword").empty()) << "the next run renews the session that it kept";
    EXPECT_EQ(Exchanges("/token?").size(), 1u);
    EXPECT_FALSE(gateway().firebaseUser->isAnonymous);
    EXPECT_EQ(state->user->addresses.size(), 1) << "read back from the user's document";
}

TEST_F(Emulators, ASignInTellsAnUnknownAddressFromAWrongPassword) {
    const QString email = NewEmail();
    Register(email);
    EXPECT_EQ(Run(&Gateway::CheckEmail, email), Text("WRONG_EMAIL_EXISTS"));
    EXPECT_EQ(Run(&Gateway::CheckEmail, NewEmail()), Ok);

    const struct {
        QString email, password;
        const char* failure;
    } cases[] = {{NewEmail(), Typed, "WRONG_EMAIL_DOESNT_EXIST"}, {email, "yanlis123", "WRONG_PASSWORD"}};
    for (const auto& [address, password, failure] : cases) {
        // A new run for each case, so that no user or session state held in memory carries over.
        Launch();
        EXPECT_EQ(Run(&Gateway::Login, address, password, false), Text(failure)) << failure;
        EXPECT_FALSE(gateway().firebaseUser);
    }
}

TEST_F(Emulators, AnExpiredTokenIsRenewedBeforeTheNextCall) {
    Register(NewEmail());
    ASSERT_EQ(Run(&Gateway::StartVerification, Number), Ok);
    const QByteArray before = Exchanges("/startVerification").back().request.headers["Authorization"];

    // An ID token lives for one hour, so this outdates the one in use without any real waiting.
    Skip(3600);
    ASSERT_EQ(Run(&Gateway::StartVerification, Number), Ok);
    const QByteArray after = Exchanges("/startVerification").back().request.headers["Authorization"];
    // Exactly one renewal. The assertion also guards the calls of front below, which need an
    // entry.
    ASSERT_EQ(Exchanges("/token?").size(), 1u);
    EXPECT_TRUE(Exchanges("/token?").front().response.ok());
    EXPECT_NE(after, before);
    // The second call must carry the very token that the renewal returned, not merely a different
    // one.
    EXPECT_TRUE(after.contains(
        codec::MemberText(codec::ParseJson(Exchanges("/token?").front().response.body).value(), "id_token").toUtf8()));
}

TEST_F(Emulators, ARegistrationWhoseDocumentCannotBeWrittenDeletesItsAccount) {
    const QString email = NewEmail();
    Visit();
    // Set after Visit, whose own steps must succeed, so that the refusal meets the registration.
    documents.refusesWrites = true;
    EXPECT_EQ(Run(&Gateway::Register, email, Typed), Text("OOPS_ERROR"));
    // The account is asked for repeatedly, as its deletion may still be under way when the
    // operation reports its failure.
    EXPECT_TRUE(Eventually([&] { return !AccountIdOf(email); }));
    ASSERT_TRUE(gateway().firebaseUser);
    EXPECT_TRUE(gateway().firebaseUser->isAnonymous) << "the app goes on anonymously";
    EXPECT_TRUE(HasAccount(accountId()));
}
