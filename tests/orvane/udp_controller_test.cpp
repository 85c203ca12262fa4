/*
 * Tests UDPController over real sockets on the local host: delivery, confirmation, resending,
 * rejection of bad input, and opening and closing. The peers' callbacks fill `events` as frames
 * are stepped, while the bare socket shows the exact bytes sent and can feed in arbitrary ones.
 * Simulated time governs the controllers, but datagrams arrive in real time, so waits on them are
 * bounded by a real deadline.
 */
#include "orvane/controllers/udp_controller.h"
#include "support/captured_log.h"
#include "support/framework_phone.h"

#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <gtest/gtest.h>

namespace {

// Only an upper limit in real time; a wait ends as soon as what it expects has come.
constexpr int PatienceMillis = 10'000;

// Builds a message that asks for confirmation, as "wire" would send it. Code and destination are
// filled in together, so a "%" within them is not taken for a placeholder.
QByteArray Datagram(int type, const QString& code, const QString& destination) {
    return QString(R"({"udpMessageType":%1,"requiresConfirmation":true,"code":"%2","source":"wire",)"
                   R"("destination":"%3","message":"text of %2","receivedAt":5})")
        .arg(type)
        .arg(code, destination)
        .toLatin1();
}

/// Two peers, "a" and "b", and a bare socket that they know as "wire". The system chooses every port.
struct UDPControllerTest : testing::Test {
    UDPControllerTest() {
        phone.Launch();
        wire.bind(QHostAddress::LocalHost);
        a = AddPeer("a");
        b = AddPeer("b");
        // The port numbers exist only once all three sockets are open, so the table is filled in
        // last.
        a->ports = b->ports = {{"a", a->listeningPort()}, {"b", b->listeningPort()}, {"wire", wire.localPort()}};
    }

    Ref<UDPController> AddPeer(const QString& id, quint16 port = 0) {
        // Runs while the object is being built, so that id and port are set before the controller
        // opens its socket.
        const auto build = [&](SceneObject& object) {
            UDPController& peer = object.Add<UDPController>();
            peer.id = id;
            peer.portIncoming = port;
            peer.broadcastAddress = QHostAddress::LocalHost;
            peer.onMessageSent.Add([this, id](QString text) { Note(id + " delivered ", text); });
            peer.onMessageReceived.Add([this, id](QString text) { Note(id + " got ", text); });
        };
        return phone.root().AddChild(id, build).Get<UDPController>();
    }

    void Note(const QString& what, const QString& text) {
        // A text that parses is noted by its message alone, and foreign text as it is; `lastEvent`
        // keeps the full form.
        const std::optional<UDPMessage> message = UDPMessage::Parse(text);
        events << what + (message ? message->message : text);
        lastEvent = text;
    }

    /// Lets frames pass until the events are these, and a few more to show that they stay so.
    void ExpectEvents(const QStringList& expected) {
        for (const QDeadlineTimer deadline(PatienceMillis); events.size() < expected.size() && !deadline.hasExpired();)
            phone.Step();
        // Surplus events would come in these frames. With nothing expected the loop above does not
        // run, and these frames are the whole wait.
        phone.Step(10);
        // Empties the list, so each call checks only what came since the last one.
        EXPECT_EQ(std::exchange(events, {}), expected);
    }

    void SendToA(const QByteArray& bytes) { wire.writeDatagram(bytes, QHostAddress::LocalHost, a->listeningPort()); }

    /// All that has come to the bare socket, up to a mark that it sends itself now.
    QByteArrayList ReadWire() {
        wire.writeDatagram("mark", QHostAddress::LocalHost, wire.localPort());
        QByteArrayList datagrams;
        // The mark queues up behind whatever has already arrived, so reading stops there without
        // waiting for silence.
        while (wire.hasPendingDatagrams() || wire.waitForReadyRead(PatienceMillis)) {
            const QByteArray bytes = wire.receiveDatagram().data();
            if (bytes == "mark")
                break;
            datagrams << bytes;
        }
        return datagrams;
    }

    // Shifts the start by the difference, so that the clock reads exactly `millis` now.
    void SetClock(double millis) { phone.machine.clock.startMillis += millis - phone.machine.clock.epochMillis(); }

    QStringList events;
    QString lastEvent;
    FrameworkPhone phone;
    QUdpSocket wire;
    Ref<UDPController> a;
    Ref<UDPController> b;
};

} // namespace

TEST_F(UDPControllerTest, TwoPeersExchangeAndConfirmMessages) {
    phone.Run(a->Send(true, "1", "b", "çay 🍵", 5));
    // Characters outside ASCII travel as "?", one for the whole emoji. The sender reports its own
    // text unchanged.
    ExpectEvents({"b got ?ay ?", "a delivered çay 🍵"});
    EXPECT_TRUE(lastEvent.startsWith("{\n    \"udpMessageType\": 1,\n"));

    phone.Run(b->Send(false, "2", "a", "unconfirmed", 5));
    // "stranger" has no entry in the port table, so nothing may arrive anywhere.
    phone.Run(b->Send(true, "3", "stranger", "without a port", 5));
    ExpectEvents({"a got unconfirmed"});
    EXPECT_EQ(b->sentMessages.size(), 1u);
}

