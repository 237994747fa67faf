#include "link/web_socket_client.h"
#include "link_test_support.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

namespace bj = boost::json;

class TestWebSocketClient : public QObject {
    Q_OBJECT

    // Milliseconds instead of seconds for the ticks and retries; the answer limit stays generous, so a
    // pong delayed by a busy machine never ends a link that the test expects to keep.
    static WebSocketClient::Timing fast() {
        WebSocketClient::Timing t;
        t.heartbeatMs = 40;
        t.heartbeatAnswerMs = 2000;
        t.reconnectUnitMs = 30;
        return t;
    }

    // A client connected to `cashier` and authenticated with its clientId.
    std::unique_ptr<WebSocketClient> connectedClient(TestCashier &cashier, bool autoConnect = false) {
        auto client = std::make_unique<WebSocketClient>();
        client->setTiming(fast());
        client->configure(QStringLiteral("127.0.0.1"), cashier.port());
        bool result = false;
        bool finished = false;
        client->connect(autoConnect, [&](bool ok) {
            result = ok;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, 5000) || !result) return nullptr;
        return client;
    }

    static QString authFrame(const QString &id) {
        return TestCashier::frame(QStringLiteral("auth"), id,
                                  QStringLiteral("\"message\":{\"status\":\"00\"}"));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void envelope_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ping before auth") << int(MessageType::ping) << QString() << QString()
                                          << R"({"type":"ping","data":{"message":null,"clientId":null}})";
        QTest::newRow("request keeps member order")
            << int(MessageType::request) << R"({"api":"x","message":{"b":1,"a":2}})"
            << "c9"
            << R"({"type":"request","data":{"message":{"api":"x","message":{"b":1,"a":2}},"clientId":"c9"}})";
        QTest::newRow("auth")
            << int(MessageType::auth) << R"({"cashierId":"7","shopId":"","uuid":"u"})"
            << "c1"
            << R"({"type":"auth","data":{"message":{"cashierId":"7","shopId":"","uuid":"u"},"clientId":"c1"}})";
    }
    void envelope() {
        QFETCH(int, type);
        QFETCH(QString, content);
        QFETCH(QString, clientId);
        QFETCH(QString, expected);
        const bj::value value = content.isNull() ? bj::value(nullptr) : bj::parse(content.toStdString());
        const std::optional<QString> id = clientId.isNull() ? std::nullopt : std::optional<QString>(clientId);
        QCOMPARE(WebSocketClient::encodeEnvelope(MessageType(type), value, id), expected + QLatin1Char('\n'));
    }

    void reconnectDelays() {
        QCOMPARE(WebSocketClient::reconnectDelayUnits(0), 0);
        QCOMPARE(WebSocketClient::reconnectDelayUnits(1), 1);
        QCOMPARE(WebSocketClient::reconnectDelayUnits(2), 3);
        QCOMPARE(WebSocketClient::reconnectDelayUnits(3), 5);
    }

    void unconfiguredConnectFailsAndCanBeRetried() {
        LogCapture logs;
        WebSocketClient client;
        bool result = true;
        client.connect(false, [&](bool ok) { result = ok; });
        QVERIFY(!result);
        QCOMPARE(client.status(), SocketStatus::disconnected);
        QVERIFY(logs.contains(QStringLiteral("Host and port must be configured first")));
        QVERIFY(logs.contains(QStringLiteral("Socket status updated: SocketStatus.connecting")));
    }

