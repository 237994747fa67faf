/*
 * Reduces the socket status, the pending reconnect and the blocked pull to one state with an
 * attempt number. Both follow() overloads and setPullBlocked() end in update(), which keeps the
 * raw inputs so that a change of the block alone can be evaluated again. The correction count from
 * noteVerified() runs beside this on its own timer.
 */
#include "link/link_status.h"

#include "link/cashier_session.h"

#include <QTimer>

LinkStatus::LinkStatus(Clock clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_downSince(m_clock()),
      m_correctionTimer(new QTimer(this)) {
    m_correctionTimer->setSingleShot(true);
    connect(m_correctionTimer, &QTimer::timeout, this, [this] {
        m_correctionShown = 0;
        emit changed();
    });
}

void LinkStatus::noteVerified(int corrected) {
    m_verifiedAt = m_clock();
    if (corrected > 0) {
        m_correctionShown = corrected;
        m_correctionTimer->start(m_correctionShownMs);
    }
    emit changed();
}

void LinkStatus::follow(WebSocketClient *client) {
    auto refresh = [this, client] {
        update(client->status(), client->hasPendingReconnect(), client->reconnectAttempts());
    };
    connect(client, &WebSocketClient::statusChanged, this, refresh);
    connect(client, &WebSocketClient::reconnectChanged, this, refresh);
    // The signals tell only of later changes, so the present situation is read once here.
    refresh();
}

void LinkStatus::follow(CashierSession *session) {
    follow(session->client());
    connect(session, &CashierSession::pullBlockedChanged, this,
            [this, session] { setPullBlocked(session->isPullBlocked()); });
    setPullBlocked(session->isPullBlocked());
}

void LinkStatus::setPullBlocked(bool blocked) {
    if (blocked == m_pullBlocked) return;
    m_pullBlocked = blocked;
    update(m_status, m_reconnectPending, m_reconnectAttempts);
}

void LinkStatus::update(SocketStatus status, bool reconnectPending, int reconnectAttempts) {
    m_status = status;
    m_reconnectPending = reconnectPending;
    m_reconnectAttempts = reconnectAttempts;
    State next = State::offline;
    if (m_pullBlocked)
        next = State::unreadable;
    else if (status == SocketStatus::connected)
        next = State::linked;
    else if (status == SocketStatus::connecting || reconnectPending)
        next = State::connecting;
    // Outside connecting the attempt is 0, so a changed count alone emits nothing there; while
    // connecting, a step from 1 to 2 does.
    const int attempt = next == State::connecting ? reconnectAttempts : 0;
    if (next == m_state && attempt == m_attempt) return;
    // Only leaving linked sets the time, so going on from connecting to offline keeps the moment
    // of the loss.
    if (m_state == State::linked) m_downSince = m_clock();
    m_state = next;
    m_attempt = attempt;
    emit changed();
}
