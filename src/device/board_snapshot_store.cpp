/*
 * Keeps a single board in row 1 of board_snapshot and reads it back. read() borrows the connection
 * SqliteUtil holds, while write() opens one named after the calling thread and drops it before
 * returning. Failure comes back by value: an empty optional from read(), false and an error text
 * from write().
 */
#include "device/board_snapshot_store.h"

#include "device/log_work.h"
#include "device/sqlite_util.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

std::optional<BoardSnapshot> BoardSnapshotStore::read() {
    const std::optional<QSqlDatabase> db = SqliteUtil::instance().handle();
    if (!db) return std::nullopt;
    QSqlQuery q(*db);
    if (!q.exec(QStringLiteral("SELECT shop_id, saved_at, card_list FROM board_snapshot WHERE id = 1"))) {
        LogWork::instance().writeLog(QStringLiteral("看板快照读取失败: ") + q.lastError().text(),
                                     LogErrorType::sqlite);
        return std::nullopt;
    }
    // An empty table is an ordinary result and is not logged, unlike a failed query.
    if (!q.next()) return std::nullopt;
    return BoardSnapshot{q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toByteArray()};
}

namespace {
QString writeThrough(QSqlDatabase &db, const BoardSnapshot &snapshot) {
    if (!db.open()) return db.lastError().text();
    // The screen's connection may be reading; wait for it rather than fail.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO board_snapshot (id, shop_id, saved_at, card_list) VALUES (1, ?, ?, ?)"));
    // Bound in the order of the question marks; the id is the literal 1, so a later write replaces
    // the row instead of adding one.
    q.addBindValue(snapshot.shopId);
    q.addBindValue(snapshot.savedAtMs);
    q.addBindValue(snapshot.cardList);
    const QString error = q.exec() ? QString() : q.lastError().text();
    q.finish();
    return error;
}
} // namespace

bool BoardSnapshotStore::write(const QString &dbPath, const BoardSnapshot &snapshot, QString *error) {
    // A connection belongs to the thread that made it: one per writing thread, closed again afterwards.
    const QString name =
        QStringLiteral("kds_board_snapshot_%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath);
        failure = writeThrough(db, snapshot);
        db.close();
    }
    // Qt wants no QSqlDatabase or query on a connection when it is removed, so the block above
    // ends their lifetimes first.
    QSqlDatabase::removeDatabase(name);
    if (error) *error = failure;
    return failure.isEmpty();
}
