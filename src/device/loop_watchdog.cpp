/*
 * Compares the time between timer ticks with the planned interval and reports an excess over the
 * threshold to the log and by signal. start() takes the first reading, check() replaces it at each
 * tick, and stop() clears it so a pause is not taken for a stall.
 */
#include "device/loop_watchdog.h"

#include "device/log_work.h"

#include <QElapsedTimer>
#include <QTimer>
#include <utility>

namespace {
// Everything runs on the one event loop, so the mark needs no lock.
struct Mark {
    const char *what = nullptr;
    qint64 at = 0;
};
Mark &mark() {
    static Mark m;
    return m;
}
qint64 monotonicMs() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}
} // namespace

LoopWatchdog::LoopWatchdog(QObject *parent)
    : QObject(parent), m_clock(&monotonicMs), m_timer(new QTimer(this)) {
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &LoopWatchdog::check);
}

void LoopWatchdog::start(int tickMs) {
    m_tickMs = tickMs;
    m_last = m_clock();
    m_timer->start(tickMs);
}

void LoopWatchdog::stop() {
    m_timer->stop();
    m_last = -1;
}

void LoopWatchdog::markStarted(const char *what) {
    // Only the pointer is kept, so the text must outlive the mark, as a string literal does.
    mark() = {what, monotonicMs()};
}

QString LoopWatchdog::lastStarted() {
    const Mark m = mark();
    if (!m.what) return QStringLiteral("nothing marked");
    return QStringLiteral("%1 (started %2 ms before the check)")
        .arg(QLatin1String(m.what))
        .arg(monotonicMs() - m.at);
}

void LoopWatchdog::check() {
    const qint64 now = m_clock();
    const qint64 previous = std::exchange(m_last, now);
    if (previous < 0) return;
    // With a 100 ms tick and a 250 ms threshold, ticks 420 ms apart are 320 ms late and reported;
    // 350 ms apart is exactly 250 and passes.
    const qint64 late = now - previous - m_tickMs;
    if (late <= m_thresholdMs) return;
    const QString activity = lastStarted();
    LogWork::instance().writeLog(
        QStringLiteral("event loop stalled %1 ms; last started: %2").arg(late).arg(activity));
    emit stalled(late, activity);
}
