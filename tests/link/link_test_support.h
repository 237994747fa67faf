#pragma once

// Shared pieces of the link tests: a scriptable cashier on loopback, the program's wiring around a client,
// and fakes for the screen seams and the log files.

#include "app/app_cashier_link.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/ui_seams.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/cashier_session.h"

#include <QHostAddress>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <boost/json.hpp>
#include <functional>

// A WebSocket peer on 127.0.0.1 whose answers each test scripts. By default it answers "auth" with
// status "00" and the id below and "ping" with "pong"; everything received is kept.
class TestCashier : public QObject {
public:
    QString clientId = QStringLiteral("cid-1");
    bool answerPings = true;
    int pingsToIgnore = 0; // the first this many pings go unanswered
    bool answerAuth = true;
    QString authStatus = QStringLiteral("00");
    std::function<void(QWebSocket *, const boost::json::object &)> onRequest;
    QStringList received;
    QList<QWebSocket *> peers;

    explicit TestCashier(QObject *parent = nullptr) : QObject(parent) {
        m_server =
            new QWebSocketServer(QStringLiteral("test-cashier"), QWebSocketServer::NonSecureMode, this);
        connect(m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *peer = m_server->nextPendingConnection()) {
                // The server hands its sockets over unowned: the cashier owns them, and frees each as it
                // goes away.
                peer->setParent(this);
                peers.append(peer);
                connect(peer, &QWebSocket::textMessageReceived, this,
                        [this, peer](const QString &text) { onText(peer, text); });
                connect(peer, &QWebSocket::disconnected, this, [this, peer] {
                    peers.removeAll(peer);
                    peer->deleteLater();
                });
            }
        });
    }
    bool listen(quint16 port = 0, const QString &address = QStringLiteral("127.0.0.1")) {
        return m_server->listen(QHostAddress(address), port);
    }
    quint16 port() const { return m_server->serverPort(); }
    void close() { m_server->close(); }
    QWebSocket *last() const { return peers.isEmpty() ? nullptr : peers.last(); }
    void sendToAll(const QString &text) {
        for (QWebSocket *peer : std::as_const(peers))
            peer->sendTextMessage(text);
    }
    void dropAll() {
        for (QWebSocket *peer : QList<QWebSocket *>(peers))
            peer->abort();
    }
    int countReceived(const QString &type) const {
        int n = 0;
        for (const QString &text : received)
            if (text.contains(QStringLiteral("\"type\":\"%1\"").arg(type))) ++n;
        return n;
    }
    static QString frame(const QString &type, const QString &clientIdValue, const QString &extraData = {}) {
        QString data =
            clientIdValue.isNull() ? QString() : QStringLiteral("\"clientId\":\"%1\"").arg(clientIdValue);
        if (!extraData.isEmpty()) data += (data.isEmpty() ? QString() : QStringLiteral(",")) + extraData;
        return QStringLiteral("{\"type\":\"%1\",\"data\":{%2}}").arg(type, data);
    }

private:
    void onText(QWebSocket *peer, const QString &text) {
        received.append(text);
        boost::system::error_code ec;
        const QByteArray utf8 = text.toUtf8();
        boost::json::value v =
            boost::json::parse(std::string_view(utf8.constData(), size_t(utf8.size())), ec);
        if (ec || !v.is_object()) return;
        const boost::json::object &o = v.as_object();
        const std::string_view type = o.at("type").as_string();
        if (type == "ping" && pingsToIgnore > 0) {
            --pingsToIgnore;
            return;
        }
        if (type == "ping" && answerPings) peer->sendTextMessage(frame(QStringLiteral("pong"), clientId));
        if (type == "auth" && answerAuth)
            peer->sendTextMessage(frame(QStringLiteral("auth"), clientId,
                                        QStringLiteral("\"message\":{\"status\":\"%1\",\"message\":\"%2\"}")
                                            .arg(authStatus, authStatus == QLatin1String("00")
                                                                 ? QStringLiteral("ok")
                                                                 : QStringLiteral("该KDS未绑定"))));
        if (type == "request" && onRequest) onRequest(peer, o);
    }
    QWebSocketServer *m_server = nullptr;
};

// The program's wiring around a client: the protocol session, a card store with its bus and applier, and
// the program's side of the link (its dialogs and toasts go to the screen seams).
struct WiredLink {
    explicit WiredLink(WebSocketClient *client) : session(client) {}
    CashierSession session;
    HomeCardSourceDataNotifier store;
    EventBusUtil bus;
    CardSourceApplier applier{&store, &bus};
    AppCashierLink link{&session, &applier, &store};
};

// Records what the core asks of the screens; dialogs can be answered at once.
class FakeScreens : public ToastSink, public DialogSink, public NavigationSink, public LoadingSink {
public:
    QStringList toasts;
    QStringList centerToasts;
    QList<AlertDialogRequest> dialogs;
    QStringList routes;
    QVariantList routeExtras;
    int loadingShown = 0;
    bool confirmDialogs = false;

    FakeScreens() { install(this); }
    ~FakeScreens() override { install(nullptr); }
    void toast(const QString &text) override { toasts << text; }
    void showToastCenter(const QString &text) override { centerToasts << text; }
    QList<int> closedDialogs;
    int showAlertDialog(const AlertDialogRequest &request) override {
        dialogs << request;
        if (confirmDialogs && request.onConfirm) request.onConfirm();
        return int(dialogs.size());
    }
    void closeDialog(int id) override { closedDialogs << id; }
    void pushReplacement(const QString &location, const QVariant &extra) override {
        routes << location;
        routeExtras << extra;
    }
    void pushNamed(const QString &name, const QVariant &) override { routes << name; }
    void pop(const QVariant &) override {}
    QList<bool> loadingDismissible;
    void show() override { ++loadingShown; }
    void showLoading(bool barrierDismissible) override {
        loadingDismissible << barrierDismissible;
        show();
    }
    void dismiss() override {}

private:
    static void install(FakeScreens *s) {
        ToastUtils::setSink(s);
        DialogUtils::setSink(s);
        RouterHelper::setSink(s);
        RequestLoading::setSink(s);
    }
};

// Log files go to a temporary folder; written lines can be read back per log type.
class LogCapture : public QObject {
public:
    LogCapture() {
        FileUtils::instance().setSupportDirOverride(m_dir.path());
        connect(&LogWork::instance(), &LogWork::entryWritten, this,
                [this](const QString &file, const QString &line) {
                    m_lines.append({file, line});
                });
    }
    // Every line written so far whose file belongs to `type`, texts only.
    QStringList lines(const QString &type = QStringLiteral("socketConnect")) {
        LogWork::instance().flush();
        QStringList out;
        for (const auto &[file, line] : std::as_const(m_lines)) {
            if (!file.endsWith(type + QStringLiteral(".log"))) continue;
            out << line.mid(line.indexOf(QChar(0xFF1A)) + 1).trimmed();
        }
        return out;
    }
    bool contains(const QString &text, const QString &type = QStringLiteral("socketConnect")) {
        return lines(type).contains(text);
    }
    void clear() {
        LogWork::instance().flush();
        m_lines.clear();
    }

private:
    QTemporaryDir m_dir;
    QList<std::pair<QString, QString>> m_lines;
};
