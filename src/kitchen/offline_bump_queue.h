#pragma once

#include "kitchen/dish_status_trans.h"
#include "kitchen/item_list.h"

#include <QHash>
#include <QObject>
#include <functional>

#include <QMetaType>

class OfflineBumpStore;
struct StoredBump;

// A dish operation made while the main cashier could not take it, with what the cook needs to hear if
// the cashier refuses it later: the dish and its table.
struct QueuedBump {
    qint64 id = -1;
    qint64 queuedAtMs = 0;
    DishStatusTrans operation;
    QString dishName;
    QString tableDesc;

    QStringList itemIds() const;
    // The stored form: {"optType", "items": [{itemId, optNum, lifeCycle, version}], "dish", "table"}.
    QString toJsonText() const;
    static std::optional<QueuedBump> fromStored(const StoredBump &row);
};

// The dish operations kept while the link to the main cashier is down (or its board is not yet
// current), in the order they were made, written to the local database as they come so that a restart
// loses none. Bounded by count and by age: at a bound the new gesture is refused (the caller tells the
// cook), the kept ones are never dropped to make room. A line with a kept operation takes no second one
// until the first is sent or undone, so a cook's repeated tap on a card that did not move cannot finish
// the dish twice.
class OfflineBumpQueue : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int maxOperations = 200;
        qint64 maxAgeMs = 2 * 60 * 60 * 1000;
    };
    enum class Refusal { none, full, tooOld, alreadyPending };
    using Clock = std::function<qint64()>; // ms since the epoch

    OfflineBumpQueue(OfflineBumpStore *store, Clock clock, QObject *parent = nullptr);

    void setLimits(Limits limits) { m_limits = limits; }
    Limits limits() const { return m_limits; }

    // Takes what an earlier run kept (unreadable rows are logged and removed).
    void load();
    // Keeps the operation, or says why not. Kept in memory even when the database cannot take it (logged).
    Refusal enqueue(const DishStatusTrans &operation, const QString &dishName, const QString &tableDesc);
    // Undoes the latest kept operation on any of these lines; false when none is kept.
    bool undoLatest(const QStringList &itemIds);
    // Forgets one operation (sent, or refused and told).
    void remove(qint64 id);

    bool isEmpty() const { return m_bumps.isEmpty(); }
    qsizetype size() const { return m_bumps.size(); }
    const QList<QueuedBump> &operations() const { return m_bumps; }
    bool isPending(const QString &itemId) const { return m_pendingLines.contains(itemId); }

    // The operation as it may be sent now: each line's current version from `lines`; none when a line is
    // gone or no longer holds the units the operation moves (the dish moved on meanwhile).
    static std::optional<DishStatusTrans> replayable(const QueuedBump &bump, const QList<ItemList> &lines);

signals:
    // The kept operations changed (a card's pending mark may have come or gone).
    void changed();

private:
    void track(const QueuedBump &bump, int delta);

    OfflineBumpStore *m_store;
    Clock m_clock;
    Limits m_limits;
    QList<QueuedBump> m_bumps;
    QHash<QString, int> m_pendingLines;
    qint64 m_unsavedId = -1; // ids of operations the database did not take: negative, never a row's
};

Q_DECLARE_METATYPE(QueuedBump)
