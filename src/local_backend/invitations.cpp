/*
 * Issues invitations as QR texts and lets a verified caller redeem them. An invitation is one
 * document under "invitations/" with its codes, its end, the uses left and the keys of the guests
 * who took one. Redeeming copies the inviter's codes into the caller's secret document, and the
 * check for an invited caller reads that copy, so an invitation that has ended or run out still
 * holds for those it let in.
 */
#include "local_backend/invitations.h"

#include "codec/invitation.h"
#include "local_backend/menu.h"
#include "local_backend/paths.h"
#include "local_backend/secrets.h"
#include "local_backend/verification.h"

namespace local_backend {
namespace {

using codec::Invitation;
using codec::Json;
using codec::MemberText;

constexpr auto BatchCode = "B01";
constexpr int PartnerCodeLength = Invitation::PartnerCodeLength;

QString InvitationPath(const QString& code) {
    return "invitations/" + code;
}

/// A guest as the invitation remembers them: by a keyed hash of their verified number, and of this invitation, so
/// that a number takes one use however many accounts it passes through, and nothing names an account or a number.
QString GuestKey(const Context& context, const QString& invitationCode, const QString& phone) {
    // Stored keys are compared with fresh ones, so a change to this text, the label or the signing
    // key would make known guests take a second use.
    return Signature((invitationCode + ' ' + phone).toUtf8(), KeyFor("invitation guest", context.signingKey));
}

QString PhoneOf(const Context& context, const QString& userId) {
    return MemberText(context.Read(UserSecretPath(userId)), "phone");
}

/// The path of the restaurant that invites.
QString Inviter(const Context& context, const QString& wantedCode) {
    QStringList candidates = RestaurantPaths(context, wantedCode.isEmpty() ? "*" : wantedCode);
    if (candidates.isEmpty())
        throw Error(("There is no restaurant " + wantedCode).trimmed());
    // The last section of the path is the restaurant's code. A wanted code of another length is
    // found above and refused here.
    candidates.removeIf([](const QString& path) { return path.section('/', -1).size() != PartnerCodeLength; });
    if (candidates.isEmpty())
        throw Error(QString("An inviting restaurant needs a code of %1 characters").arg(PartnerCodeLength));
    return candidates.first();
}

} // namespace

QString NewInvitation(const Context& context, const InvitationTerms& terms) {
    const QString inviter = Inviter(context, terms.restaurantCode);
    const Invitation invitation{BatchCode, inviter.section('/', -1), RandomText(Invitation::InvitationCodeLength)};
    // Stored before the text is handed out, so that a text in circulation has its document to be
    // redeemed against.
    context.Write(InvitationPath(invitation.invitationCode), {{"batchCode", invitation.batchCode},
                                                              {"partnerCode", invitation.partnerCode},
                                                              {"cityCode", inviter.section('/', 1, 1)},
                                                              {"endsAt", context.now + terms.days * Day},
                                                              {"uses", terms.uses}});
    return invitation.ToText(context.settings.phoneSalt);
}

void RedeemInvitation(Call& call) {
    // The app scans only after the phone step, so that throwaway accounts cannot use an invitation up.
    RefuseUnlessVerified(call);
    const QString path = InvitationPath(call.Text("invitationCode"));
    const Json invitation = call.Read(path);
    const QString partnerCode = call.Text("partnerCode");
    // An unknown invitation and one whose codes differ get the same answer.
    RefuseUnless(!invitation.empty() && MemberText(invitation, "partnerCode") == partnerCode &&
                     MemberText(invitation, "batchCode") == call.Text("batchCode"),
                 "WRONG_QR_CODE");
    // The end itself is already too late, and an invitation without one reads as 0 and has ended.
    RefuseUnless(call.now < MemberOr(invitation, "endsAt", 0.0), "WRONG_QR_DATETIME");
    // A number that scans it again takes no second use.
    QStringList guests = MemberOr(invitation, "guestKeys", QStringList());
    const QString guest = GuestKey(call, call.Text("invitationCode"), PhoneOf(call, call.caller.id));
    if (!guests.contains(guest)) {
        // Checked for new guests alone: with one use left, a new number brings it to 0, the next
        // new number is refused, and the first may still scan again.
        RefuseUnless(MemberOr(invitation, "uses", 0) > 0, "WRONG_QR_COUNTER");
        guests << guest;
        // The count and the key go in one merge, so that a use is not taken without its guest.
        call.Merge(path, {{"uses", MemberOr(invitation, "uses", 0) - 1}, {"guestKeys", codec::ToJson(guests)}});
    }

    const Json inviter = {{"inviterRestaurantCode", partnerCode},
                          {"inviterRestaurantCityCode", MemberText(invitation, "cityCode")}};
    call.Merge(UserSecretPath(call.caller.id), inviter);
    call.reply.update(inviter);
}

void ForgetGuestAccounts(const Context& context) {
    for (const QString& path : context.store.PathsBelow("invitations")) {
        Json invitation = context.Read(path);
        // Converted invitations have lost this member, so a second run passes them by.
        if (!invitation.contains("guests"))
            continue;
        QStringList keys = MemberOr(invitation, "guestKeys", QStringList());
        for (const QString& userId : MemberOr(invitation, "guests", QStringList())) {
            const QString phone = PhoneOf(context, userId);
            // The section after "invitations/" is the code that redeeming hashes, so these keys
            // match those of a later scan.
            const QString key = GuestKey(context, path.section('/', 1), phone);
            // Accounts that share a number leave one key, and the count of uses stays as it was.
            if (!phone.isEmpty() && !keys.contains(key))
                keys << key;
        }
        invitation.erase("guests");
        invitation["guestKeys"] = codec::ToJson(keys);
        context.Write(path, invitation);
    }
}

void RefuseUnlessInvited(const Call& call) {
    RefuseUnless(!MemberText(call.Read(UserSecretPath(call.caller.id)), "inviterRestaurantCode").isEmpty(),
                 "NOT_INVITED");
}

} // namespace local_backend
