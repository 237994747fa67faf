#pragma once

#include <QList>
#include <QtGlobal>

// Whether a tap on a card (or a bump-bar key on the selected card) may act. A cook's second tap, a
// bouncing key or a tap while the grid rearranges must never act on a card the cook has not seen, so:
//  - a repeat on the place of the last accepted tap is ignored while a dish request is in flight, and
//    for `settleMs` after that tap;
//  - a tap on a place whose card changed under the pointer (a card inserted, removed or moved at or
//    before that place) less than `settleMs` ago is ignored.
// A place is a row of one card list; times are milliseconds of a monotonic clock.
class CardTapGuard {
public:
    // Long enough for a double tap or a key bounce (both well under 250 ms apart), short enough that a
    // cook who means the card that slid in waits no longer than a glance.
    static constexpr qint64 defaultSettleMs = 500;

    explicit CardTapGuard(qint64 settleMs = defaultSettleMs) : m_settleMs(settleMs) {}

    // The cards from `firstRow` on changed places (0 for a whole new list).
    void layoutChanged(int firstRow, qint64 nowMs);
    // Whether a tap on `row` acts; an accepted tap becomes the one a repeat is measured against.
    bool accept(int row, qint64 nowMs, bool requestInFlight);

    qint64 settleMs() const { return m_settleMs; }

private:
    struct Change {
        int firstRow;
        qint64 at;
    };
    void forgetSettled(qint64 nowMs);

    qint64 m_settleMs;
    QList<Change> m_changes; // those younger than the settle time
    int m_lastRow = -1;
    qint64 m_lastAt = 0;
};
