#pragma once

#include "kitchen/cashier_answer.h"
#include "kitchen/cashier_push.h"
#include "link/web_socket_client.h"

#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

class QTimer;

// The cashier protocol over the WebSocket client: authentication, the two requests (one at a time, each
// with a time limit after which the card list is pulled afresh), and the main cashier's replies read once
// into typed answers and pushes. It decides nothing about what they change or show: the card source
// applier and the application listen to its signals.
class CashierSession : public QObject {
    Q_OBJECT
    // True while a request waits for its answer; a second request is refused meanwhile.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // Whether the request in flight (or the last one) is a refresh the user asked for.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY busyChanged)
public:
    using Done = std::function<void(bool)>;
    using AuthFailure = std::function<void(const QString &reason)>;
    using AuthSuccess = std::function<void()>;

    static constexpr int defaultRequestTimeoutMs = 15000;

    // The process-wide session over WebSocketClient::instance().
    static CashierSession &instance();
    explicit CashierSession(WebSocketClient *client, QObject *parent = nullptr);

    WebSocketClient *client() const { return m_client; }
    // The signed-in user's name that operations carry ("" when nobody is signed in).
    void setUserNameSource(std::function<QString()> source) { m_userName = std::move(source); }

    // Opens the link without authentication or automatic reconnects; `done` gets whether it is up.
    void connect(const QString &ip, int port = 9999, Done done = {});
    void authenticate(AuthFailure failure, AuthSuccess success);
    bool disconnect();

    bool saveIpAndPort(const QString &ip);
    std::optional<QVariantMap> getIpAndPort() const;

    // The two requests. One at a time: while another is in flight `done` gets false at once and nothing
    // is sent.
    void pullKdsCardData(bool isRefresh = false, Done done = {});
    void dishStatusTrans(const DishStatusTrans &operation, Done done = {});

    bool isBusy() const { return m_pending.has_value(); }
    bool isRefreshing() const { return m_refreshing; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }

    // The entry of the client's message stream; public so that tests can feed it.
    void handleMessage(const boost::json::object &message);

signals:
    void busyChanged();
    // Every readable answer, after it has ended its request.
    void answered(const CashierAnswer &answer);
    // Every readable push that carries a content.
    void pushed(const CashierPush &push);
    // The link failed or closed; the error text.
    void linkLost(const QString &error);
    // An automatic (re)connect was refused by the main cashier, with its reason.
    void authRefused(const QString &reason);
    // The reconnect attempts are spent: the link stays down until it is connected again.
    void gaveUp();

private:
    struct Pending {
        quint64 id = 0;
        bool refresh = false;
        Done done;
    };
    void sendRequest(const boost::json::object &content, bool refresh, Done done);
    // Takes the pending request out (the session is no longer busy); `refreshing` tells what the overlay
    // showed for it.
    std::optional<Pending> takePending(bool refreshing);
    // Ends the pending request `id`: the session is no longer busy and the caller gets `result`.
    void finishRequest(quint64 id, bool result);
    void onRequestTimeout(quint64 id);
    void onAutoConnected();
    void handleAuth(const boost::json::object &data);
    void handleLinkError(const boost::json::object &data);
    void handleResponse(const boost::json::object &data);
    void logAnswer(CashierApi api, const boost::json::object &data, bool readable, const QString &error);
    void handlePush(const boost::json::object &data);
    QString clientUuid();

    WebSocketClient *m_client;
    std::function<QString()> m_userName;
    AuthFailure m_authFailure;
    AuthSuccess m_authSuccess;
    std::optional<Pending> m_pending;
    bool m_refreshing = false;
    quint64 m_nextRequest = 1;
    QTimer *m_requestTimer;
    int m_requestTimeoutMs = defaultRequestTimeoutMs;
};
