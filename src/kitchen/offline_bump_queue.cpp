/*
 * Keeps dish operations in memory and in the local database in step, and rebuilds a kept one for
 * sending against the lines as they are now. enqueue checks the bounds and the lines' pending
 * marks, stores the operation as JSON text and appends it; load turns stored rows back into the
 * same list. The list and the counts in m_pendingLines must change together, which is why
 * additions and removals both go through track. The list has to run oldest first, because the age
 * check reads its first entry and the replay sends from its front.
 */
#include "kitchen/offline_bump_queue.h"

#include "device/json_fields.h"
#include "device/log_work.h"
#include "device/offline_bump_store.h"
#include "device/sqlite_util.h"
#include "kitchen/life_cycle_stages.h"

namespace bj = boost::json;
namespace jf = json_fields;

namespace {
void queueLog(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}

// The count the operation takes its units from, by the line's stages (the store moves them the same way).
double sourceCount(const ItemList &line, KdsDishStatusTransType type, const QStringList &stages) {
    // A count the line does not carry is read as 0, so an operation that needs units finds none
    // there.
    const double p = line.preparingNum().value_or(0), c = line.cookingNum().value_or(0),
                 d = line.deliveringNum().value_or(0), f = line.completedNum().value_or(0);
    const bool cooks = stages.contains(QStringLiteral("2")), delivers = stages.contains(QStringLiteral("3"));
    switch (type) {
    case KdsDishStatusTransType::sideIngredientsFinish:
        return p;
    case KdsDishStatusTransType::cookingFinish:
        return c;
    case KdsDishStatusTransType::deliveryFinish:
        return d;
    case KdsDishStatusTransType::recoverToSideIngredients:
        // A recovery takes units from the nearest later stage the line really has. With stages "1"
        // and "3", delivering 2 and completed 1, this gives 2; with neither "2" nor "3" it gives
        // the completed 1.
        return cooks ? c : delivers ? d : f;
    case KdsDishStatusTransType::recoverToCooking:
        return delivers ? d : f;
    case KdsDishStatusTransType::recoverToDelivery:
        return f;
    }
    // A type outside the cases offers no units, so replayable turns down such an operation when
    // its optNum is above 0.
    return 0;
}
} // namespace

// An item without an id gives an empty string instead of being skipped, so lines without an id all
// share one pending mark.
QStringList QueuedBump::itemIds() const {
    QStringList ids;
    for (const DishStatusTransItem &item : operation.items)
        ids << item.itemId.value_or(QString());
    return ids;
}

// The id and the queue time are not in the text: append takes the time separately and hands out
// the id. The keys must stay those fromStored reads, or rows kept by an earlier run are deleted at
// load.
QString QueuedBump::toJsonText() const {
    bj::array items;
    for (const DishStatusTransItem &item : operation.items)
        items.emplace_back(bj::object{{"itemId", jf::toValue(item.itemId)},
                                      {"optNum", jf::toValue(item.optNum)},
                                      {"lifeCycle", jf::toValue(item.lifeCycle)},
                                      {"version", jf::toValue(item.version)}});
    bj::object o;
    o["optType"] = value(operation.type).toStdString();
    o["items"] = std::move(items);
    o["dish"] = dishName.toStdString();
    o["table"] = tableDesc.toStdString();
    return jf::serialize(o);
}

std::optional<QueuedBump> QueuedBump::fromStored(const StoredBump &row) {
    const std::optional<bj::object> o = jf::parseObject(row.operation.toStdString());
    if (!o) return std::nullopt;
    try {
        const auto type = enumFromValue<KdsDishStatusTransType>(jf::text(*o, "optType").value_or(QString()));
        const bj::array *items = jf::array(*o, "items");
        // An operation without items would pass replayable with nothing to check, so it counts as
        // unreadable.
        if (!type || !items || items->empty()) return std::nullopt;
        QueuedBump bump{row.id,
                        row.queuedAtMs,
                        {*type, {}},
                        jf::text(*o, "dish").value_or(QString()),
                        jf::text(*o, "table").value_or(QString())};
        for (const bj::value &v : *items) {
            // One bad item discards the whole operation; otherwise a part of it would be sent as
            // if it were all.
            if (!v.is_object()) return std::nullopt;
            const bj::object &i = v.get_object();
            bump.operation.items.append({jf::text(i, "itemId"), jf::real(i, "optNum"),
                                         jf::text(i, "lifeCycle"), jf::whole(i, "version")});
        }
        return bump;
    } catch (const jf::JsonKindError &) {
        // A field of the wrong JSON kind ends here as unreadable, so load can delete the row and
        // go on with the next.
        return std::nullopt;
    }
}

OfflineBumpQueue::OfflineBumpQueue(OfflineBumpStore *store, Clock clock, QObject *parent)
    : QObject(parent), m_store(store), m_clock(std::move(clock)) {}

