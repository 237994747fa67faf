/*
 * Keeps operations as rows of the offline_bump table in the shared local database. Each method
 * asks for the database handle anew and returns its failure value when there is none; a statement
 * that fails is logged with the driver's text. The id that append returns is the one remove takes,
 * and loadAll gives the rows back in id order.
 */
#include "device/offline_bump_store.h"

#include "device/log_work.h"
#include "device/sqlite_util.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
void storeLog(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::sqlite);
}
} // namespace

qint64 OfflineBumpStore::append(qint64 queuedAtMs, const QString &operation) {
    const std::optional<QSqlDatabase> db = SqliteUtil::instance().handle();
    if (!db) return -1;
    QSqlQuery q(*db);
    q.prepare(QStringLiteral("INSERT INTO offline_bump (queued_at, operation) VALUES (?, ?)"));
    q.addBindValue(queuedAtMs);
    q.addBindValue(operation);
    if (!q.exec()) {
        storeLog(QStringLiteral("离线操作保存失败: ") + q.lastError().text());
        return -1;
    }
    return q.lastInsertId().toLongLong();
}

bool OfflineBumpStore::remove(qint64 id) {
    const std::optional<QSqlDatabase> db = SqliteUtil::instance().handle();
    if (!db) return false;
    QSqlQuery q(*db);
    q.prepare(QStringLiteral("DELETE FROM offline_bump WHERE id = ?"));
    q.addBindValue(id);
    if (!q.exec()) {
        storeLog(QStringLiteral("离线操作删除失败: ") + q.lastError().text());
        return false;
    }
    // A DELETE that matches no row also succeeds, so removing the same id twice gives true both
    // times.
    return true;
}

std::optional<QList<StoredBump>> OfflineBumpStore::loadAll() {
    const std::optional<QSqlDatabase> db = SqliteUtil::instance().handle();
    if (!db) return std::nullopt;
    QSqlQuery q(*db);
    if (!q.exec(QStringLiteral("SELECT id, queued_at, operation FROM offline_bump ORDER BY id"))) {
        storeLog(QStringLiteral("离线操作读取失败: ") + q.lastError().text());
        return std::nullopt;
    }
    // An empty table gives an empty list, which callers can tell from the nullopt of a failed
    // read.
    QList<StoredBump> rows;
    while (q.next())
        rows.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString()});
    return rows;
}