    // Which frames reach the message stream, before and after the authentication reply.
    void clientIdRules() {
        LogCapture logs;
        TestCashier cashier;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        QSignalSpy messages(client.get(), &WebSocketClient::messageReceived);

        cashier.sendToAll(TestCashier::frame(QStringLiteral("response"), QString())); // no clientId at all
        cashier.sendToAll(QStringLiteral("{\"type\":\"pong\"}"));                     // no data
        cashier.sendToAll(authFrame(QStringLiteral("A")));                            // first id is taken
        cashier.sendToAll(TestCashier::frame(QStringLiteral("response"), QStringLiteral("B")));
        cashier.sendToAll(TestCashier::frame(QStringLiteral("response"), QStringLiteral("A")));
        cashier.sendToAll(TestCashier::frame(QStringLiteral("pong"), QStringLiteral("A"))); // not passed on
        // Frames arrive in order: once this last one is through, every frame above has been handled.
        cashier.sendToAll(TestCashier::frame(QStringLiteral("request"), QStringLiteral("A")));
        QTRY_COMPARE(messages.size(), 3);
        messages.removeLast();
        QCOMPARE(messages.at(0).at(0).value<bj::object>().at("type").as_string(), "auth");
        QCOMPARE(messages.at(1).at(0).value<bj::object>().at("type").as_string(), "response");
        QCOMPARE(client->clientId(), std::optional<QString>(QStringLiteral("A")));
        const QStringList lines = logs.lines();
        QCOMPARE(lines.count(QStringLiteral("Invalid clientId: null")), 2);
        QVERIFY(lines.contains(QStringLiteral("Invalid clientId: B")));
        QVERIFY(lines.contains(QStringLiteral("Received pong from server")));

        // A new connection forgets the id and accepts whatever the next reply carries.
        client->disconnect(false);
        QVERIFY(!client->clientId());
        bool up = false;
        client->connect(false, [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        cashier.sendToAll(authFrame(QStringLiteral("Z")));
        QTRY_COMPARE(client->clientId(), std::optional<QString>(QStringLiteral("Z")));
    }

    // Rubbish from the peer is logged and dropped; the link stays and the next good frame passes.
    void badFramesAreDropped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logStart");
        QTest::newRow("not json") << "{\"type\":\"auth\",\"data\":"
                                  << "Error decoding message: ";
        QTest::newRow("array") << "[1,2]"
                               << "Error decoding message: ";
        QTest::newRow("type not text") << R"({"type":5,"data":{"clientId":"A"}})"
                                       << "Error decoding message: ";
        QTest::newRow("data not object") << R"({"type":"response","data":"A"})"
                                         << "Error decoding message: ";
        QTest::newRow("clientId not text") << R"({"type":"response","data":{"clientId":7}})"
                                           << "Error decoding message: ";
    }
    void badFramesAreDropped() {
        QFETCH(QString, text);
        QFETCH(QString, logStart);
        LogCapture logs;
        TestCashier cashier;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        QSignalSpy messages(client.get(), &WebSocketClient::messageReceived);
        cashier.sendToAll(text);
        cashier.sendToAll(authFrame(QStringLiteral("A")));
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(client->status(), SocketStatus::connected);
        const QStringList lines = logs.lines();
        QVERIFY2(
            std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(logStart); }),
            qPrintable(lines.join(QLatin1Char('|'))));
    }

    // The socket refuses a message above the limit before assembling it, whether it comes as one frame
    // or in fragments, and closes the link; the message never reaches the stream.
    void oversizedMessageIsRefusedAtTheSocket_data() {
        QTest::addColumn<int>("fragmentBytes");
        QTest::newRow("one frame") << 0;
        QTest::newRow("fragments below the limit") << 1000;
    }
    void oversizedMessageIsRefusedAtTheSocket() {
        QFETCH(int, fragmentBytes);
        LogCapture logs;
        TestCashier cashier;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        client->setMaxFrameBytes(4096);
        QSignalSpy messages(client.get(), &WebSocketClient::messageReceived);
        QTRY_VERIFY(cashier.last());
        if (fragmentBytes > 0) cashier.last()->setOutgoingFrameSize(quint64(fragmentBytes));
        cashier.sendToAll(
            TestCashier::frame(QStringLiteral("response"), QStringLiteral("A"),
                               QStringLiteral("\"pad\":\"%1\"").arg(QString(5000, QLatin1Char('x')))));
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first().first().value<bj::object>().at("type").as_string(), "socketError");
        QVERIFY(logs.contains(
            QStringLiteral("Error decoding message: a message above the limit of 4096 bytes was refused")));
        // A message within the limit still passes on the next link.
        client->dispose();
        bool up = false;
        client->connect(false, [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        cashier.sendToAll(
            TestCashier::frame(QStringLiteral("response"), QStringLiteral("A"),
                               QStringLiteral("\"pad\":\"%1\"").arg(QString(3000, QLatin1Char('x')))));
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(messages.last().first().value<bj::object>().at("type").as_string(), "response");
    }

    void sendingNeedsAnOpenLink() {
        LogCapture logs;
        TestCashier cashier;
        QVERIFY(cashier.listen());
        WebSocketClient client;
        client.configure(QStringLiteral("127.0.0.1"), cashier.port());
        bool up = false;
        client.connect(false, [&](bool ok) { up = ok; });
        QCOMPARE(client.status(), SocketStatus::connecting);
        client.sendJson(MessageType::request, bj::value("early"));
        QVERIFY(logs.contains(QStringLiteral("Not connected to server")));
        QTRY_VERIFY(up);
        // A second connect while connected changes nothing: still one peer.
        client.connect(false);
        client.sendJson(MessageType::request, bj::value("now"));
        QTRY_COMPARE(cashier.received.size(), 1);
        QVERIFY(cashier.received.first().contains(QStringLiteral("\"now\"")));
        QVERIFY(cashier.received.first().endsWith(QLatin1Char('\n')));
        QCOMPARE(cashier.peers.size(), 1);
    }

    // Pings go out on every tick; answered pings keep the link; every sixth tick asks for a refresh.
    void heartbeatKeepsAnsweringPeer() {
        TestCashier cashier;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        WiredLink wired(client.get());
        QList<int> refresh;
        const EventBusSubscription sub =
            wired.bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { refresh << 1; });
        QTRY_VERIFY_WITH_TIMEOUT(refresh.size() >= 2, 5000);
        QCOMPARE(client->status(), SocketStatus::connected);
        QVERIFY(cashier.countReceived(QStringLiteral("ping")) >= 11);
        // Refresh on the 6th and 12th tick: never more than one per six pings.
        QVERIFY(refresh.size() <= cashier.countReceived(QStringLiteral("ping")) / 6 + 1);
    }

    void silentPeerIsDroppedAndRetried() {
        LogCapture logs;
        FakeScreens screens;
        TestCashier cashier;
        cashier.answerPings = false;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        QSignalSpy status(client.get(), &WebSocketClient::statusChanged);
        QTRY_VERIFY(logs.contains(QStringLiteral("client heartbeat timeout, disconnecting")));
        QVERIFY(status.contains(QVariantList{QVariant::fromValue(SocketStatus::disconnected)}));
        QVERIFY(logs.contains(QStringLiteral("Scheduling reconnect attempt 1/3")));
        // The retry opens a new link to the same peer and resets the budget.
        QTRY_COMPARE(client->status(), SocketStatus::connected);
        QCOMPARE(client->reconnectAttempts(), 0);
    }

    // A pong answers only the latest ping: a peer that skipped one ping loses the link although it
    // answers every later ping at once.
    void skippedPingEndsTheLink() {
        LogCapture logs;
        TestCashier cashier;
        cashier.pingsToIgnore = 1;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        QTRY_VERIFY(logs.contains(QStringLiteral("client heartbeat timeout, disconnecting")));
        QVERIFY(logs.lines().contains(QStringLiteral("Received pong from server")));
    }

    // A pong answers the latest ping and nothing else: a peer that skipped one ping and answers the next
    // one twice still loses the link when the skipped ping's time is up.
    void secondPongDoesNotAnswerAnOlderPing() {
        LogCapture logs;
        TestCashier cashier;
        cashier.pingsToIgnore = 1;
        QVERIFY(cashier.listen());
        auto client = connectedClient(cashier);
        QVERIFY(client);
        WebSocketClient::Timing t = fast();
        t.heartbeatAnswerMs = 1000; // ample time for the later pings' double answers
        client->setTiming(t);
        QTRY_VERIFY(cashier.last());
        int pings = 0;
        connect(cashier.last(), &QWebSocket::textMessageReceived, this, [&](const QString &text) {
            if (!text.contains(QStringLiteral("\"type\":\"ping\"")) || ++pings < 2) return;
            cashier.sendToAll(TestCashier::frame(QStringLiteral("pong"), cashier.clientId));
        });
        QTRY_VERIFY(logs.contains(QStringLiteral("client heartbeat timeout, disconnecting")));
        QVERIFY(pings >= 2);
        QVERIFY(logs.lines().count(QStringLiteral("Received pong from server")) >= 2);
    }

    // The peer goes away for good: a socketError message, three retries 1, 3 and 5 units apart, then the
    // dialog, whose confirmation disposes the client and leads to the sign-in route.
    void reconnectScheduleEndsInDialog() {
        LogCapture logs;
        FakeScreens screens;
        screens.confirmDialogs = true;
        auto cashier = std::make_unique<TestCashier>();
        QVERIFY(cashier->listen());
        auto client = connectedClient(*cashier, true);
        QVERIFY(client);
        WiredLink wired(client.get());
        QSignalSpy messages(client.get(), &WebSocketClient::messageReceived);
        QList<qint64> attempts;
        QElapsedTimer clock;
        connect(client.get(), &WebSocketClient::statusChanged, this, [&](SocketStatus s) {
            if (s == SocketStatus::connecting) attempts << clock.elapsed();
        });
        cashier->close();
        clock.start();
        cashier->dropAll();
        QTRY_COMPARE_WITH_TIMEOUT(screens.dialogs.size(), 1, 5000);

        QCOMPARE(messages.size(), 1);
        const bj::object error = messages.first().first().value<bj::object>();
        QCOMPARE(
            QString::fromStdString(bj::serialize(error)),
            QStringLiteral(R"({"type":"socketError","data":{"message":{"message":"socket连接已关闭"}}})"));
        QCOMPARE(attempts.size(), 3);
        // Lower bounds only, less the 5 % that coarse timers may fire early.
        const double unit = fast().reconnectUnitMs * 0.95;
        QVERIFY2(attempts[0] >= 1 * unit, qPrintable(QString::number(attempts[0])));
        QVERIFY2(attempts[1] - attempts[0] >= 3 * unit,
                 qPrintable(QString::number(attempts[1] - attempts[0])));
        QVERIFY2(attempts[2] - attempts[1] >= 5 * unit,
                 qPrintable(QString::number(attempts[2] - attempts[1])));
        QCOMPARE(screens.dialogs.first().content, QStringLiteral("kds_main_cashier_login_tips"));
        QCOMPARE(screens.routes, QStringList{QStringLiteral("/login")});
        QVERIFY(!client->hasPendingReconnect());
        QCOMPARE(client->status(), SocketStatus::disconnected);
        const QStringList lines = logs.lines();
        QVERIFY(lines.contains(QStringLiteral("Socket error: socket连接已关闭")));
        QVERIFY(lines.contains(QStringLiteral("Scheduling reconnect attempt 3/3")));
        QVERIFY(lines.contains(QStringLiteral("Max reconnect attempts reached, giving up")));
        QVERIFY(std::any_of(lines.begin(), lines.end(), [](const QString &l) {
            return l.startsWith(QStringLiteral("Connection error: "));
        }));
    }

    // After a connect the client can be disposed and configured again for another peer.
    void disposeThenReuse() {
        TestCashier first, second;
        QVERIFY(first.listen());
        QVERIFY(second.listen());
        auto client = connectedClient(first, true);
        QVERIFY(client);
        client->dispose();
        QCOMPARE(client->status(), SocketStatus::disconnected);
        QTRY_VERIFY(first.peers.isEmpty());
        QTest::qWait(100);
        QVERIFY(!client->hasPendingReconnect());
        client->configure(QStringLiteral("127.0.0.1"), second.port());
        bool up = false;
        client->connect(false, [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        QCOMPARE(second.peers.size(), 1);
    }
};

QTEST_MAIN(TestWebSocketClient)
#include "test_web_socket_client.moc"
