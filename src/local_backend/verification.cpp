#include "local_backend/verification.h"

#include "codec/hashes.h"
#include "local_backend/allowance.h"
#include "local_backend/paths.h"
#include "local_backend/secrets.h"

#include <QRegularExpression>

namespace local_backend {
namespace {

using codec::Json;
using codec::MemberText;

constexpr int CodeLength = 6;
constexpr double ResendPause = 30 * Second;
constexpr double CodeLifetime = 5 * Minute;
/// Counted until a day has passed without one, for each account and for each number.
constexpr int MaxSends = 5;
constexpr int MaxTries = 5;
/// At the codes sent to one number, from whatever accounts, counted like the codes.
constexpr int MaxGuessesAtANumber = 2 * MaxTries;
/// Numbers not seen that day, which the whole server may send codes to in an hour, for each costs a text.
constexpr int MostNewNumbers = 100;
constexpr double Hour = 60 * Minute;
constexpr auto NewNumbersPath = "private/newNumbers";

QString VerificationPath(const QString& userId) {
    return "verifications/" + userId;
}

QString PhonePath(const Context& context, const QString& phone) {
    return "phones/" + codec::PhoneKey(phone, context.settings.phoneSalt);
}

/// Accounts cost nothing, so what a number is sent and how often its codes are guessed is counted for the number.
QString NumberPath(const Context& context, const QString& phone) {
    return "numbers/" + codec::PhoneKey(phone, context.settings.phoneSalt);
}

/// The number's counts, which begin again once a day has passed since its last code.
Json NumberCounts(const Context& context, const QString& phone) {
    const Json counts = context.Read(NumberPath(context, phone));
    return context.now - MemberOr(counts, "sentAt", 0.0) < Day ? counts : Json::object();
}

QString PhoneOf(const Context& context, const QString& userId) {
    return MemberText(context.Read(UserSecretPath(userId)), "phone");
}

/// Stands for a code sent to a number, so that the code itself is not stored and serves no other number.
QByteArray Proof(const Context& context, const QString& phone, const QString& code) {
    return Signature(("sms " + phone + ' ' + code).toUtf8(), KeyFor("verification proof", context.signingKey));
}

/// The number among the arguments, as its ten digits. It must be nobody else's.
QString FreePhone(const Call& call) {
    static const QRegularExpression Mobile(R"(\A0?(5[0-9]{9})\z)");
    const QString phone = Mobile.match(call.Text("phone")).captured(1);
    RefuseUnless(!phone.isEmpty(), "WRONG_PHONE");
    RefuseUnless(!call.store.Read(PhonePath(call, phone)) || phone == PhoneOf(call, call.caller.id), "WRONG_PHONE");
    return phone;
}

} // namespace

void StartVerification(Call& call) {
    const QString phone = FreePhone(call);
    const QString path = VerificationPath(call.caller.id);
    const Json last = call.Read(path);
    const double age = call.now - MemberOr(last, "sentAt", 0.0);
    const int sends = age < Day ? MemberOr(last, "sends", 0) : 0;
    Json number = NumberCounts(call, phone);
    const int numberSends = MemberOr(number, "sends", 0);
    RefuseUnless(sends < MaxSends && numberSends < MaxSends, "WRONG_VERIFICATION_COUNTER_A");
    RefuseUnless(sends == 0 || age >= ResendPause, "WRONG_VERIFICATION_DATETIME_A");
    if (number.empty()) {
        RefuseUnless(TakeAllowance(call, NewNumbersPath, MostNewNumbers, Hour), "WRONG_VERIFICATION_COUNTER_A");
        // The counts of a number matter for a day after its last code; as few are new in an hour, this is quick.
        call.store.DeleteUnchangedSince("numbers", call.now - Day);
    }

    const QString code = RandomText(CodeLength, Digits);
    call.Write(path, {{"proof", QString(Proof(call, phone, code))}, {"sentAt", call.now}, {"sends", sends + 1}});
    number.update({{"sentAt", call.now}, {"sends", numberSends + 1}});
    call.Write(NumberPath(call, phone), number);
    call.options.sendSms(phone, code);
}

void FinishVerification(Call& call) {
    const QString phone = FreePhone(call);
    const QString path = VerificationPath(call.caller.id);
    const Json sent = call.Read(path);
    RefuseUnless(!sent.empty(), "WRONG_VERIFICATION_CODE");
    RefuseUnless(call.now - MemberOr(sent, "sentAt", 0.0) <= CodeLifetime, "WRONG_VERIFICATION_DATETIME_B");
    RefuseUnless(MemberOr(sent, "tries", 0) < MaxTries, "WRONG_VERIFICATION_COUNTER_B");
    Json number = NumberCounts(call, phone);
    const int guesses = MemberOr(number, "guesses", 0);
    RefuseUnless(guesses < MaxGuessesAtANumber, "WRONG_VERIFICATION_COUNTER_B");
    call.Add(path, "tries", 1);
    number["guesses"] = guesses + 1;
    call.Write(NumberPath(call, phone), number);
    RefuseUnless(IsSameSecret(Proof(call, phone, call.Text("code")), MemberText(sent, "proof").toUtf8()),
                 "WRONG_VERIFICATION_CODE");

    ForgetPhone(call, call.caller.id);
    // Left empty, for anyone signed in may read it.
    call.Write(PhonePath(call, phone), Json::object());
    call.Merge(UserSecretPath(call.caller.id), {{"phone", phone}});
    call.reply["phone"] = phone;
}

void RefuseUnlessVerified(const Call& call) {
    RefuseUnless(!PhoneOf(call, call.caller.id).isEmpty(), "NOT_VERIFIED");
}

void ForgetPhone(const Context& context, const QString& userId) {
    context.store.Delete(PhonePath(context, PhoneOf(context, userId)));
    context.store.Delete(VerificationPath(userId));
}

} // namespace local_backend
