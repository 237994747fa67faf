// The main cashier link: WebSocket round trip, push-to-store latency with a full card list, and the
// loopback scan. Everything talks to 127.0.0.0/8 only.

#include "app/app_cashier_link.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen_board.h"
#include "link/lan_ip_scanner.h"
#include "link/web_socket_handle.h"
#include "spin_until.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <benchmark/benchmark.h>

namespace bj = boost::json;

namespace {
// A loopback WebSocket server that answers "auth" and keeps the last peer.
struct BenchCashier {
    // The address of this object is captured by the handlers below, so it must stay where it was
    // constructed. `peer` is null until the event loop has delivered a connection.
    QWebSocketServer server{QStringLiteral("bench"), QWebSocketServer::NonSecureMode};
    QWebSocket *peer = nullptr;
    BenchCashier() {
        // Port 0 lets the system pick a free port, which the benchmark then reads back with
        // serverPort().
        server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QWebSocket::textMessageReceived, [this](const QString &text) {
                // A plain substring match: it holds only while the client writes the key and value
                // without a space between them. Other messages get no answer.
                if (text.contains(QStringLiteral("\"type\":\"auth\"")))
                    peer->sendTextMessage(QStringLiteral(
                        R"({"type":"auth","data":{"clientId":"b1","message":{"status":"00"}}})"));
            });
        });
    }
};

} // namespace

// Times one ping until its pong comes back. Client and server share this thread, so both ends
// advance only while spinUntil runs the event loop.
static void BM_PingRoundTrip(benchmark::State &state) {
    QWebSocketServer server(QStringLiteral("bench"), QWebSocketServer::NonSecureMode);
    server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    QList<QWebSocket *> peers;
    QObject::connect(&server, &QWebSocketServer::newConnection,
                     [&] { peers << server.nextPendingConnection(); });
    QWebSocket client;
    client.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.serverPort())));
    // Both ends are awaited, because the client can report itself connected before the server has
    // handed over its socket.
    if (!spinUntil([&] { return client.state() == QAbstractSocket::ConnectedState && !peers.isEmpty(); })) {
        state.SkipWithError("no link");
        return;
    }
    bool answered = false;
    QObject::connect(&client, &QWebSocket::pong, [&](quint64, const QByteArray &) { answered = true; });
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // Cleared before the ping goes out, so the previous iteration's pong can't end this wait.
        answered = false;
        client.ping("kds");
        spinUntil([&] { return answered; });
        // Manual timing takes seconds, hence the division of the nanoseconds by 1e9.
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_PingRoundTrip)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From a push frame leaving the cashier to the store's new state, with a full card list loaded.
static void BM_PushToStore(benchmark::State &state) {
    BenchCashier cashier;
    WebSocketClient client;
    WebSocketHandle handle(&client);
    HomeCardSourceDataNotifier store;
    EventBusUtil bus;
    CardSourceApplier applier(&store, &bus);
    // Declared after the handle, applier and store it points to, so it is destroyed before them.
    AppCashierLink link(&handle, &applier, &store);
    bool up = false;
    handle.connect(QStringLiteral("127.0.0.1"), cashier.server.serverPort(), [&](bool ok) { up = ok; });
    bool authed = false;
    if (!spinUntil([&] { return up; })) {
        state.SkipWithError("no link");
        return;
    }
    handle.authenticate([](const QString &) {}, [&] { authed = true; });
    if (!spinUntil([&] { return authed; })) {
        state.SkipWithError("no auth");
        return;
    }
    // A board of full lines as the simulator makes them; each push moves a unit of a random line.
    qint64 now = 1'750'000'000'000;
    KitchenBoard board(int(state.range(0)), now);
    store.setState(*KdsCardItemList::fromJsonText(board.pullAnswer()));
    // Taken after the full list is loaded, so that load can't be mistaken for the first push's
    // arrival.
    quint64 seen = store.state().revision();
    for (auto _ : state) {
        now += 1000;
        // Built before the timer starts: making a frame parses and serializes a line of the board,
        // which is not part of the latency.
        const QString frame = board.nextPushFrame(now);
        QElapsedTimer t;
        t.start();
        cashier.peer->sendTextMessage(frame);
        // A changed revision is the sign that the push has travelled through link and applier into
        // the store.
        spinUntil([&] { return store.state().revision() != seen; });
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        seen = store.state().revision();
    }
    handle.disconnect();
}
// The argument is the number of lines on the board, so the two runs show how the latency depends
// on its size.
BENCHMARK(BM_PushToStore)->Arg(10)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole scan of 127.0.0.1-254 with listeners on 127.0.0.30 and 127.0.0.5.
static void BM_LanScanLoopback(benchmark::State &state) {
    QTcpServer at30, at5;
    quint16 port = 0;
    // Both listeners need the same port number on different addresses. The system picks one for
    // the first; if it is taken on the second address, the first is closed and another is tried,
    // up to 20 times. `port` stays 0 until a pair is bound, which ends the loop.
    for (int attempt = 0; attempt < 20 && !port; ++attempt) {
        if (!at30.listen(QHostAddress(QStringLiteral("127.0.0.30")), 0)) continue;
        if (at5.listen(QHostAddress(QStringLiteral("127.0.0.5")), at30.serverPort()))
            port = at30.serverPort();
        else
            at30.close();
    }
    if (!port) {
        state.SkipWithError("no listeners");
        return;
    }
    LanIpScanner scanner([] { return std::optional<QString>(QStringLiteral("127.0.0.1")); });
    scanner.setPort(port);
    for (auto _ : state) {
        // Empty until the callback runs, which tells an unfinished scan from one that found no
        // hosts.
        std::optional<QStringList> found;
        QElapsedTimer t;
        t.start();
        scanner.scanLanIp([&](QStringList hosts) { found = hosts; });
        spinUntil([&] { return found.has_value(); });
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        // Exactly two listeners are up, so any other count marks the run as failed instead of
        // reporting its time.
        if (found->size() != 2) state.SkipWithError("listeners not found");
        // Accepted probe connections are dropped so the listeners never fill up.
        while (QTcpSocket *s = at30.nextPendingConnection())
            s->deleteLater();
        while (QTcpSocket *s = at5.nextPendingConnection())
            s->deleteLater();
    }
}
BENCHMARK(BM_LanScanLoopback)->UseManualTime()->Unit(benchmark::kMillisecond);
