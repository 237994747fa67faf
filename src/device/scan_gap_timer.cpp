/*
 * Runs the callback of the latest start once, unless cancel or another start comes before the
 * interval ends.
 */
#include "device/scan_gap_timer.h"

QtScanGapTimer::QtScanGapTimer() {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_fire) m_fire();
    });
}

void QtScanGapTimer::start(int intervalMs, std::function<void()> fire) {
    m_fire = std::move(fire);
    m_timer.start(intervalMs);
}
