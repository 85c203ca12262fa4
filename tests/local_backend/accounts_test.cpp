/*
 * Plays sign-up, sign-in, tokens, phone verification, invitations and account deletion against the
 * fixture's backend and checks the exact status or message that comes back. The tests sign users
 * up through the fixture, send requests as them, then compare replies or stored documents. Waits
 * and expiries are reached by advancing the fixture's clock, not by sleeping. The code of the
 * latest text message is in lastSms, and the next message overwrites it. Tests that need files or
 * a restart call Start with a folder of their own, which replaces the running backend.
 */
#include "backend_fixture.h"
#include "codec/hashes.h"
#include "codec/invitation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

using AccountsTest = BackendFixture;

TEST_F(AccountsTest, SignInAndSignUpSayWhatIsWrong) {
    // Signed up with a capital letter while the cases below spell it otherwise: sign-in as ayse@
    // finds this account and sign-up as AYSE@ collides with it, so letter case does not tell two
    // addresses apart.
    const User user = SignUp("Ayse@ornek.com");
    // The NUL in the last address is joined on as a QChar, because a plain literal converted to
    // QString would end at it and the case would test "ali" alone.
    const struct {
        QString action, email, password, message;
    } cases[] = {{"signInWithPassword", "ali@ornek.com", "secret password", "EMAIL_NOT_FOUND"},
                 {"signInWithPassword", "ayse@ornek.com", "secret passworD", "INVALID_PASSWORD"},
                 {"signInWithPassword", "", "", "INVALID_EMAIL"},
                 {"signUp", "AYSE@ornek.com", "another password", "EMAIL_EXISTS"},
                 {"signUp", "ali@ornek.com", "short", "WEAK_PASSWORD"},
                 {"signUp", "ali" + QString(QChar(0)) + "@ornek.com", "secret password", "INVALID_EMAIL"}};
    for (const auto& [action, email, password, message] : cases) {
        const Reply reply = Accounts(action, {{"email", email}, {"password", password}});
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(BodyOf(reply)["error"]["message"], Json(message));
    }
    EXPECT_EQ(Post("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=wrong", Json::object()).status, 400);
    // None of the refused sign-ups, nor the one with a wrong key, has left an account behind.
    EXPECT_EQ(backend->AccountIds(), QStringList{user.id});

    Json session =
        BodyOf(Accounts("signInWithPassword", {{"email", "ayse@ornek.com"}, {"password", "secret password"}}));
    EXPECT_EQ(BodyOf(Accounts("lookup", {{"idToken", session["idToken"]}}))["users"][0]["localId"], Json(user.id));
}

TEST_F(AccountsTest, WrongPasswordsMakeTheAddressWaitLongerEachTime) {
    SignUp("ayse@ornek.com");
    // Error messages may carry an explanation after the code word, so the part before the first
    // space is what gets compared.
    const auto signIn = [&](const char* password) {
        const Reply reply = Accounts("signInWithPassword", {{"email", "ayse@ornek.com"}, {"password", password}});
        return reply.status == 200 ? QString("SUCCESS")
                                   : BodyOf(reply)["error"]["message"].get<QString>().section(' ', 0, 0);
    };
    // Five wrong guesses at the same instant are all still judged. After them even the right
    // password is turned away unjudged, so the reply does not reveal that it was right.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(signIn("wrong"), "INVALID_PASSWORD");
    EXPECT_EQ(signIn("secret password"), "TOO_MANY_ATTEMPTS_TRY_LATER");
    // One second is enough after the fifth wrong guess. The refused try in between has not
    // lengthened the wait.
    clock.Advance(1);
    EXPECT_EQ(signIn("wrong"), "INVALID_PASSWORD");
    // The wrong guess at second 1 doubles the wait to two seconds: a try at 2.5 is refused and one
    // at 3.0 is judged. The refusal at 2.5 again adds nothing to the wait.
    clock.Advance(1.5);
    EXPECT_EQ(signIn("wrong"), "TOO_MANY_ATTEMPTS_TRY_LATER") << "two seconds after the seventh";
    clock.Advance(0.5);
    EXPECT_EQ(signIn("secret password"), "SUCCESS");
    // Had the success not cleared the count, the first of these guesses would already start a new
    // wait and a later one would be refused.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(signIn("wrong"), "INVALID_PASSWORD") << "the right password forgave them";
}

