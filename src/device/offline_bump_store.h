#pragma once

#include <QList>
#include <QString>
#include <optional>

// One dish operation kept while the main cashier was away: its row id (which keeps the order), when it
// was made, and the operation as its owner wrote it.
struct StoredBump {
    qint64 id = -1;
    qint64 queuedAtMs = 0;
    QString operation;
    bool operator==(const StoredBump &) const = default;
};

// The table of kept dish operations in the local database, so that a restart loses none of them.
// Every method fails (none, -1, false) with a log line when the database is not open.
class OfflineBumpStore {
public:
    // The new row's id, or -1.
    qint64 append(qint64 queuedAtMs, const QString &operation);
    bool remove(qint64 id);
    // Every kept operation, oldest first.
    std::optional<QList<StoredBump>> loadAll();
};