void OfflineBumpQueue::load() {
    if (!SqliteUtil::instance().isInitialized()) return; // a run without its database has kept nothing
    const std::optional<QList<StoredBump>> rows = m_store->loadAll();
    if (!rows) return;
    // Takes back the marks of the entries about to be cleared; without this a second load would
    // count their lines twice and leave them pending after the operation is gone.
    for (const QueuedBump &bump : std::as_const(m_bumps))
        track(bump, -1);
    m_bumps.clear();
    for (const StoredBump &row : *rows) {
        if (std::optional<QueuedBump> bump = QueuedBump::fromStored(row)) {
            m_bumps.append(*bump);
            track(*bump, +1);
            continue;
        }
        queueLog(QStringLiteral("离线操作无法读取，已删除: ") + row.operation);
        m_store->remove(row.id);
    }
    if (!m_bumps.isEmpty()) queueLog(QStringLiteral("离线操作待发送: %1 条").arg(m_bumps.size()));
    emit changed();
}

OfflineBumpQueue::Refusal OfflineBumpQueue::enqueue(const DishStatusTrans &operation, const QString &dishName,
                                                    const QString &tableDesc) {
    const qint64 now = m_clock();
    if (m_bumps.size() >= m_limits.maxOperations) return Refusal::full;
    // The first entry is the oldest. With the default limit of 7200000 ms, an operation kept at 0
    // still lets a new one in at 7200000 and blocks it at 7200001, until that oldest one leaves
    // the queue.
    if (!m_bumps.isEmpty() && now - m_bumps.first().queuedAtMs > m_limits.maxAgeMs) return Refusal::tooOld;
    QueuedBump bump{-1, now, operation, dishName, tableDesc};
    // Every line is checked before anything is stored, so a refusal leaves the database, the list
    // and the marks untouched.
    for (const QString &id : bump.itemIds())
        if (isPending(id)) return Refusal::alreadyPending;
    bump.id = m_store->append(now, bump.toJsonText());
    if (bump.id < 0) {
        // Unsaved operations get -1, -2 and so on, so each can still be found and removed by its
        // own id.
        bump.id = m_unsavedId--;
        queueLog(QStringLiteral("离线操作未能写入数据库，仅保存在内存中: ") + bump.toJsonText());
    }
    m_bumps.append(bump);
    track(bump, +1);
    emit changed();
    return Refusal::none;
}

bool OfflineBumpQueue::undoLatest(const QStringList &itemIds) {
    // Goes from the newest back and removes one operation per call. It is removed whole: undoing
    // line A of an operation on A and B frees B too.
    for (qsizetype i = m_bumps.size() - 1; i >= 0; --i) {
        for (const QString &id : m_bumps[i].itemIds()) {
            if (!itemIds.contains(id)) continue;
            queueLog(QStringLiteral("离线操作已撤销: ") + m_bumps[i].toJsonText());
            remove(m_bumps[i].id);
            return true;
        }
    }
    return false;
}

void OfflineBumpQueue::remove(qint64 id) {
    for (qsizetype i = 0; i < m_bumps.size(); ++i) {
        if (m_bumps[i].id != id) continue;
        // Must come before removeAt, which destroys the entry whose item ids are read here.
        track(m_bumps[i], -1);
        m_bumps.removeAt(i);
        if (id >= 0) m_store->remove(id);
        emit changed();
        return;
    }
}

// Counts instead of a plain set, because an operation may name a line twice and loaded rows are
// not checked for overlap: a line kept by two operations goes from 2 to 1 when one leaves and
// stays pending. At 0 the key itself must go, since isPending only asks whether it exists.
void OfflineBumpQueue::track(const QueuedBump &bump, int delta) {
    for (const QString &id : bump.itemIds()) {
        const int n = m_pendingLines.value(id) + delta;
        if (n > 0)
            m_pendingLines.insert(id, n);
        else
            m_pendingLines.remove(id);
    }
}

std::optional<DishStatusTrans> OfflineBumpQueue::replayable(const QueuedBump &bump,
                                                            const QList<ItemList> &lines) {
    // Holds pointers into `lines`, good only during this call. When two lines carry the same id,
    // the first one counts.
    QHash<QString, const ItemList *> byId;
    for (const ItemList &line : lines)
        if (!byId.contains(line.itemId().value_or(QString())))
            byId.insert(line.itemId().value_or(QString()), &line);
    DishStatusTrans now = bump.operation;
    for (DishStatusTransItem &item : now.items) {
        const ItemList *line = byId.value(item.itemId.value_or(QString()));
        if (!line) return std::nullopt;
        const QStringList stages = decodeLifeCycleStages(item.lifeCycle).value_or(QStringList());
        // Finishing 3 units on a line with 2 cooking gives 2 < 3, and the whole operation is
        // dropped, not just this item. A missing optNum counts as 0.
        if (sourceCount(*line, now.type, stages) < item.optNum.value_or(0)) return std::nullopt;
        item.version = line->version();
    }
    return now;
}
