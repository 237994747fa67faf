#pragma once

#include "kitchen/cashier_answer.h"
#include "kitchen/cashier_push.h"
#include "link/link_healer.h"
#include "link/pull_failure_guard.h"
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
// It also keeps a link that was good from staying down: when the client's reconnects are spent or the
// cashier refuses a link that had been authenticated, it reconnects in the background until the cashier
// answers (authenticate, then pull). An automatic pull that fails the same way again and again stops the
// reconnecting into that failure and is retried on a slow schedule.
class CashierSession : public QObject {
    Q_OBJECT
    // True while a request waits for its answer; a second request is refused meanwhile.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // Whether the request in flight (or the last one) is a refresh the user asked for.
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY busyChanged)
    // The card list cannot be read: the same automatic pull failed the same way several times in a row.
    Q_PROPERTY(bool pullBlocked READ isPullBlocked NOTIFY pullBlockedChanged)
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
    // Ends the link on purpose: no reconnect in the background either.
    bool disconnect();

    bool saveIpAndPort(const QString &ip);
    std::optional<QVariantMap> getIpAndPort() const;

    // The two requests. One at a time: while another is in flight `done` gets false at once and nothing
    // is sent.
    void pullKdsCardData(bool isRefresh = false, Done done = {});
    void dishStatusTrans(const DishStatusTrans &operation, Done done = {});
    // A pull that checks the board behind the cook's back: no loading overlay, and a dish operation sent
    // while it runs waits for its answer and goes out right after, instead of being refused.
    void pullQuietly(Done done = {});

    bool isBusy() const { return m_pending.has_value(); }
    // The request in flight is a quiet pull with no operation waiting behind it: the screens neither
    // show a spinner nor hold taps for it.
    bool isQuiet() const { return m_pending && m_pending->quiet && !m_waitingOperation; }
    // A request the screens must wait for is in flight.
    bool holdsTaps() const { return (isBusy() && !isQuiet()) || m_waitingOperation.has_value(); }
    bool isRefreshing() const { return m_refreshing; }
    void setRequestTimeoutMs(int ms) { m_requestTimeoutMs = ms; }

    // The background reconnects (tests shrink their timing).
    LinkHealer *healer() const { return m_healer; }
    bool isPullBlocked() const { return m_pullGuard.tripped(); }

    // The entry of the client's message stream; public so that tests can feed it. `frameBytes`: the size of
    // the frame it came in (none for the client's own messages), which a pull answer's log line tells.
    void handleMessage(const boost::json::object &message, std::size_t frameBytes = 0);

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
    // The reconnect attempts are spent: the link is reconnected in the background from now on.
    void gaveUp();
    // The main cashier accepted the authentication (a sign-in's, a reconnect's or a background one's).
    void authenticated();
    void pullBlockedChanged();

private:
    struct Pending {
        quint64 id = 0;
        bool refresh = false;
        bool counted = false; // an automatic pull on an authenticated link: its outcome is counted
        bool quiet = false;
        Done done;
    };
    struct WaitingOperation {
        boost::json::object content;
        Done done;
    };
    // Sends the operation that waited for a quiet pull, once that pull has ended.
    void sendWaitingOperation();
    void sendRequest(const boost::json::object &content, bool refresh, Done done, bool counted = false,
                     bool quiet = false);
    // Takes the pending request out (the session is no longer busy); `refreshing` tells what the overlay
    // showed for it.
    std::optional<Pending> takePending(bool refreshing);
    // Ends the pending request `id`: the session is no longer busy and the caller gets `result`.
    void finishRequest(quint64 id, bool result);
    void onRequestTimeout(quint64 id);
    void onAutoConnected();
    void onGaveUp();
    // Starts the background reconnects, or arms their next attempt when they already run.
    void heal(LinkHealer::Mode mode);
    void healAttempt(int attempt, bool logged);
    // Closes the link without reconnecting; false when the client is not disconnected afterwards.
    bool closeLink();
    // The outcome of an automatic pull on an authenticated link.
    // cause names the failure (three of the same in a row stop the reconnects); detail only goes to the log.
    void pullFailed(const QString &cause, const QString &detail = {});
    void pullSucceeded();
    void handleAuth(const boost::json::object &data);
    void handleLinkError(const boost::json::object &data);
    std::optional<WebSocketClient::ReadFrame> readFrame(std::string_view frame);
    // `pulled`: the card list the frame reader already read from this answer's bytes.
    void handleResponse(const boost::json::object &data, std::size_t frameBytes,
                        std::optional<KdsCardItemList> pulled = std::nullopt);
    void logAnswer(CashierApi api, const boost::json::object &data, bool readable, const QString &error,
                   qsizetype lines, std::size_t frameBytes);
    void handlePush(const boost::json::object &data);
    QString clientUuid();

    WebSocketClient *m_client;
    std::function<QString()> m_userName;
    AuthFailure m_authFailure;
    AuthSuccess m_authSuccess;
    bool m_autoAuth = false;      // the callbacks above are the session's own (a reconnect's)
    bool m_authenticated = false; // the cashier accepted this link
    LinkHealer *m_healer;
    PullFailureGuard m_pullGuard;
    std::optional<Pending> m_pending;
    std::optional<WaitingOperation> m_waitingOperation;
    bool m_refreshing = false;
    quint64 m_nextRequest = 1;
    QTimer *m_requestTimer;
    int m_requestTimeoutMs = defaultRequestTimeoutMs;
};
