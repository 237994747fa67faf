#include "device/json_fields.h"
#include "link/web_socket_client.h"
#include "link/web_socket_transport.h"
#include "link_test_support.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

namespace bj = boost::json;
namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;

namespace {
// A WebSocket peer on 127.0.0.1 that sends one text message as exactly the frames given (QWebSocket cannot
// send invalid text), then reads until the link ends and keeps the close code the KDS sent.
class FrameScriptPeer {
public:
    explicit FrameScriptPeer(QList<QByteArray> frames) : m_frames(std::move(frames)) {
        m_thread = std::thread([this] { run(); });
    }
    ~FrameScriptPeer() {
        // A KDS that never came leaves the accept waiting: a connection that closes at once ends it.
        if (!m_accepted) {
            QTcpSocket poke;
            poke.connectToHost(QHostAddress::LocalHost, port());
            poke.waitForConnected(2000);
            poke.abort();
        }
        m_thread.join();
    }
    quint16 port() const { return m_acceptor.local_endpoint().port(); }
    // -1 while the link lasts, 0 when it ended without a close frame.
    int closeCode() const { return m_closeCode; }

private:
    void run() {
        try {
            asio::ip::tcp::socket socket(m_ioc);
            m_acceptor.accept(socket);
            m_accepted = true;
            websocket::stream<asio::ip::tcp::socket> ws(std::move(socket));
            ws.accept();
            ws.text(true);
            for (qsizetype i = 0; i < m_frames.size(); ++i)
                ws.write_some(i == m_frames.size() - 1,
                              asio::buffer(m_frames[i].constData(), m_frames[i].size()));
            boost::beast::flat_buffer buffer;
            boost::system::error_code ec;
            while (!ec)
                ws.read(buffer, ec);
            m_closeCode = ec == websocket::error::closed ? int(ws.reason().code) : 0;
        } catch (const std::exception &) {
            m_closeCode = 0;
        }
    }
    QList<QByteArray> m_frames;
    asio::io_context m_ioc;
    asio::ip::tcp::acceptor m_acceptor{m_ioc, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<int> m_closeCode{-1};
    std::atomic<bool> m_accepted{false};
    std::thread m_thread;
};

// A WebSocket peer on 127.0.0.1 that sends `count` text messages of `size` bytes as fast as the link
// takes them (each starts with its number), then reads until the link ends.
class FloodPeer {
public:
    FloodPeer(int count, int size) : m_count(count), m_size(size) {
        m_thread = std::thread([this] { run(); });
    }
    ~FloodPeer() { m_thread.join(); }
    quint16 port() const { return m_acceptor.local_endpoint().port(); }
    int sent() const { return m_sent; }

private:
    void run() {
        try {
            asio::ip::tcp::socket socket(m_ioc);
            m_acceptor.accept(socket);
            websocket::stream<asio::ip::tcp::socket> ws(std::move(socket));
            ws.accept();
            ws.text(true);
            for (int i = 0; i < m_count; ++i) {
                std::string message = std::to_string(i) + ' ';
                message.resize(std::size_t(m_size), 'x');
                ws.write(asio::buffer(message));
                ++m_sent;
            }
            boost::beast::flat_buffer buffer;
            boost::system::error_code ec;
            while (!ec)
                ws.read(buffer, ec);
        } catch (const std::exception &) {
        }
    }
    const int m_count;
    const int m_size;
    asio::io_context m_ioc;
    asio::ip::tcp::acceptor m_acceptor{m_ioc, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<int> m_sent{0};
    std::thread m_thread;
};

QByteArray envelopeWithPad(const QString &pad) {
    return TestCashier::frame(QStringLiteral("response"), QStringLiteral("A"),
                              QStringLiteral("\"pad\":\"%1\"").arg(pad))
        .toUtf8();
}
} // namespace

class TestWebSocketTransport : public QObject {
    Q_OBJECT

    static WebSocketClient::Timing fast() {
        WebSocketClient::Timing t;
        t.heartbeatMs = 60000; // no pings here
        t.reconnectUnitMs = 30;
        return t;
    }

