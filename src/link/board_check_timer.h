#pragma once

#include <QObject>

class CashierSession;
class QTimer;

// Checks the board against the main cashier every few minutes with a quiet pull, so that a push the link
// lost is healed without a reconnect. A check never competes with the cook: while a request is in flight it
// waits, and it goes out only after the link has been idle for a short grace time (a cook tapping card after
// card keeps the slot). A reconnect pulls by itself, so the interval starts over when the cashier answers.
class BoardCheckTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int defaultIntervalMs = 5 * 60 * 1000;
    static constexpr int defaultIdleGraceMs = 1500;

    explicit BoardCheckTimer(CashierSession *session, QObject *parent = nullptr);

    void setIntervalMs(int ms);
    int intervalMs() const { return m_intervalMs; }
    void setIdleGraceMs(int ms) { m_idleGraceMs = ms; }
    // A check is due and waits for the link to go idle.
    bool deferred() const { return m_due; }

    // The interval from the preferences (seconds; the default when absent or not positive).
    static int intervalFromPreferences();

private:
    void onDue();
    void onBusyChanged();
    void tryCheck();

    CashierSession *m_session;
    QTimer *m_interval;
    QTimer *m_grace;
    int m_intervalMs = defaultIntervalMs;
    int m_idleGraceMs = defaultIdleGraceMs;
    bool m_due = false;
};