TEST_F(AccountsTest, ATokenLastsAnHourCannotBeForgedAndEndsWithItsAccount) {
    User user = SignUp();
    // Joins the header and claims of a second account's token to the signature of the first one's.
    // Both halves are genuine, so a check of the form alone would accept it; the signature has to
    // be checked against the claims.
    const QString forged = SignUp().token.section('.', 0, 1) + '.' + user.token.section('.', 2);
    EXPECT_EQ(Get({.token = forged}, PartnerPath).status, 401);
    // The two kinds of token do not stand in for each other: a refresh token opens no document,
    // and an ID token renews nothing.
    EXPECT_EQ(Get({.token = user.refreshToken}, PartnerPath).status, 401);
    EXPECT_EQ(Renew(user.token).status, 400);

    // The hour's end is exclusive: at 3599 seconds the token is good, at 3600 it is not. The
    // refresh token outlives it and yields a new one.
    clock.Advance(3599);
    EXPECT_EQ(Get(user, PartnerPath).status, 200);
    clock.Advance(1);
    EXPECT_EQ(Get(user, PartnerPath).status, 401);
    user.token = BodyOf(Renew(user.refreshToken))["id_token"].get<QString>();
    EXPECT_EQ(Get(user, PartnerPath).status, 200);

    EXPECT_EQ(Accounts("delete", {{"idToken", user.token}}).status, 200);
    // The token is still within its hour and properly signed, so the answer is 403 for a missing
    // account and not the 401 of a bad token. The next lines keep the same distinction in the
    // messages.
    EXPECT_EQ(Get(user, PartnerPath).status, 403);
    EXPECT_EQ(BodyOf(Accounts("delete", {{"idToken", user.token}}))["error"]["message"], Json("USER_NOT_FOUND"));
    EXPECT_EQ(BodyOf(Accounts("delete", {{"idToken", forged}}))["error"]["message"], Json("INVALID_ID_TOKEN"));
    EXPECT_EQ(BodyOf(Renew(user.refreshToken))["error"]["message"], Json("INVALID_REFRESH_TOKEN"));
}

TEST_F(AccountsTest, TheDataFolderIsPrivateAndHoldsNoPassword) {
    const QTemporaryDir folder;
    Start(folder.path());
    SignUp("ayse@ornek.com");
    // A failed sign-in makes the backend record the guess, so that the search for the hashed
    // address below has a record to look at.
    EXPECT_EQ(BodyOf(Accounts("signInWithPassword",
                              {{"email", "ayse@ornek.com"}, {"password", "a guess"}}))["error"]["message"],
              "INVALID_PASSWORD");
    QByteArray stored;
    // The backend is still running here, so the files are read as they lie on disk during use.
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList(QDir::Files)) {
        EXPECT_FALSE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther)) << qPrintable(info.fileName());
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    // Shows that the bytes read really hold the account; without this the two absence checks would
    // also pass on empty data.
    EXPECT_TRUE(stored.contains("ayse@ornek.com"));
    EXPECT_FALSE(stored.contains("secret password"));
    EXPECT_FALSE(stored.contains(QCryptographicHash::hash("ayse@ornek.com", QCryptographicHash::Sha256).toHex()))
        << "the wrong passwords are kept under a name that a list of addresses finds";
}

