/*
 * Drives the connecting dialog as a small state machine on two timers. open() starts the tick,
 * step() raises the progress and starts the loader at 0.9, and the loader's callback starts the
 * closing delay. Every way out goes through finish(), which resets the state and reports the
 * result to the caller.
 */
#include "app/connect_mian_cashier_dialog.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <cmath>

ConnectMianCashierDialog::ConnectMianCashierDialog(Loader loader, QObject *parent)
    : QObject(parent), m_loader(std::move(loader)), m_tick(new QTimer(this)), m_close(new QTimer(this)) {
    m_tick->setInterval(40);
    connect(m_tick, &QTimer::timeout, this, &ConnectMianCashierDialog::step);
    m_close->setSingleShot(true);
    connect(m_close, &QTimer::timeout, this, [this] { finish(true); });
}

void ConnectMianCashierDialog::setDurations(int riseMs, int closeDelayMs) {
    m_riseMs = riseMs;
    m_closeDelayMs = closeDelayMs;
}

QString ConnectMianCashierDialog::percentText() const {
    // Rounding matters: 0.29 * 100 lies just below 29 in a double, and truncation would show 28%.
    return QString::number(int(std::lround(m_progress * 100))) + QLatin1Char('%');
}

void ConnectMianCashierDialog::setProgress(double value) {
    // qFuzzyCompare is unreliable when one value is 0, so both are shifted by 1.
    if (qFuzzyCompare(value + 1, m_progress + 1)) return;
    m_progress = value;
    emit progressChanged();
}

void ConnectMianCashierDialog::open(std::function<void(bool)> closed) {
    if (m_shown) finish(false);
    m_closed = std::move(closed);
    m_shown = true;
    m_loading = false;
    ++m_generation;
    setProgress(0);
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    m_tick->start();
    emit shownChanged();
}

void ConnectMianCashierDialog::step() {
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - m_startedMs;
    // With a rise of 2000 ms, 1000 ms elapsed gives 0.45. A rise of 0 or less skips the division
    // and reaches 0.9 on the first tick.
    const double value = m_riseMs > 0 ? std::min(0.9, 0.9 * double(elapsed) / m_riseMs) : 0.9;
    setProgress(value);
    if (value < 0.9 || m_loading) return;
    m_tick->stop();
    m_loading = true;
    QPointer<ConnectMianCashierDialog> self(this);
    const int generation = m_generation;
    m_loader([self, generation] {
        // A load that ends after a cancel (or for an earlier dialog) changes nothing.
        if (!self || !self->m_shown || self->m_generation != generation) return;
        self->setProgress(1.0);
        self->m_close->start(self->m_closeDelayMs);
    });
}

void ConnectMianCashierDialog::cancel() {
    if (m_shown) finish(false);
}

void ConnectMianCashierDialog::finish(bool loaded) {
    m_tick->stop();
    // Stopping this timer keeps a cancel during the closing delay from being followed by
    // finish(true).
    m_close->stop();
    m_shown = false;
    m_loading = false;
    ++m_generation;
    emit shownChanged();
    // The callback is moved out before it runs, so it may call open() again without its new
    // callback being lost.
    if (auto closed = std::exchange(m_closed, {})) closed(loaded);
}
