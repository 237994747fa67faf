/*
 * Paces repeated link attempts with a one-shot timer. start() and failed() both go through arm(),
 * the timeout reaches fire(), and fire() counts the attempt and emits attemptDue. Nothing arms the
 * timer again after that until the owner calls failed() or start().
 */
#include "link/link_healer.h"

#include "device/log_work.h"

#include <QDateTime>
#include <QTimer>

LinkHealer::LinkHealer(QObject *parent)
    : QObject(parent), m_clock(&QDateTime::currentMSecsSinceEpoch), m_timer(new QTimer(this)) {
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LinkHealer::fire);
}

void LinkHealer::start(Mode mode) {
    if (mode == Mode::off) {
        stop();
        return;
    }
    if (mode == m_mode) {
        if (!waiting()) arm();
        return;
    }
    const bool wasActive = active();
    m_mode = mode;
    m_attempts = 0;
    arm();
    if (!wasActive) emit activeChanged();
}

void LinkHealer::failed() {
    if (active()) arm();
}

void LinkHealer::stop() {
    m_timer->stop();
    if (!active()) return;
    m_mode = Mode::off;
    m_attempts = 0;
    // With no last log line remembered, the first attempt after the next start is logged at once.
    m_logged = false;
    emit activeChanged();
}

bool LinkHealer::waiting() const {
    return m_timer->isActive();
}

void LinkHealer::arm() {
    // The count rises only in fire(), so arming twice before a timeout restarts the same wait:
    // with m_attempts at 0 the backoff asks for delayMs(1) both times.
    const int next = m_attempts + 1;
    m_timer->start(m_mode == Mode::slow ? m_slowIntervalMs : m_schedule.delayMs(next));
}

void LinkHealer::fire() {
    if (!active()) return;
    ++m_attempts;
    const qint64 now = m_clock();
    // A cashier away for an hour must not fill the log: one line a minute tells that the display still tries.
    const bool logged = !m_logged || now - m_lastLogMs >= logIntervalMs;
    if (logged) {
        m_logged = true;
        m_lastLogMs = now;
        LogWork::instance().writeLog(
            QStringLiteral("Reconnecting to the main cashier in the background, attempt %1").arg(m_attempts),
            LogErrorType::socketConnect);
    }
    emit attemptDue(m_attempts, logged);
}
