/*
 * Converts messages to JSON and back through one table of fields, and makes receipts. A datagram's
 * text goes first through `IsClaimedBy`, a mere search for the type's key, and then through
 * `Parse`, which demands a known type.
 */
#include "orvane/controllers/udp_message.h"

namespace Kestrelworks::Orvane::Controllers {

namespace {
constexpr auto TypeKey = "udpMessageType";
}

codec::Fields<UDPMessage> UDPMessage::StoredFields() {
    return {
        {TypeKey, &UDPMessage::udpMessageType},
        {"isConfirmed", &UDPMessage::isConfirmed},
        {"isSentNotified", &UDPMessage::isSentNotified},
        {"isReceiveNotified", &UDPMessage::isReceiveNotified},
        {"requiresConfirmation", &UDPMessage::requiresConfirmation},
        {"code", &UDPMessage::code},
        {"source", &UDPMessage::source},
        {"destination", &UDPMessage::destination},
        {"message", &UDPMessage::message},
        {"sentAt", &UDPMessage::sentAt},
        {"receivedAt", &UDPMessage::receivedAt},
    };
}

bool UDPMessage::IsClaimedBy(const QString& text) {
    return text.contains(TypeKey, Qt::CaseInsensitive);
}

std::optional<UDPMessage> UDPMessage::Parse(const QString& text) {
    // Text that is no JSON becomes an empty value, which has no type and so is turned away below.
    const codec::Json json = codec::ParseJson(text).value_or(codec::Json());
    const auto type = codec::FromJson<UDPMessageType>(codec::Member(json, TypeKey));
    if (type != UDPMessageType::NORMAL && type != UDPMessageType::CONFIRMATION)
        return std::nullopt;
    return codec::FromJson<UDPMessage>(json);
}

// Source and destination change places: a message from "a" to "b" gives a receipt from "b" to "a",
// with the same code and the time of arrival.
UDPMessage UDPMessage::Receipt() const {
    return {.udpMessageType = UDPMessageType::CONFIRMATION,
            .code = code,
            .source = destination,
            .destination = source,
            .receivedAt = receivedAt};
}

QString UDPMessage::ToText(codec::JsonStyle style) const {
    return codec::JsonText(codec::ToJson(*this), style);
}

} // namespace Kestrelworks::Orvane::Controllers
