/*
 * Groups the dish lines by order and sorts the orders into those being made and those ready to
 * collect. Each update recomputes everything from the lines; only the moment each order became
 * ready and whether a first filled update has passed are carried over. These two decide how long a
 * ready order stays and whether it is reported as newly ready.
 */
#include "kitchen/pickup_board.h"

#include <QSet>
#include <algorithm>

namespace {

const QSet<QString> kDineInSources{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

double num(const std::optional<double> &v) {
    return v.value_or(0.0);
}

// Units still to make here; refunded units are off every count already.
double openUnits(const ItemList &line, bool delivers) {
    // Units at delivery are open only when this display delivers. With just 2 units delivering, a
    // delivering display has 2 open and 0 done, any other 0 open and 2 done.
    return num(line.preparingNum()) + num(line.cookingNum()) + (delivers ? num(line.deliveringNum()) : 0.0);
}

double doneUnits(const ItemList &line, bool delivers) {
    return num(line.completedNum()) + (delivers ? 0.0 : num(line.deliveringNum()));
}

// When the line's last piece of work here ended, 0 when the line does not say.
qint64 finishOf(const ItemList &line, bool delivers) {
    // A cooked time alone does not end the work on a display that delivers, so delivered units
    // take the delivery time.
    const auto &t = delivers && num(line.completedNum()) > 0 ? line.deliveredTime() : line.cookedTime();
    return t.value_or(0);
}

struct OrderAcc {
    PickupBoardEntry entry;
    bool anyOpen = false;
    qint64 latestFinish = 0;
    bool everyFinishKnown = true;
};

} // namespace

QString PickupBoard::labelOf(const ItemList &line) {
    const QString pickup = line.pickupNum().value_or(QString()).trimmed();
    if (!pickup.isEmpty()) return pickup;
    if (kDineInSources.contains(line.orderSource().value_or(QString())))
        return line.tableDesc().value_or(QString()).trimmed();
    return {};
}

// The same test update makes for each line; the two must stay in step.
bool PickupBoard::lineDone(const ItemList &line, bool delivers) {
    return openUnits(line, delivers) <= 0 && doneUnits(line, delivers) > 0;
}

void PickupBoard::reset() {
    m_readySince.clear();
    m_primed = false;
}

PickupBoardView PickupBoard::update(const QList<ItemList> &lines, bool delivers, qint64 now, qint64 stayMs) {
    QHash<QString, OrderAcc> orders;
    // Keeps the orders in the sequence the lines bring them, as QHash has none; the stable sorts
    // below then leave equal times in that sequence.
    QStringList order;
    for (const ItemList &line : lines) {
        const QString id = line.busiOrderId().value_or(QString());
        const bool open = openUnits(line, delivers) > 0;
        const bool done = !open && doneUnits(line, delivers) > 0;
        if (id.isEmpty() || (!open && !done)) continue; // wholly refunded: nothing to call for
        auto it = orders.find(id);
        if (it == orders.end()) {
            it = orders.insert(id, OrderAcc{{id, labelOf(line), line.createTime().value_or(0)}});
            order << id;
        }
        OrderAcc &acc = *it;
        // The first line that has a label names the order.
        if (acc.entry.label.isEmpty()) acc.entry.label = labelOf(line);
        acc.entry.since = std::min(acc.entry.since, line.createTime().value_or(acc.entry.since));
        acc.anyOpen = acc.anyOpen || open;
        if (done) {
            const qint64 finish = finishOf(line, delivers);
            acc.everyFinishKnown = acc.everyFinishKnown && finish > 0;
            acc.latestFinish = std::max(acc.latestFinish, finish);
        }
    }

    PickupBoardView view;
    QHash<QString, qint64> readySince;
    for (const QString &id : order) {
        OrderAcc &acc = orders[id];
        if (acc.entry.label.isEmpty()) continue;
        // An order with open work is not carried into readySince, so one that is reopened loses
        // its old ready time and can be reported as new again.
        if (acc.anyOpen) {
            view.making << acc.entry;
            continue;
        }
        qint64 since = m_readySince.value(id, 0);
        const bool wasReady = since > 0;
        // Lines finished at 1000 and 4000 make the order ready at 4000. A finish later than `now`
        // is held to `now`, so it cannot lengthen the stay.
        if (!wasReady)
            since = acc.everyFinishKnown && acc.latestFinish > 0 ? std::min(acc.latestFinish, now) : now;
        // Recorded before the stay check: an expired order keeps its first ready time and does not
        // return to the board. With since 4000 and a stay of 3000 it is shown at 6999 and gone at
        // 7000.
        readySince.insert(id, since);
        if (now - since >= stayMs) continue;
        if (!wasReady && m_primed) view.newlyReady << id;
        view.ready << PickupBoardEntry{id, acc.entry.label, since};
    }
    // Replacing the map forgets orders that are no longer among the lines.
    m_readySince = readySince;
    m_primed = m_primed || !orders.isEmpty();

    std::stable_sort(view.making.begin(), view.making.end(),
                     [](const PickupBoardEntry &a, const PickupBoardEntry &b) { return a.since < b.since; });
    std::stable_sort(view.ready.begin(), view.ready.end(),
                     [](const PickupBoardEntry &a, const PickupBoardEntry &b) { return a.since > b.since; });
    return view;
}
