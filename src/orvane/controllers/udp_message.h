#pragma once

#include "codec/fields.h"
#include "orvane/namespaces.h"

#include <QString>

#include <optional>

namespace Kestrelworks::Orvane::Controllers {

enum class UDPMessageType { CONFIRMATION, NORMAL };

/// A message between peers, or the receipt for one. Its compact JSON is the datagram.
struct UDPMessage {
    /// The destination that every peer takes.
    static constexpr auto Everyone = "-1";

    UDPMessageType udpMessageType = UDPMessageType::NORMAL;
    bool isConfirmed = false;       ///< the receiver has sent its receipt
    bool isSentNotified = false;    ///< the sender has announced the delivery
    bool isReceiveNotified = false; ///< the receiver has announced the arrival
    bool requiresConfirmation = false;
    QString code; ///< chosen by the sender; it tells repeats and matches receipts
    QString source;
    QString destination;
    QString message;
    // Milliseconds since 1970; 0 for not yet.
    double sentAt = 0;
    double receivedAt = 0;

    static codec::Fields<UDPMessage> StoredFields();

    /// Whether a datagram's text claims to be a message, rather than another program's.
    static bool IsClaimedBy(const QString& text);
    /// None when the text is no valid message.
    static std::optional<UDPMessage> Parse(const QString& text);

    UDPMessage Receipt() const;
    QString ToText(codec::JsonStyle style) const;
};

} // namespace Kestrelworks::Orvane::Controllers
