/*
 * Cuts a text into three codes of fixed width, and accepts it only if writing them out again gives
 * the same text.
 */
#include "codec/invitation.h"

#include "codec/hashes.h"

namespace codec {

std::optional<Invitation> Invitation::FromText(const QString& text, const QString& phoneSalt) {
    // The check string starts at index 3 + 28 + 17 = 48. A shorter text yields short codes, and
    // the digits that ToText adds make the two differ.
    const Invitation invitation{text.left(BatchCodeLength), text.mid(BatchCodeLength, PartnerCodeLength),
                                text.mid(BatchCodeLength + PartnerCodeLength, InvitationCodeLength)};
    return invitation.ToText(phoneSalt) == text ? std::optional(invitation) : std::nullopt;
}

QString Invitation::ToText(const QString& phoneSalt) const {
    return batchCode + partnerCode + invitationCode + CRC32(partnerCode + phoneSalt + invitationCode);
}

} // namespace codec
