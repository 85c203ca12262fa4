/*
 * Sends messages as JSON datagrams and keeps two histories, one of messages sent and one of
 * messages taken in. Each frame reads the waiting datagrams first, then sends at most one receipt,
 * announces at most one entry of each history and forgets the old ones. A receipt from a peer
 * fills `receivedAt` in the sent entry, which both ends its resends and makes its delivery due for
 * announcement. Codes tie all this together, so a sender must not use one again while the
 * histories still hold it.
 */
#include "orvane/controllers/udp_controller.h"

#include "orvane/utilities/date_time_helper.h"

#include <QDebug>
#include <QNetworkDatagram>

#include <algorithm>

namespace Kestrelworks::Orvane::Controllers {

namespace {

// Also the span in which repeats are recognised: a copy that comes after its entry was forgotten
// counts as a new message.
constexpr double HistoryMillis = 60'000;
/// The rest wait for the next frame, so that a flood cannot hold this one up.
constexpr int DatagramsPerFrame = 64;

// Goes by code points, so a character outside the basic plane gives one "?", not one for each
// surrogate.
QByteArray ToAscii(const QString& text) {
    QByteArray ascii;
    for (const char32_t character : text.toUcs4())
        ascii += character < 0x80 ? char(character) : '?';
    return ascii;
}

QString FromAscii(const QByteArray& bytes) {
    return QString::fromLatin1(ToAscii(QString::fromLatin1(bytes)));
}

void Open(QUdpSocket& socket, const QHostAddress& address, quint16 port) {
    if (!socket.bind(address, port))
        qWarning().noquote() << QString("Cannot open UDP port %1:").arg(port) << socket.errorString();
}

bool IsOpen(const QUdpSocket& socket) {
    return socket.state() == QUdpSocket::BoundState;
}

// The pointer goes into the vector, so it holds only until the history next grows or shrinks.
UDPMessage* Find(std::vector<UDPMessage>& history, const QString& code) {
    const auto found = std::ranges::find(history, code, &UDPMessage::code);
    return found == history.end() ? nullptr : &*found;
}

/// Raises the event for the first message that has reached its receiver and is not yet marked as announced.
void AnnounceNext(std::vector<UDPMessage>& history, bool UDPMessage::* isAnnounced, const StringCallback& event) {
    const auto next = std::ranges::find_if(
        history, [&](const UDPMessage& message) { return message.receivedAt != 0 && !(message.*isAnnounced); });
    if (next == history.end())
        return;
    // Made before the mark is set, so the listener's JSON still shows the flag as false.
    const QString text = next->ToText(codec::JsonStyle::Pretty);
    (*next).*isAnnounced = true; // first, because a listener that sends changes the history
    event.Invoke(text);
}

void ForgetOld(std::vector<UDPMessage>& history, double UDPMessage::* time) {
    const double now = DateTimeHelper::UneditedMillisSinceEpoch();
    std::erase_if(history, [&](const UDPMessage& message) { return now - message.*time > HistoryMillis; });
}

} // namespace

Routine UDPController::Send(bool requiresConfirmation, QString code, QString destination, QString message, int total) {
    return _Send(this,
                 {.requiresConfirmation = requiresConfirmation,
                  .code = std::move(code),
                  .source = id,
                  .destination = std::move(destination),
                  .message = std::move(message)},
                 total);
}

void UDPController::OnAppFocus(bool hasFocus) {
    if (hasFocus)
        StartRoutine(_Restart());
}

void UDPController::OnUpdate() {
    // A listener may close the socket.
    for (int i = 0; i < DatagramsPerFrame && IsOpen(_incoming) && _incoming.hasPendingDatagrams(); ++i)
        if (const QNetworkDatagram datagram = _incoming.receiveDatagram(); datagram.isValid())
            _Receive(FromAscii(datagram.data()));

    // These follow the reading, so a message can be answered and announced in the frame it
    // arrives. Ten that arrive together take ten frames to announce.
    _ConfirmNext();
    AnnounceNext(sentMessages, &UDPMessage::isSentNotified, onMessageSent);
    AnnounceNext(receievedMessages, &UDPMessage::isReceiveNotified, onMessageReceived);
    ForgetOld(sentMessages, &UDPMessage::sentAt);
    ForgetOld(receievedMessages, &UDPMessage::receivedAt);
}

void UDPController::_Run() {
    // A socket that is already bound cannot be bound again.
    _Stop();
    const QHostAddress local = broadcastAddress.isLoopback() ? broadcastAddress : QHostAddress(QHostAddress::AnyIPv4);
    Open(_incoming, local, portIncoming);
    Open(_outgoing, local, portOutgoing);
}

void UDPController::_Stop() {
    _incoming.close();
    _outgoing.close();
}

// A phone may close the sockets of an app in the background.
Routine UDPController::_Restart() {
    _Stop();
    co_await NextFrame;
    // The component may have ceased to be live during the wait, and its sockets must then stay
    // closed.
    if (isLive())
        _Run();
}

Routine UDPController::_Send(Ref<UDPController> sender, UDPMessage message, int total) {
    // A message without a port ends here, before it enters the history, so no delivery is ever
    // announced for it.
    if (!sender || !sender->ports.contains(message.destination))
        co_return;
    message.sentAt = DateTimeHelper::UneditedMillisSinceEpoch();
    sender->sentMessages.push_back(message);
    sender->_Broadcast(message);
    if (message.requiresConfirmation)
        sender->StartRoutine(sender->_Resend(message, total));
}

Routine UDPController::_Resend(UDPMessage message, int total) {
    for (int count = 0; count < total; ++count) {
        co_await NextFrame;
        // Looked up anew each frame, because the history may have changed during the wait. With a
        // `total` of 3, at most four datagrams leave: the first and three resends.
        const UDPMessage* sent = Find(sentMessages, message.code);
        if (!sent || sent->receivedAt != 0)
            break;
        _Broadcast(message);
    }
}

// A send that fails is a datagram lost, which receipts are there for.
void UDPController::_Broadcast(const UDPMessage& message) {
    if (IsOpen(_outgoing) && ports.contains(message.destination))
        _outgoing.writeDatagram(ToAscii(message.ToText(codec::JsonStyle::Compact)), broadcastAddress,
                                ports.value(message.destination));
}

void UDPController::_Receive(const QString& text) {
    // Another program's text goes straight to the listeners and enters no history.
    if (!UDPMessage::IsClaimedBy(text)) {
        onMessageReceived.Invoke(text);
        return;
    }
    std::optional<UDPMessage> message = UDPMessage::Parse(text);
    if (!message || (message->destination != id && message->destination != UDPMessage::Everyone))
        return;

    if (message->udpMessageType == UDPMessageType::CONFIRMATION) {
        // The time is the one the receiver noted, by its own clock. A receipt for a forgotten or
        // unknown code changes nothing.
        if (UDPMessage* sent = Find(sentMessages, message->code))
            sent->receivedAt = message->receivedAt;
    } else if (!Find(receievedMessages, message->code)) {
        // Replaces whatever time the datagram carried, so that announcing and forgetting go by the
        // local clock.
        message->receivedAt = DateTimeHelper::UneditedMillisSinceEpoch();
        receievedMessages.push_back(*message);
    }
}

void UDPController::_ConfirmNext() {
    const auto next = std::ranges::find_if(receievedMessages, [](const UDPMessage& message) {
        return message.requiresConfirmation && !message.isConfirmed;
    });
    if (next == receievedMessages.end())
        return;
    _Broadcast(next->Receipt());
    // Marked even if the peer has no port here, so that it cannot hold up the receipts behind it.
    next->isConfirmed = true;
}

} // namespace Kestrelworks::Orvane::Controllers
