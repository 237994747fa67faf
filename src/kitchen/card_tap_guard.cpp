/*
 * Checks each tap against the last accepted one and the recent layout changes.
 */
#include "kitchen/card_tap_guard.h"

void CardTapGuard::layoutChanged(int firstRow, qint64 nowMs) {
    forgetSettled(nowMs);
    m_changes.append({qMax(0, firstRow), nowMs});
}

bool CardTapGuard::accept(int row, qint64 nowMs, bool requestInFlight) {
    forgetSettled(nowMs);
    // At 500 ms, a repeat after 499 ms is refused and one after 500 passes. Refused taps don't
    // restart the wait.
    if (row == m_lastRow && (requestInFlight || nowMs - m_lastAt < m_settleMs)) return false;
    for (const Change &change : m_changes)
        if (change.firstRow <= row) return false;
    m_lastRow = row;
    m_lastAt = nowMs;
    return true;
}

void CardTapGuard::forgetSettled(qint64 nowMs) {
    m_changes.removeIf([&](const Change &change) { return nowMs - change.at >= m_settleMs; });
}