TEST_F(UDPControllerTest, SpeaksTheWireFormat) {
    SetClock(1'700'000'000'000.5);
    phone.Start(a->Send(true, "c1", "wire", "say \"ı\"", 0));
    EXPECT_EQ(ReadWire(),
              QByteArrayList{R"({"udpMessageType":1,"isConfirmed":false,"isSentNotified":false,)"
                             R"("isReceiveNotified":false,"requiresConfirmation":true,"code":"c1","source":"a",)"
                             R"("destination":"wire","message":"say \"?\"","sentAt":1700000000000.5,)"
                             R"("receivedAt":0.0})"});

    SendToA(Datagram(1, "c2", UDPMessage::Everyone));
    // Steps the scene and not the phone, because the confirmation must carry the very time that
    // was set above.
    for (const QDeadlineTimer deadline(PatienceMillis); events.isEmpty() && !deadline.hasExpired();)
        phone.scene().Step();
    EXPECT_EQ(ReadWire(),
              QByteArrayList{R"({"udpMessageType":0,"isConfirmed":false,"isSentNotified":false,)"
                             R"("isReceiveNotified":false,"requiresConfirmation":false,"code":"c2","source":"-1",)"
                             R"("destination":"wire","message":"","sentAt":0.0,"receivedAt":1700000000000.5})"});
}

TEST_F(UDPControllerTest, ResendsUntilConfirmedOrTheCountRunsOut) {
    // With confirmation a total of 3 means the first datagram and three repeats, 4 copies; without
    // it a single copy goes out whatever the total.
    for (const auto& [confirms, total, copies] : {std::tuple{true, 0, 1}, {true, 3, 4}, {false, 3, 1}}) {
        // A fresh code each time, so the rounds cannot be mistaken for one another.
        phone.Run(a->Send(confirms, RandomVariableGenerator::GetString(), "wire", "unanswered", total));
        phone.Step(10);
        const QByteArrayList sent = ReadWire();
        EXPECT_EQ(sent, QByteArrayList(copies, sent.value(0)));
    }

    // A count that will not run out, so only a confirmation can end the repeats. The first
    // datagram and one for each of three frames make 4.
    phone.Run(a->Send(true, "c", "wire", "answered", 1'000'000));
    phone.Step(3);
    EXPECT_EQ(ReadWire().size(), 4);
    SendToA(Datagram(0, "c", "a"));
    // A second confirmation of the same code must not be announced again.
    SendToA(Datagram(0, "c", "a"));
    ExpectEvents({"a delivered answered"});
    // Removes the repeats sent before the confirmation arrived, so that the next reading covers
    // only later frames.
    ReadWire();
    phone.Step(10);
    EXPECT_EQ(ReadWire().size(), 0);
}

TEST_F(UDPControllerTest, TakesACodeOnceAMinute) {
    // The times add up to 0, 58 and 61 seconds. The copies refused at 58 do not renew the minute,
    // or the code would still be blocked at 61.
    for (const auto& [seconds, isTaken] : {std::pair{0, true}, {58, false}, {3, true}}) {
        phone.machine.clock.Advance(seconds);
        phone.Step();
        SendToA(Datagram(1, "c", "a"));
        SendToA(Datagram(1, "c", "a"));
        ExpectEvents(isTaken ? QStringList{"a got text of c"} : QStringList());
        EXPECT_EQ(ReadWire().size(), isTaken ? 1 : 0);
    }
}

TEST_F(UDPControllerTest, PassesForeignTextOnAndDropsWhatIsBrokenOrForOthers) {
    // Text that mentions the type key, in any case, is treated as a message and dropped if it does
    // not parse. Also dropped are an unknown type, a message for "b" and a confirmation of
    // something never sent. The sound message comes last, to show that the ones before it have
    // been dealt with.
    for (const QByteArray& bytes :
         QByteArrayList{"UDPMESSAGETYPE", Datagram(1, "cut", "a").chopped(1), Datagram(7, "kind", "a"),
                        Datagram(1, "other", "b"), Datagram(0, "unsent", "a"),
                        Datagram(1, "case", "a").replace("udp", "UDP"), Datagram(1, "shape", "a").replace("true", "[]"),
                        "[\"udpMessageType\"]", "hello \xFF", Datagram(1, "sound", "a")})
        SendToA(bytes);
    ExpectEvents({"a got hello ?", "a got text of sound"});
}

TEST_F(UDPControllerTest, ListensOnlyWhileEnabledAndReopensOnFocus) {
    // Switches the controller off from within its own callback while the second datagram may
    // already be waiting; that one must not be delivered.
    a->onMessageReceived.AddOnce(a, [this](QString) { a->SetEnabled(false); });
    SendToA("first");
    SendToA("too late");
    ExpectEvents({"a got first"});
    phone.Run(a->Send(false, "c", "wire", "unsent", 0));
    EXPECT_EQ(ReadWire().size(), 0);

    a->SetEnabled(true);
    // Gaining focus closes the sockets at once and reopens them on the next step. Disabling `b` in
    // between must keep its socket closed.
    phone.scene().SetFocused(true);
    EXPECT_EQ(a->listeningPort(), 0);
    b->SetEnabled(false);
    phone.Step();
    EXPECT_EQ(b->listeningPort(), 0);
    // The port is looked up at the time of the call, so this has to come after the step that
    // reopened the socket.
    SendToA("again");
    ExpectEvents({"a got again"});
}

TEST_F(UDPControllerTest, APortInUseIsLoggedAndSendingGoesOn) {
    const CapturedLog log;
    // The bare socket holds this port already, so opening it must fail.
    const Ref<UDPController> late = AddPeer("late", wire.localPort());
    EXPECT_TRUE(log.text().startsWith(QString("Cannot open UDP port %1").arg(wire.localPort())));

    late->ports = a->ports;
    phone.Run(late->Send(false, "c", "a", "hello", 0));
    ExpectEvents({"a got hello"});
    // No line break means that the log still holds a single entry, and sending has added none.
    EXPECT_EQ(log.text().count('\n'), 0);
}
