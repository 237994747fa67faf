/*
 * Keeps one entry per item id with the line as it stood when its mark began, its latest state and
 * the differences between them. For a push, linesBefore() must run before the store applies it and
 * notePush() after, since both read the same store; a full list goes through noteCardList(), which
 * can only update or drop existing marks. Both end in note(), which decides whether a mark starts,
 * changes or goes. The changed() signal is emitted after the map has its new content, so a
 * receiver that reads change() gets the new state.
 */
#include "kitchen/line_change_tracker.h"

#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/mqtt_kds_content.h"

#include <QSet>

namespace {

QString idOf(const ItemList &line) {
    return line.itemId().value_or(QString());
}

// Whether another line of the same order is on the board.
bool orderShown(const HomeCardSourceDataNotifier &store, const ItemList &line) {
    const CardSourceState state = store.state();
    const QString order = line.busiOrderId().value_or(QString());
    if (!state || !state->itemList() || order.isEmpty()) return false;
    // The store may already hold the line itself, so its own id is left out; a match means a
    // second line of the order.
    for (const ItemList &other : *state->itemList())
        if (other.busiOrderId() == order && other.itemId() != line.itemId()) return true;
    return false;
}

} // namespace

LineChangeTracker::LineChangeTracker(QObject *parent) : QObject(parent) {}

void LineChangeTracker::setEnabled(bool enabled) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    if (!enabled && !m_changes.isEmpty()) {
        const QStringList ids = m_changes.keys();
        m_changes.clear();
        emit changed(ids);
    }
}

QHash<QString, std::optional<ItemList>>
LineChangeTracker::linesBefore(const HomeCardSourceDataNotifier &store, const MqttKdsContent &push) const {
    QHash<QString, std::optional<ItemList>> before;
    if (!m_enabled || !push.pushDTOList() || !store.state()) return before; // nothing before the first list
    for (const PushDTOList &line : *push.pushDTOList()) {
        const QString id = line.itemId().value_or(QString());
        // An id the store lacks is entered with none, which is how notePush() later tells a new
        // line from a known one.
        if (!id.isEmpty() && !before.contains(id)) before.insert(id, store.line(id));
    }
    return before;
}

void LineChangeTracker::notePush(const HomeCardSourceDataNotifier &store,
                                 const QHash<QString, std::optional<ItemList>> &before) {
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (const std::optional<ItemList> after = store.line(it.key()))
            note(it.value(), *after,
                 !it.value() && after->isAdd() == QStringLiteral("1") && orderShown(store, *after));
}

void LineChangeTracker::noteCardList(const KdsCardItemList &list) {
    if (m_changes.isEmpty()) return;
    QHash<QString, ItemList> now;
    for (const ItemList &line : list.lines())
        if (m_changes.contains(idOf(line))) now.insert(idOf(line), line);
    QStringList gone;
    for (auto it = m_changes.begin(); it != m_changes.end();) {
        if (!now.contains(it.key())) {
            gone << it.key();
            it = m_changes.erase(it);
        } else {
            ++it;
        }
    }
    if (!gone.isEmpty()) emit changed(gone);
    for (const ItemList &line : std::as_const(now))
        note(m_changes.value(idOf(line)).after, line, false);
}

void LineChangeTracker::note(const std::optional<ItemList> &before, const ItemList &after, bool orderShown) {
    if (!m_enabled) return;
    const QString id = idOf(after);
    if (!before) {
        // A dish added to an order the kitchen already works on.
        if (orderShown && after.isAdd() == QStringLiteral("1")) {
            m_changes.insert(id, {after, after, LineChangeRules::addedDish()});
            emit changed({id});
        }
        return;
    }
    const auto known = m_changes.constFind(id);
    if (known == m_changes.cend()) {
        const QList<LineDifference> differences = LineChangeRules::differences(*before, after);
        if (differences.isEmpty()) return;
        m_changes.insert(id, {*before, after, differences});
        emit changed({id});
        return;
    }
    // Progress is measured from the latest noted state, not from the line as the mark began, so it
    // is checked before `after` is replaced.
    if (LineChangeRules::movedOn(known->after, after)) {
        m_changes.remove(id);
        emit changed({id});
        return;
    }
    // Compared with the line the cook last saw, so two refunds read "3→1" and an undone edit clears.
    LineChange next = *known;
    next.after = after;
    // The first key is the sole record that the mark began as an added dish, so it is put first
    // again below. Such a mark never runs out of differences: a cut from 2 to 1 adds the units
    // entry behind it, and undoing the cut leaves the added dish.
    const bool added = !next.differences.isEmpty() &&
                       next.differences.first().key == QStringLiteral("kds_change_added_dish");
    next.differences = added ? LineChangeRules::addedDish() + LineChangeRules::differences(next.before, after)
                             : LineChangeRules::differences(next.before, after);
    if (next.differences.isEmpty()) {
        m_changes.remove(id);
    } else {
        // Read before the insert, which may invalidate `known`. The new state is stored even when
        // the mark reads the same, because the next movedOn() starts from it.
        const bool same = next.differences == known->differences;
        m_changes.insert(id, next);
        if (same) return; // a board check or a new version only: the mark reads as before
    }
    emit changed({id});
}

// Ids without a mark are passed over and not reported.
void LineChangeTracker::acknowledge(const QStringList &itemIds) {
    QStringList seen;
    for (const QString &id : itemIds)
        if (m_changes.remove(id)) seen << id;
    if (!seen.isEmpty()) emit changed(seen);
}

std::optional<LineChange> LineChangeTracker::change(const QString &itemId) const {
    const auto it = m_changes.constFind(itemId);
    if (it == m_changes.cend()) return std::nullopt;
    return *it;
}
