#pragma once

#include "link/web_socket_client.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class CashierSession;
class QTimer;

// What the kitchen must always see of the link to the main cashier: linked, (re)connecting with the
// attempt, offline since when, or linked in name only because the cashier's card list cannot be read. It
// follows the client's own status and reconnect schedule and the session's pull outcome, never a probe of
// its own.
class LinkStatus : public QObject {
    Q_OBJECT
public:
    enum class State { linked, connecting, offline, unreadable };
    using Clock = std::function<QDateTime()>;

    // Offline since construction until the first link.
    explicit LinkStatus(Clock clock = &QDateTime::currentDateTime, QObject *parent = nullptr);

    // Follows `client` from now on.
    void follow(WebSocketClient *client);
    // Follows the session's client and whether its card list can be read.
    void follow(CashierSession *session);
    // The client's situation; follow() calls it on every change.
    void update(SocketStatus status, bool reconnectPending, int reconnectAttempts);
    // The same automatic pull keeps failing: shown above whatever the socket does meanwhile.
    void setPullBlocked(bool blocked);

    State state() const { return m_state; }
    // The scheduled attempt being waited for or opened (1..3); 0 for a first or manual connect.
    int attempt() const { return m_attempt; }
    // When the link was last lost (or the status was created, before any link).
    QDateTime downSince() const { return m_downSince; }

    // The board was checked against the main cashier's full list and `corrected` lines differed; a
    // correction is shown for a few seconds.
    void noteVerified(int corrected);
    void setCorrectionShownMs(int ms) { m_correctionShownMs = ms; }
    // When the board was last checked (invalid before the first check).
    QDateTime verifiedAt() const { return m_verifiedAt; }
    // The lines the last check corrected while that is being shown, else 0.
    int correctionShown() const { return m_correctionShown; }
    static constexpr int defaultCorrectionShownMs = 5000;

signals:
    void changed();

private:
    Clock m_clock;
    State m_state = State::offline;
    int m_attempt = 0;
    bool m_pullBlocked = false;
    SocketStatus m_status = SocketStatus::disconnected;
    bool m_reconnectPending = false;
    int m_reconnectAttempts = 0;
    QDateTime m_downSince;
    QDateTime m_verifiedAt;
    int m_correctionShown = 0;
    int m_correctionShownMs = defaultCorrectionShownMs;
    QTimer *m_correctionTimer;
};
