#include "link/board_check_timer.h"

#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "link/cashier_session.h"

#include <QTimer>

BoardCheckTimer::BoardCheckTimer(CashierSession *session, QObject *parent)
    : QObject(parent), m_session(session), m_interval(new QTimer(this)), m_grace(new QTimer(this)) {
    m_grace->setSingleShot(true);
    connect(m_interval, &QTimer::timeout, this, &BoardCheckTimer::onDue);
    connect(m_grace, &QTimer::timeout, this, &BoardCheckTimer::tryCheck);
    connect(session, &CashierSession::busyChanged, this, &BoardCheckTimer::onBusyChanged);
    // The reconnect's own pull has just checked the board.
    connect(session, &CashierSession::authenticated, this, [this] {
        m_due = false;
        m_interval->start(m_intervalMs);
    });
}

int BoardCheckTimer::intervalFromPreferences() {
    const qint64 seconds = SpUtil::instance().getInt(SpKeys::boardCheckSeconds, 0);
    if (seconds <= 0 || seconds > 24 * 3600) return defaultIntervalMs;
    return int(seconds * 1000);
}

void BoardCheckTimer::setIntervalMs(int ms) {
    m_intervalMs = ms;
    if (m_interval->isActive()) m_interval->start(ms);
}

void BoardCheckTimer::onDue() {
    if (m_due) return; // still waiting for an idle link: the wait must not start over
    m_due = true;
    m_grace->start(m_idleGraceMs);
}

void BoardCheckTimer::onBusyChanged() {
    // Every request (a tap's too) restarts the grace time, so the check follows the cook, not the reverse.
    if (m_due) m_grace->start(m_idleGraceMs);
}

void BoardCheckTimer::tryCheck() {
    if (!m_due || m_session->isBusy()) return; // busyChanged brings it back
    m_due = false;
    // Without a link there is nothing to check against; the reconnect's pull does it.
    if (m_session->client()->status() != SocketStatus::connected) return;
    m_session->pullQuietly();
}
