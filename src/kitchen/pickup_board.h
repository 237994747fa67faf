#pragma once

#include "kitchen/item_list.h"

#include <QHash>
#include <QList>
#include <QString>

// One order on the guests' board: the number a guest listens for (the pickup number, or the table of a
// dine-in order without one).
struct PickupBoardEntry {
    QString orderId;
    QString label;
    qint64 since = 0; // making: the order's time; ready: when it became ready
    bool operator==(const PickupBoardEntry &) const = default;
};

struct PickupBoardView {
    QList<PickupBoardEntry> making; // oldest order first
    QList<PickupBoardEntry> ready;  // most recently ready first
    QStringList newlyReady;         // orders that turned ready since the last update (for the chime)
};

// Which orders the guests' board shows where. An order is ready when every line of it on this display is
// done: nothing waits at side ingredients or cooking, nor at food delivery when this display delivers
// (where it does not, a cooked dish is done here). Refunded units count for nothing, and an order with
// nothing left to make is not shown. A ready order stays for `stayMs` from the moment it became ready:
// the latest finish of its lines when they all say it, else when this board first saw it ready. An order
// without a pickup number or a dine-in table has no number to call and is left out.
class PickupBoard {
public:
    PickupBoardView update(const QList<ItemList> &lines, bool delivers, qint64 now, qint64 stayMs);
    // The first update with orders after start (or a reset) only learns what is ready: the kitchen
    // finished those before, so they do not chime again.
    void reset();

    static QString labelOf(const ItemList &line);
    static bool lineDone(const ItemList &line, bool delivers);

private:
    QHash<QString, qint64> m_readySince;
    bool m_primed = false;
};
