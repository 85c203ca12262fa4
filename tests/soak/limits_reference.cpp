/*
 * Keeps its own tally of the uses, codes and guesses that the backend limits, and finds replies
 * and stored documents that disagree with it. Before must run ahead of each followed call, so that
 * an invitation, number or account seen for the first time starts from the backend's document;
 * Hear then moves the tally by the reply, and asks the backend again only where the reply cannot
 * settle it. Hear returns a fault as text, while Check fails the phone itself. Daily counts pass
 * through _Today before they are weighed or compared, as nothing else ends a day.
 */
#include "soak/limits_reference.h"

#include "codec/hashes.h"
#include "local_backend/context.h"
#include "local_backend/paths.h"

#include <QRegularExpression>

using codec::Json;
using codec::MemberText;
using local_backend::MemberOr;

namespace soak {

namespace {

/// Whatever the accounts: the codes sent to one number, or to one account, in a day; the tries at one code; and the
/// guesses at the codes sent to one number that day.
constexpr int CodesADay = 5;
constexpr int TriesAtACode = 5;
// This comes to 10, so two codes with all 5 tries spent use up a number for the day, even if they
// were sent for two different accounts.
constexpr int GuessesAtANumber = 2 * TriesAtACode;

constexpr auto Redeem = "QR";
constexpr auto Start = "startVerification";
constexpr auto Finish = "finishVerification";

QString InvitationPath(const QString& code) {
    return "invitations/" + code;
}

QString VerificationPath(const QString& user) {
    return "verifications/" + user;
}

/// The ten digits that the backend keys a number by; a number that it refuses is followed harmlessly.
QString Digits(const Json& arguments) {
    const QString phone = MemberText(arguments, "phone");
    // Eleven characters with a leading zero lose the zero, and anything else passes unchanged.
    // Before and Hear both key `_numbers` by this result, so they must go on sharing it.
    return phone.size() == 11 && phone.startsWith('0') ? phone.mid(1) : phone;
}

/// An invitation's code that can stand in a path; empty for any other.
QString InvitationCode(const Json& arguments) {
    // A slash in the code would make InvitationPath name another document, so the whole text must
    // be word characters.
    static const QRegularExpression Plain(R"(\A\w+\z)");
    const QString code = MemberText(arguments, "invitationCode");
    return Plain.match(code).hasMatch() ? code : QString();
}

} // namespace

bool LimitsReference::Follows(const QString& function) {
    return function == Redeem || function == Start || function == Finish;
}

void LimitsReference::Before(const QString& function, const QString& user, const Json& arguments) {
    if (function == Redeem) {
        // A code that is unusable or has no document gets no entry, and Hear then passes over its
        // reply.
        const QString code = InvitationCode(arguments);
        const auto invitation = code.isEmpty() ? std::nullopt : _phone.backend->Document(InvitationPath(code));
        // try_emplace leaves an invitation already followed as it is; reading it again here would
        // copy the backend's count and hide a wrong one.
        if (invitation)
            _invitations.try_emplace(code, MemberOr(*invitation, "uses", 0), QStringList(),
                                     MemberOr(*invitation, "guestKeys", QStringList()).size());
        // Read at every redemption and before the call, because guests are told apart by number
        // and the user's number may have changed since the last one.
        _redeemers[user] =
            MemberText(_phone.backend->Document(local_backend::UserSecretPath(user)).value_or(Json::object()), "phone");
        return;
    }
    const QString number = Digits(arguments);
    // Numbers and accounts are likewise read at first sight only, and from then on follow the
    // replies.
    if (!_numbers.contains(number))
        _numbers[number] = _HeldAt(_NumberPath(number), "guesses");
    if (!_accounts.contains(user))
        _accounts[user] = _HeldAt(VerificationPath(user), "tries");
}

QString LimitsReference::Hear(const QString& function, const QString& user, const Json& arguments,
                              const QString& result) {
    ++_heard;
    // A call whose reply never came may have counted all the same: the backend says whether it did.
    if (result.isEmpty()) {
        // Before skips whatever is already known, so the entries must go first for it to read them
        // afresh. The invitation's heard guests then become part of its unheard count.
        _invitations.erase(InvitationCode(arguments));
        if (function != Redeem) {
            _numbers.erase(Digits(arguments));
            _accounts.erase(user);
        }
        Before(function, user, arguments);
        return {};
    }
    if (function != Redeem) {
        // Both lookups throw when there is no entry, so Before must have run for this same call,
        // with no Forget of the user in between.
        Counts& account = _accounts.at(user);
        Counts& number = _numbers.at(Digits(arguments));
        // The day may have run out since the last call, and old counts would make a rightful reply
        // look like a fault.
        account = _Today(account);
        number = _Today(number);
        return function == Start ? _HearStart(account, number, result) : _HearFinish(account, number, result);
    }
    const QString code = InvitationCode(arguments);
    const auto followed = _invitations.find(code);
    if (followed == _invitations.end())
        return {};
    Invitation& invitation = followed->second;
    // A number that scans it again takes no second use, whichever account it is verified for now.
    const QString number = _redeemers[user];
    const bool isGuest = invitation.numbers.contains(number);
    if (result == "SUCCESS" && !isGuest && invitation.unheard > 0) {
        // It may be one of those from before, whose numbers are hidden: the backend tells.
        const Json held = _phone.backend->Document(InvitationPath(code)).value_or(Json::object());
        // Unchanged uses mean that the redeemer was one of the hidden guests. With 3 uses and 2
        // unheard, a backend still at 3 leaves 1 unheard and 1 heard, still 2 guests; a backend at
        // 2 leaves 2 unheard and 1 heard, so 3 guests.
        invitation.unheard -= MemberOr(held, "uses", 0) == invitation.uses ? 1 : 0;
        invitation.uses = MemberOr(held, "uses", 0);
        invitation.numbers << number;
    } else if (result == "SUCCESS" && !isGuest) {
        // By now no guest is hidden, so a number not in the list is surely new and must cost a
        // use.
        if (invitation.uses <= 0)
            return QString("The backend let a newcomer redeem invitation %1, which had no use left.").arg(code);
        --invitation.uses;
        invitation.numbers << number;
    }
    // This refusal is owed only to a newcomer when no uses are left; a known guest needs none.
    if (result == "WRONG_QR_COUNTER" && (isGuest || invitation.uses > 0))
        return QString("The backend refused invitation %1 as used up, with %2 uses left%3.")
            .arg(code)
            .arg(invitation.uses)
            .arg(isGuest ? " and to a guest who had redeemed it" : "");
    return {};
}

void LimitsReference::Check() {
    for (const auto& [code, expected] : _invitations) {
        // An invitation whose document is gone reads as 0 uses and 0 guests, and so fails unless
        // that is what is expected.
        const Json held = _phone.backend->Document(InvitationPath(code)).value_or(Json::object());
        const int uses = MemberOr(held, "uses", 0);
        const qsizetype guests = MemberOr(held, "guestKeys", QStringList()).size();
        if (uses != expected.uses)
            _phone.Fail(QString("Invitation %1 has %2 uses left in the backend, and should have %3.")
                            .arg(code)
                            .arg(uses)
                            .arg(expected.uses));
        if (guests != expected.numbers.size() + expected.unheard)
            _phone.Fail(QString("Invitation %1 knows %2 guests, and should know %3.")
                            .arg(code)
                            .arg(guests)
                            .arg(expected.numbers.size() + expected.unheard));
    }
    for (const auto& [number, expected] : _numbers) {
        // Both sides are aged alike, so a stored count from a day ago compares as 0 even if the
        // backend has not rewritten its document.
        const Counts held = _Today(_HeldAt(_NumberPath(number), "guesses"));
        const Counts today = _Today(expected);
        if (held.sends != today.sends || held.guesses != today.guesses)
            _phone.Fail(QString("The backend counts %1 codes and %2 guesses at a number today, and should count %3 "
                                "and %4.")
                            .arg(held.sends)
                            .arg(held.guesses)
                            .arg(today.sends)
                            .arg(today.guesses));
    }
    for (const auto& [user, expected] : _accounts) {
        const Counts held = _Today(_HeldAt(VerificationPath(user), "tries"));
        const Counts today = _Today(expected);
        // The waiting code is compared for accounts only, since _HearStart and _HearFinish do not
        // keep that flag for numbers.
        if (held.hasCode != today.hasCode || held.sends != today.sends || held.guesses != today.guesses)
            _phone.Fail(QString("The backend counts %1 codes and %2 tries for an account today%3, and should count "
                                "%4 and %5%6.")
                            .arg(held.sends)
                            .arg(held.guesses)
                            .arg(held.hasCode ? ", one waiting" : "")
                            .arg(today.sends)
                            .arg(today.guesses)
                            .arg(today.hasCode ? ", one waiting" : ""));
    }
}

QString LimitsReference::Report() const {
    return QString("%1 invitations and %2 numbers followed through %3 calls")
        .arg(_invitations.size())
        .arg(_numbers.size())
        .arg(_heard);
}

QString LimitsReference::_HearStart(Counts& account, Counts& number, const QString& result) {
    // Either limit is enough: an account with 1 code sent is still refused when its number has had
    // 5 through other accounts.
    const bool isPastLimit = account.sends >= CodesADay || number.sends >= CodesADay;
    if (result == "WRONG_VERIFICATION_COUNTER_A" && !isPastLimit)
        return QString("The backend refused a code as past the limit, with %1 sent to the account and %2 to the number "
                       "today.")
            .arg(account.sends)
            .arg(number.sends);
    // Any other refusal sends no code, so the counts stay.
    if (result != "SUCCESS")
        return {};
    if (isPastLimit)
        return QString("The backend sent code %1 of the day to a number, and code %2 to an account.")
            .arg(number.sends + 1)
            .arg(account.sends + 1);
    const double now = _phone.machine.clock.epochMillis();
    // A new code has tries of its own; the number's guesses go on counting.
    account = {.sends = account.sends + 1, .sentAt = now, .hasCode = true};
    number.sends += 1;
    number.sentAt = now;
    return {};
}

QString LimitsReference::_HearFinish(Counts& account, Counts& number, const QString& result) {
    // A fresh code gives the account 5 new tries, but the number's 10 guesses can run out first.
    const bool isPastLimit = account.guesses >= TriesAtACode || number.guesses >= GuessesAtANumber;
    if (result == "WRONG_VERIFICATION_COUNTER_B" && !isPastLimit)
        return QString("The backend refused a guess as past the limit, after %1 tries at the code and %2 guesses at "
                       "the number today.")
            .arg(account.guesses)
            .arg(number.guesses);
    // Without a code waiting, a guess is refused before it counts.
    const bool isGuess = result == "SUCCESS" || (result == "WRONG_VERIFICATION_CODE" && account.hasCode);
    // Replies that weigh no code must leave both counts alone, or the next refusal would seem to
    // come too late.
    if (!isGuess)
        return {};
    if (isPastLimit)
        return QString("The backend weighed try %1 at a code, and guess %2 of the day at a number.")
            .arg(account.guesses + 1)
            .arg(number.guesses + 1);
    // The number's guess stands even after a success, since only the account is cleared below.
    ++account.guesses;
    ++number.guesses;
    // The number is the account's now, and its code is spent.
    if (result == "SUCCESS")
        account = {};
    return {};
}

LimitsReference::Counts LimitsReference::_Today(Counts counts) const {
    // The day is measured from the last code sent, not from midnight, so each new code starts it
    // again.
    if (_phone.machine.clock.epochMillis() - counts.sentAt < local_backend::Day)
        return counts;
    // A waiting code outlasts the day, though the sends and guesses begin again at 0.
    return {.hasCode = counts.hasCode};
}

// The caller names the field that holds the guesses, "guesses" for a number and "tries" for an
// account. A missing document gives all zeros.
LimitsReference::Counts LimitsReference::_HeldAt(const QString& path, const char* guesses) const {
    const auto held = _phone.backend->Document(path);
    if (!held)
        return {};
    // An account's document that exists but is empty means that no code waits, which matches the
    // cleared counts after a success.
    return {.sends = MemberOr(*held, "sends", 0),
            .guesses = MemberOr(*held, guesses, 0),
            .sentAt = MemberOr(*held, "sentAt", 0.0),
            .hasCode = !held->empty()};
}

QString LimitsReference::_NumberPath(const QString& number) const {
    // The key must be made with the backend's own salt, or the lookup would miss the number's
    // document and read zeros.
    return "numbers/" + codec::PhoneKey(number, _phone.backend.settings().phoneSalt);
}

} // namespace soak
