#pragma once

#include "engine/scene/component.h"
#include "orvane/callbacks.h"
#include "orvane/controllers/udp_message.h"

#include <QHostAddress>
#include <QMap>
#include <QUdpSocket>

#include <vector>

namespace Kestrelworks::Orvane::Controllers {

/// Exchanges short ASCII messages with peers on the local network, by broadcast. It listens while it is enabled.
/// The sockets never block and are read once a frame, so everything happens on the main thread.
class UDPController final : public Component {
public:
    static inline Ref<UDPController> Instance;

    /// A peer has confirmed a message. Carries the message as pretty JSON.
    StringCallback onMessageSent;
    /// Carries a message as pretty JSON, or the raw text of another program's datagram.
    StringCallback onMessageReceived;

    QString id;
    /// A loopback address keeps all traffic, both ways, on this machine.
    QHostAddress broadcastAddress = QHostAddress::Broadcast;
    // The local ports; the system chooses for 0.
    quint16 portOutgoing = 0;
    quint16 portIncoming = 0;
    /// The port on which each destination listens. Nothing is sent to a destination without one.
    QMap<QString, quint16> ports;

    // The messages of the last minute.
    std::vector<UDPMessage> sentMessages;
    std::vector<UDPMessage> receievedMessages;

    /// 0 while it is not listening.
    quint16 listeningPort() const { return _incoming.localPort(); }

    /// Ends once the message has left. Up to `total` resends follow, one a frame, until a required receipt comes.
    Routine Send(bool requiresConfirmation, QString code, QString destination, QString message, int total);

private:
    void OnCreated() override { Instance = this; }
    void OnEnable() override { _Run(); }
    void OnDisable() override { _Stop(); }
    void OnAppFocus(bool hasFocus) override;
    void OnUpdate() override;

    void _Run();
    void _Stop();
    Routine _Restart();

    static Routine _Send(Ref<UDPController> sender, UDPMessage message, int total);
    Routine _Resend(UDPMessage message, int total);
    void _Broadcast(const UDPMessage& message);

    void _Receive(const QString& text);
    void _ConfirmNext();

    QUdpSocket _outgoing;
    QUdpSocket _incoming;
};

} // namespace Kestrelworks::Orvane::Controllers