    static bool open(WebSocketClient &client, quint16 port) {
        client.setTiming(fast());
        client.configure(QStringLiteral("127.0.0.1"), port);
        std::optional<bool> result;
        client.connect(false, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 5000) && *result;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // RFC 6455 lets a frame end inside a UTF-8 character; only the whole message must be valid. The
    // sender here is QWebSocket, which cuts its frames at byte boundaries, as the simulator does.
    void fragmentedTextArrivesWhole_data() {
        QTest::addColumn<int>("frameBytes");
        QTest::addColumn<int>("repeats");
        QTest::newRow("1-byte frames") << 1 << 300;
        QTest::newRow("3-byte frames") << 3 << 300;
        QTest::newRow("64 KiB frames") << 64 * 1024 << 20000;
        QTest::newRow("512 KiB frames, 16 MB") << 512 * 1024 << 880000;
    }
    void fragmentedTextArrivesWhole() {
        QFETCH(int, frameBytes);
        QFETCH(int, repeats);
        TestCashier cashier;
        QVERIFY(cashier.listen());
        WebSocketClient client;
        QVERIFY(open(client, cashier.port()));
        QSignalSpy messages(&client, &WebSocketClient::messageReceived);
        QTRY_VERIFY(cashier.last());
        cashier.last()->setOutgoingFrameSize(quint64(frameBytes));
        // ASCII among the three-byte characters moves every cut across character boundaries.
        const QString pad = QStringLiteral("宫保鸡丁a米饭").repeated(repeats);
        cashier.sendToAll(QString::fromUtf8(envelopeWithPad(pad)));
        cashier.sendToAll(QString::fromUtf8(envelopeWithPad(QStringLiteral("下一条"))));
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 20000);
        const bj::object first = messages.at(0).first().value<bj::object>();
        QCOMPARE(first.at("type").as_string(), "response");
        QVERIFY(json_fields::toQString(first.at("data").at("pad").as_string()) == pad);
        QCOMPARE(json_fields::toQString(
                     messages.at(1).first().value<bj::object>().at("data").at("pad").as_string()),
                 QStringLiteral("下一条"));
        QCOMPARE(client.status(), SocketStatus::connected);
    }

    // Frames exactly as a peer may cut them: a character split over frames is fine; a sequence that is
    // invalid only once the next frame arrives fails the link with close code 1007, and nothing is passed on.
    void utf8IsCheckedPerMessage_data() {
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<bool>("valid");
        const QByteArray cai("\xE8\x8F\x9C"); // 菜
        const QByteArray head = envelopeWithPad(QStringLiteral("@")).split('@').first();
        const QByteArray tail = envelopeWithPad(QStringLiteral("@")).split('@').last();
        QTest::newRow("character split 1+2")
            << QList<QByteArray>{head + cai.left(1), cai.mid(1) + tail} << true;
        QTest::newRow("character split 1+1+1")
            << QList<QByteArray>{head + cai.left(1), cai.mid(1, 1), cai.mid(2) + tail} << true;
        QTest::newRow("invalid across frames")
            << QList<QByteArray>{head + cai.left(2), QByteArray("A") + tail} << false;
        QTest::newRow("character cut off at the end")
            << QList<QByteArray>{head + tail + cai.left(1)} << false;
    }
    void utf8IsCheckedPerMessage() {
        QFETCH(QList<QByteArray>, frames);
        QFETCH(bool, valid);
        LogCapture logs;
        FrameScriptPeer peer(frames);
        WebSocketClient client;
        QSignalSpy messages(&client, &WebSocketClient::messageReceived);
        QVERIFY(open(client, peer.port()));
        QTRY_COMPARE(messages.size(), 1);
        const bj::object message = messages.first().first().value<bj::object>();
        if (valid) {
            QCOMPARE(message.at("type").as_string(), "response");
            QCOMPARE(json_fields::toQString(message.at("data").at("pad").as_string()), QStringLiteral("菜"));
            QCOMPARE(peer.closeCode(), -1);
            QCOMPARE(client.status(), SocketStatus::connected);
            return;
        }
        QCOMPARE(message.at("type").as_string(), "socketError");
        QTRY_COMPARE(peer.closeCode(), WebSocketTransport::closeCodeInvalidText);
        QVERIFY(logs.contains(QStringLiteral("Error decoding message: a text message was not valid UTF-8")));
        QVERIFY(client.hasPendingReconnect());
    }