TEST_F(AccountsTest, VerificationLimitsResendsAgeAndTries) {
    const QString phone = "5321234567";
    const User user = SignUp("ayse@ornek.com");
    const auto send = [&] { return Result(user, "startVerification", {{"phone", phone}}); };
    // No code has been sent yet, so there is nothing that an answer could match.
    EXPECT_EQ(Verify(user, phone, ""), "WRONG_VERIFICATION_CODE");

    EXPECT_EQ(send(), "SUCCESS");
    EXPECT_EQ(send(), "WRONG_VERIFICATION_DATETIME_A");
    // The code sent at second 0 is refused at 301 although it is the right one. Enough time has
    // also passed for the next send.
    clock.Advance(301);
    EXPECT_EQ(Verify(user, phone, lastSms), "WRONG_VERIFICATION_DATETIME_B");

    // With the first send these make five. The thirty seconds after each satisfy the wait between
    // sends, so the sixth is refused for the count and not for haste.
    for (int resend = 0; resend < 4; ++resend) {
        EXPECT_EQ(send(), "SUCCESS");
        clock.Advance(30);
    }
    EXPECT_EQ(send(), "WRONG_VERIFICATION_COUNTER_A");
    // The right code for another number is as wrong as a bad code. With the four guesses below,
    // five wrong answers come before the right one, which is then refused for the number of tries,
    // being only thirty seconds old.
    EXPECT_EQ(Verify(user, "5329999999", lastSms), "WRONG_VERIFICATION_CODE");
    for (int guess = 0; guess < 4; ++guess)
        EXPECT_EQ(Verify(user, phone, "wrong"), "WRONG_VERIFICATION_CODE");
    EXPECT_EQ(Verify(user, phone, lastSms), "WRONG_VERIFICATION_COUNTER_B");
    // A missing document reads as null: no failed attempt has written the phone to the user.
    EXPECT_EQ(Stored("users/" + user.id + "/secret/data"), nullptr);

    // A day later the counts start afresh. The ID token ran out after an hour, so a renewed one is
    // needed to get as far as the verification rules.
    clock.Advance(24 * 3600);
    const User later{user.id, BodyOf(Renew(user.refreshToken))["id_token"]};
    EXPECT_EQ(Result(later, "startVerification", {{"phone", phone}}), "SUCCESS");
    // Sent through Call and without the phone's key, to compare the whole reply and show that the
    // phone and code suffice.
    EXPECT_EQ(Call(later, "finishVerification", {{"phone", phone}, {"code", lastSms}}),
              Json({{"result", "SUCCESS"}, {"phone", phone}}));
}

TEST_F(AccountsTest, NumbersNotSeenBeforeAreBoundedAnHourAndTheirCountsExpire) {
    // Pads to seven digits, so index 64 gives 5350000064 and no two indexes share a number.
    const auto number = [](int index) { return "535" + QString::number(index).rightJustified(7, '0'); };
    std::vector<User> users;
    for (int index = 0; index < 21; ++index)
        users.push_back(SignUp("soran" + QString::number(index) + "@ornek.com"));
    QStringList sends;
    // Twenty users send five times each, the most one user may, to a hundred different numbers:
    // round 3, index 4 takes number 64. The pause after each round satisfies the wait between one
    // user's sends.
    for (int round = 0; round < 5; ++round) {
        for (int index = 0; index < 20; ++index)
            sends << Result(users[size_t(index)], "startVerification", {{"phone", number(round * 20 + index)}});
        clock.Advance(30);
    }
    EXPECT_EQ(sends, QStringList(100, "SUCCESS"));
    // This user has sent nothing so far, so the refusal comes from the limit of new numbers shared
    // by all users and not from a count of their own.
    const User& last = users.back();
    EXPECT_EQ(Result(last, "startVerification", {{"phone", number(100)}}), "WRONG_VERIFICATION_COUNTER_A");
    clock.Advance(30);
    EXPECT_EQ(Result(last, "startVerification", {{"phone", number(0)}}), "SUCCESS") << "one seen today";

    clock.Advance(3600);
    const User renewed{last.id, BodyOf(Renew(last.refreshToken))["id_token"]};
    EXPECT_EQ(Result(renewed, "startVerification", {{"phone", number(100)}}), "SUCCESS") << "an hour later";
    // Numbers 0 to 100, one document each; the second send to number 0 added none.
    EXPECT_EQ(backend->DocumentPaths("numbers").size(), 101);
    clock.Advance(24 * 3600 + 1);
    const User nextDay{last.id, BodyOf(Renew(last.refreshToken))["id_token"]};
    EXPECT_EQ(Result(nextDay, "startVerification", {{"phone", number(101)}}), "SUCCESS");
    EXPECT_EQ(backend->DocumentPaths("numbers").size(), 1) << "those of a day before have gone";
}

