#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QTimer;

// Watches the event loop from inside: a short timer measures how late it fires, and every stall longer
// than the threshold goes to the log with what was running then (the last piece of work marked as started).
// A stall is seen only after it ended, so the mark is kept until the next one replaces it.
class LoopWatchdog : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // monotonic ms
    static constexpr int defaultTickMs = 100;
    static constexpr int defaultThresholdMs = 250;

    explicit LoopWatchdog(QObject *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setThresholdMs(int ms) { m_thresholdMs = ms; }
    void start(int tickMs = defaultTickMs);
    void stop();

    // Names the work that starts now (a pull apply, a model reset, a push); cheap enough for hot paths.
    static void markStarted(const char *what);
    static QString lastStarted();

    // One tick: measures the lateness since the previous one (the timer calls it; tests call it directly).
    void check();

signals:
    void stalled(qint64 ms, const QString &activity);

private:
    Clock m_clock;
    QTimer *m_timer;
    int m_tickMs = defaultTickMs;
    int m_thresholdMs = defaultThresholdMs;
    qint64 m_last = -1;
};