    // A peer that accepts the connection and never answers the opening handshake: each attempt ends after
    // the time limit as a failed one, the retries follow, and a sane peer on the same port is linked again.
    void silentPeerFailsTheAttemptInTime() {
        LogCapture logs;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const quint16 port = silent.serverPort();
        QList<QTcpSocket *> accepted;
        connect(&silent, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = silent.nextPendingConnection())
                accepted << s;
        });
        WebSocketClient client;
        WebSocketClient::Timing timing = fast();
        timing.openMs = 300;
        timing.reconnectUnitMs = 100;
        client.setTiming(timing);
        client.configure(QStringLiteral("127.0.0.1"), port);
        std::optional<bool> result;
        client.connect(true, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QCOMPARE(accepted.size(), 1);
        QVERIFY(logs.contains(QStringLiteral("Connection error: the link did not open within 300 ms")));
        QCOMPARE(client.status(), SocketStatus::disconnected);
        QCOMPARE(client.reconnectAttempts(), 1);
        QVERIFY(client.hasPendingReconnect());
        // The abandoned connection is closed, not left hanging.
        QTRY_COMPARE(accepted.first()->state(), QAbstractSocket::UnconnectedState);

        // The second attempt times out as well; then the peer is sane again.
        QTRY_COMPARE_WITH_TIMEOUT(client.reconnectAttempts(), 2, 5000);
        silent.close();
        TestCashier cashier;
        QVERIFY(cashier.listen(port));
        QSignalSpy up(&client, &WebSocketClient::autoConnected);
        QTRY_COMPARE_WITH_TIMEOUT(up.size(), 1, 10000);
        QCOMPARE(client.status(), SocketStatus::connected);
        QCOMPARE(client.reconnectAttempts(), 0);
    }

    // Messages handed over are sent in order, each as one frame; the link closes cleanly when asked.
    void sendsInOrderAndClosesCleanly() {
        TestCashier cashier;
        QVERIFY(cashier.listen());
        WebSocketClient client;
        QVERIFY(open(client, cashier.port()));
        QTRY_VERIFY(cashier.last());
        QList<quint16> closeCodes;
        connect(cashier.last(), &QWebSocket::disconnected, this,
                [&, peer = cashier.last()] { closeCodes << quint16(peer->closeCode()); });
        for (int i = 0; i < 50; ++i)
            QVERIFY(client.sendJson(MessageType::request, bj::value(i)));
        client.dispose();
        QTRY_COMPARE(cashier.received.size(), 50);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(cashier.received.at(i),
                     WebSocketClient::encodeEnvelope(MessageType::request, bj::value(i), std::nullopt));
        QTRY_COMPARE(closeCodes, QList<quint16>{quint16(WebSocketTransport::closeCodeNormal)});
    }

    // A peer that sends faster than the Qt thread takes its messages is held back: while the thread is
    // busy, only a bounded number of messages waits in this process and the rest stay with the sender;
    // once the thread is free again every message arrives, in order.
    void aBusyLoopHoldsThePeerBack() {
        constexpr int count = 1000;
        constexpr int size = 64 * 1024; // 64 MB in all: more than the sockets' buffers hold
        FloodPeer peer(count, size);
        WebSocketTransport transport(1024 * 1024);
        QList<QByteArray> received;
        connect(&transport, &WebSocketTransport::messageReceived, this,
                [&](const QByteArray &bytes, bool) { received << bytes.left(bytes.indexOf(' ')); });
        QSignalSpy opened(&transport, &WebSocketTransport::opened);
        transport.open(QStringLiteral("127.0.0.1"), peer.port());
        QTRY_COMPARE(opened.size(), 1);

        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 1500) {
            QThread::msleep(50);
            QVERIFY2(transport.waitingMessages() <= WebSocketTransport::maxWaitingMessages,
                     qPrintable(QString::number(transport.waitingMessages())));
        }
        QVERIFY2(peer.sent() < count, "the whole flood was read while the loop was busy");

        QTRY_COMPARE_WITH_TIMEOUT(received.size(), count, 30000);
        for (int i = 0; i < count; ++i)
            QCOMPARE(received.at(i), QByteArray::number(i));
        QCOMPARE(transport.waitingMessages(), 0);
    }
};

QTEST_MAIN(TestWebSocketTransport)
#include "test_web_socket_transport.moc"