TEST_F(AccountsTest, APhoneNumberGoesToTheFirstRegisteredUserWhoProvesIt) {
    const Json phone = {{"phone", "5321234567"}};
    EXPECT_EQ(Result({}, "startVerification", phone), "401");
    EXPECT_EQ(Result(SignUp(), "startVerification", phone), "NOT_REGISTERED");

    const User slow = SignUp("ali@ornek.com");
    // Refused without starting the wait between sends, for the next line succeeds at the same
    // instant.
    EXPECT_EQ(Result(slow, "startVerification", {{"phone", "2121234567"}}), "WRONG_PHONE");
    EXPECT_EQ(Result(slow, "startVerification", phone), "SUCCESS");
    // Kept aside because Customer verifies another account and overwrites lastSms.
    const QString code = lastSms;
    Customer("ayse@ornek.com", "5321234567");
    // The code is right and in date, but the number was proved by the other account in the
    // meantime.
    EXPECT_EQ(Verify(slow, "5321234567", code), "WRONG_PHONE");
    // The record sits under a salted key and is empty, so it tells that a number is taken but not
    // by whom.
    EXPECT_EQ(Stored("phones/" + codec::PhoneKey("5321234567", backend->settings().phoneSalt)), Json::object());
}

TEST_F(AccountsTest, AnInvitationMustBeOursInDateAndNotUsedUp) {
    const User user = Verified("ayse@ornek.com", "5321234567");
    const QString once = backend->IssueInvitation({.uses = 1});
    EXPECT_TRUE(codec::Invitation::FromText(once, backend->settings().phoneSalt));
    // These are the first characters of the batch, partner and invitation parts as Redeem cuts
    // them. The text is copied because replace changes it in place, and the single use must still
    // be there for the real redemption.
    for (const int position : {0, 3, 31})
        EXPECT_EQ(Redeem(user, QString(once).replace(position, 1, '_')), "WRONG_QR_CODE");
    EXPECT_EQ(Redeem(user, backend->IssueInvitation({.days = 0})), "WRONG_QR_DATETIME");
    EXPECT_EQ(Redeem(user, once), "SUCCESS");
    EXPECT_EQ(
        Stored("users/" + user.id + "/secret/data"),
        Json({{"phone", "5321234567"}, {"inviterRestaurantCode", Partner}, {"inviterRestaurantCityCode", "izmir"}}));
    EXPECT_EQ(Redeem(Verified("ali@ornek.com", "5320000001"), once), "WRONG_QR_COUNTER");
    EXPECT_THROW(backend->IssueInvitation({.restaurantCode = "nobody"}), std::runtime_error);
}

TEST_F(AccountsTest, AnInvitationFromBeforeKnowsItsGuestsByTheirNumbers) {
    const QTemporaryDir folder;
    Start(folder.path());
    const User guest = Verified("ayse@ornek.com", "5320000001");
    const User leaving = Verified("ali@ornek.com", "5320000002");
    const QString text = backend->IssueInvitation({.uses = 3});
    const QString path =
        "invitations/" + codec::Invitation::FromText(text, backend->settings().phoneSalt)->invitationCode;
    // As it was kept when guests were counted by account: one whose account has gone since, and one who stays.
    Json invitation = Stored(path);
    // Three uses less the two guests leave one.
    invitation.update({{"uses", 1}, {"guests", {guest.id, "goneAccount00000000000000000"}}});
    backend->PutDocument(path, invitation);
    // Closes the old backend before the folder is opened again.
    backend.reset();
    Start(folder.path());

    const Json upgraded = Stored(path);
    EXPECT_FALSE(upgraded.contains("guests"));
    // The account that has gone has no number left to turn into a key, so one guest of the two
    // remains.
    EXPECT_EQ(upgraded["guestKeys"].size(), 1);
    EXPECT_EQ(Redeem(guest, text), "SUCCESS");
    EXPECT_EQ(Stored(path)["uses"], 1) << "the guest's number has had its use";
    // Takes the last use. The same number is later welcome at zero uses even under a new account,
    // while a new number is refused.
    EXPECT_EQ(Redeem(leaving, text), "SUCCESS");
    EXPECT_EQ(Result(leaving, "delete", Json::object()), "SUCCESS");
    EXPECT_EQ(Redeem(Verified("yeni@ornek.com", "5320000002"), text), "SUCCESS") << "the same number again";
    EXPECT_EQ(Redeem(Verified("baska@ornek.com", "5320000003"), text), "WRONG_QR_COUNTER");
    EXPECT_EQ(Stored(path).dump().find(leaving.id.toStdString()), std::string::npos);
}

