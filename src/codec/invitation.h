#pragma once

#include <QString>

#include <optional>

namespace codec {

/// What a restaurant's QR code holds. Its text is the three codes, then a check string.
struct Invitation {
    static constexpr int BatchCodeLength = 3;
    static constexpr int PartnerCodeLength = 28;
    static constexpr int InvitationCodeLength = 17;

    /// None when the text is too short or its check string is wrong.
    static std::optional<Invitation> FromText(const QString& text, const QString& phoneSalt);
    /// The codes must have their lengths.
    QString ToText(const QString& phoneSalt) const;

    QString batchCode;
    QString partnerCode; ///< The restaurant's code.
    QString invitationCode;
};

} // namespace codec
