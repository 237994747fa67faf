#pragma once

#include "link/reconnect_schedule.h"

#include <QObject>
#include <functional>

class QTimer;

// Keeps knocking on the main cashier after the client's own reconnect attempts are spent (or after the
// cashier refused a link that had been good), so that a cashier restart during service heals without a
// sign-in. It only keeps the time: its owner makes each attempt when `attemptDue` fires and reports a
// failed one with `failed()`. Each attempt is logged, once a minute at most.
class LinkHealer : public QObject {
    Q_OBJECT
public:
    // backoff: the growing schedule; slow: a fixed long interval, for a failure that keeps repeating.
    enum class Mode { off, backoff, slow };
    using Clock = std::function<qint64()>; // ms
    static constexpr int defaultSlowIntervalMs = 60000;
    static constexpr int logIntervalMs = 60000;

    explicit LinkHealer(QObject *parent = nullptr);

    void setSchedule(const ReconnectSchedule &schedule) { m_schedule = schedule; }
    void setSlowIntervalMs(int ms) { m_slowIntervalMs = ms; }
    int slowIntervalMs() const { return m_slowIntervalMs; }
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Arms the first attempt. Starting again in the same mode keeps the count; another mode starts over.
    void start(Mode mode);
    // The attempt did not restore the link: arm the next one.
    void failed();
    void stop();

    Mode mode() const { return m_mode; }
    bool active() const { return m_mode != Mode::off; }
    // Attempts made (or armed) since start.
    int attempts() const { return m_attempts; }
    // The wait before the next attempt is running.
    bool waiting() const;

signals:
    // `logged`: this attempt is the one of the minute that goes to the log; the others stay quiet.
    void attemptDue(int attempt, bool logged);
    void activeChanged();

private:
    void arm();
    void fire();

    ReconnectSchedule m_schedule;
    int m_slowIntervalMs = defaultSlowIntervalMs;
    Clock m_clock;
    QTimer *m_timer;
    Mode m_mode = Mode::off;
    int m_attempts = 0;
    qint64 m_lastLogMs = 0;
    bool m_logged = false;
};