/// Takes the database back to an earlier form of its index of traces.
void Undo(const QString& folder, const char* change) {
    sqlite3* database = nullptr;
    // ASSERT ends this function alone, not the calling test. The backend must have been closed
    // before the file is changed.
    ASSERT_EQ(sqlite3_open(QDir(folder).filePath("backend.sqlite").toUtf8(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, change, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(AccountsTest, DeletionRemovesAllOfOneUserAndNothingOfAnother) {
    // As written, from before the index, and from before it told what counts.
    for (const char* earlier :
         {"", "DROP TABLE traces", "DROP INDEX traces_counted; ALTER TABLE traces DROP COLUMN counted"}) {
        const bool isStoredFromBefore = *earlier != '\0';
        SCOPED_TRACE(isStoredFromBefore ? earlier : "indexed as written");
        const QTemporaryDir folder;
        Start(folder.path());
        const QString scores = "partners/" + Partner + "/secret/scores";
        const auto leaveTraces = [&](const User& user, const QString& code) {
            // Delivered, and another of two pides more, for a comment asks for three and a rating for a delivery.
            EXPECT_EQ(Place(user, OrderOf(code + "0")), "SUCCESS");
            backend->MoveOrder(code + "0", local_backend::OrderStatus::COMPLETE);
            EXPECT_EQ(Place(user, OrderOf(code)), "SUCCESS");
            const Json words = {{"code", code},       {"cityCode", "izmir"},    {"restaurantCode", Partner},
                                {"foodCode", "pide"}, {"title", "Güzel"},       {"description", "Sıcak geldi"},
                                {"orderCode", code},  {"partnerCode", Partner}, {"complaint", "Geç geldi"},
                                {"userInfo", ""}};
            EXPECT_EQ(Result(user, "comment", words), "SUCCESS");
            EXPECT_EQ(Result(user, "complain", words), "SUCCESS");
            // All users' scores share one document, so the mask names just this user's field; the
            // backticks quote the ID as a single field name.
            const Json score = {{user.id, {{"tasteScore", 8.0}, {"portionScore", 6.0}}}};
            EXPECT_EQ(Commit(user, {Update(scores, score, QStringList{'`' + user.id + '`'})}).status, 200);
        };
        // Invitations are not among these roots, so the one issued to the second customer does not
        // count as a difference.
        const auto everything = [&] {
            Json documents;
            for (const char* root : {"users", "partners", "restaurants", "phones", "verifications"}) {
                for (const QString& path : backend->DocumentPaths(root))
                    documents[path.toStdString()] = Stored(path);
            }
            return documents;
        };
        backend->HoldKitchen();
        const User staying = Customer("ali@ornek.com", "5320000001");
        leaveTraces(staying, "AAAAAAAAA");
        // Taken before the second customer exists. Equality after the deletion therefore proves
        // both that nothing of theirs is left and that the first customer's traces are untouched.
        const Json before = everything();
        EXPECT_EQ(Stored(PartnerPath + "/comments/pide_2026")[staying.id.toStdString()]["title"], "Güzel");

        const User leaving = Customer("ayse@ornek.com", "5320000002");
        leaveTraces(leaving, "BBBBBBBBB");
        if (isStoredFromBefore) {
            backend.reset();
            Undo(folder.path(), earlier);
            Start(folder.path());
            // The restart made a new backend, so the hold has to be set again.
            backend->HoldKitchen();
        }
        // The deletion is handed the other customer's phone key. If it were followed, that
        // customer's phone record would go and the comparison below would fail.
        const QString othersPhoneKey = codec::PhoneKey("5320000001", backend->settings().phoneSalt);
        EXPECT_EQ(Result(leaving, "delete", {{"sha256", othersPhoneKey}}), "SUCCESS");
        EXPECT_EQ(everything(), before);
        EXPECT_FALSE(backend->AccountId("ayse@ornek.com"));

        // Time runs on with the kitchen released, to show that nothing writes the deleted user's
        // orders back.
        backend->HoldKitchen(false);
        clock.Advance(100);
        EXPECT_EQ(backend->DocumentPaths("users/" + leaving.id), QStringList());
    }
}

} // namespace
