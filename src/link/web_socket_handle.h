#pragma once

#include "kitchen/kds_enums.h"
#include "link/web_socket_client.h"

#include <QObject>
#include <QVariantMap>
#include <boost/json.hpp>
#include <functional>
#include <optional>

class CashierLinkEnvironment;
class QTimer;

// The KDS's messages to the main cashier over the WebSocket client: authentication, the two requests
// (one at a time, each with a time limit after which the card list is pulled afresh), and the handling of
// answers and pushes into the card store, card events, toasts and the new-order announcement.
class WebSocketHandle : public QObject {
    Q_OBJECT
public:
    using ProgressListener = std::function<void(bool busy, bool refresh)>;
    using Done = std::function<void(bool)>;

    static inline const QString pullApi = QStringLiteral("shop/busiConfig/v1/pullKDSItemList");
    static inline const QString optApi = QStringLiteral("shop/busiConfig/v1/optKdsItem");
    static constexpr int defaultRequestTimeoutMs = 15000;

    // The process-wide handle over WebSocketClient::instance(); start-up installs its environment.
    static WebSocketHandle &instance();
    WebSocketHandle(WebSocketClient *client, CashierLinkEnvironment *environment, QObject *parent = nullptr);

    void setEnvironment(CashierLinkEnvironment *environment) { m_environment = environment; }
    WebSocketClient *client() const { return m_client; }

    // Opens the link without authentication or automatic reconnects; `done` gets whether it is up.
    void connect(const QString &ip, int port = 9999, Done done = {});
    void authenticate(WebSocketClient::AuthFailure failure, WebSocketClient::AuthSuccess success);
    void pullKdsCardData(bool isRefresh = false, Done done = {});
    void dishStatusTrans(const boost::json::array &items, KdsDishStatusTransType operation, Done done = {});
    // One request at a time: gives false at once (and sends nothing) while another is in flight.
    void sendRequest(const boost::json::object &content, bool cardDataSourceRefresh = false, Done done = {});
    bool disconnect();

    bool saveIpAndPort(const QString &ip);
    std::optional<QVariantMap> getIpAndPort() const;

    void setProgressListener(ProgressListener listener) { m_progress = std::move(listener); }
    bool isBusy() const { return m_busy; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }

    // The three message handlers' entry; public so that the client's stream and tests can feed it.
    void handleMessage(const boost::json::object &message);

private:
    struct Pending {
        quint64 id = 0;
        bool refresh = false;
        Done done;
    };
    void handleAuth(const boost::json::object &data);
    void handleSocketError(const boost::json::object &data);
    void handleResponse(const boost::json::object &data);
    // False (with the reason) when the answer cannot be read; then nothing is applied.
    bool applyResponse(const boost::json::object &data, const QString &api, QString *error);
    void handleOptAnswer(const boost::json::object &data);
    void handlePush(const boost::json::object &data);
    void completePending(bool result);
    void finishRequest(quint64 id, bool result);
    void onRequestTimeout(quint64 id);
    void progress(bool busy, bool refresh);
    QString clientUuid();

    WebSocketClient *m_client;
    CashierLinkEnvironment *m_environment;
    WebSocketClient::AuthFailure m_authFailure;
    WebSocketClient::AuthSuccess m_authSuccess;
    std::optional<Pending> m_pending;
    quint64 m_nextRequest = 1;
    bool m_busy = false;
    QTimer *m_requestTimer;
    int m_requestTimeoutMs = defaultRequestTimeoutMs;
    ProgressListener m_progress;
};
