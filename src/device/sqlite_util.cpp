/*
 * Opens the local SQLite file under one named Qt connection, brings its tables up to
 * currentVersion and then runs single statements on it. initDatabase has to succeed first, because
 * the statement methods and handle go through guard and refuse to work on a closed database.
 * Inserts and updates splice checked table and column names into the SQL and bind the values,
 * while queryOne takes finished SQL. Failures are logged and reach the caller as nullopt, -1 or
 * false instead of an exception.
 */
#include "device/sqlite_util.h"

#include "device/file_utils.h"
#include "device/log_work.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

const QString kConnection = QStringLiteral("kds_local_database");
const QString kRedacted = QStringLiteral("<redacted>");

void sqlLog(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::sqlite);
}

QString variantText(const QVariant &v) {
    return v.isNull() ? QStringLiteral("null") : v.toString();
}

QString listToString(const QVariantList &list) {
    QStringList parts;
    for (const QVariant &v : list)
        parts << variantText(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Names are spliced into statements, so only plain identifiers from our own code are accepted.
bool isIdentifier(const QString &name) {
    // The whole name has to match: "user_login" passes, while "user login" or "2nd" does not. The
    // pattern is static so that it is compiled only once.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QString queryError(const QSqlQuery &q) {
    return q.lastError().text();
}

} // namespace

// A column that is absent gives an invalid QVariant, for which isNull is true, so callers that
// test isNull treat a missing column and a stored null alike. With duplicate names the first one
// wins.
QVariant sqlValue(const SqlValues &values, const QString &column) {
    for (const auto &[key, value] : values)
        if (key == column) return value;
    return {};
}

// Redaction goes by the exact column name, so the value of any other column appears in full in the
// log lines built from this.
QString sqlValuesToString(const SqlValues &values) {
    QStringList parts;
    for (const auto &[key, value] : values)
        parts << key + QStringLiteral(": ") +
                     (key == QLatin1String("access_token") ? kRedacted : variantText(value));
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

SqliteUtil &SqliteUtil::instance() {
    static SqliteUtil util;
    return util;
}

bool SqliteUtil::guard() const {
    if (m_initialized && m_db.isOpen()) return true;
    sqlLog(QStringLiteral("数据库未初始化，请先调用 initDatabase() 方法"));
    return false;
}

void SqliteUtil::close() {
    if (m_db.isValid()) m_db.close();
    // Qt wants no QSqlDatabase object to refer to a connection when it is removed, so the member
    // is replaced by an empty one before removeDatabase. Copies given out by handle should be gone
    // by then too.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnection);
    m_initialized = false;
    m_initializing = false;
}

bool SqliteUtil::initDatabase() {
    if (m_initialized && m_db.isOpen()) {
        sqlLog(QStringLiteral("数据库已经初始化"));
        return true;
    }
    if (m_initializing) {
        // Only a nested event loop can get here; wait for the running initialisation.
        QEventLoop loop;
        while (m_initializing) {
            QTimer::singleShot(500, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return m_initialized;
    }
    m_initializing = true;
    const QString dir = FileUtils::instance().getPlatformPath();
    m_path = QDir(dir).filePath(fileName);
    sqlLog(QStringLiteral("数据库路径: ") + m_path);
    // Has to be asked before the database is opened, because opening creates a missing file and
    // the answer would then be true every time.
    const bool existed = QFileInfo::exists(m_path);

    // An empty text means success. The folder comes first, since SQLite creates a missing file but
    // not a missing directory.
    QString error =
        QDir().mkpath(dir) ? openAndPrepare(existed) : QStringLiteral("cannot create folder ") + dir;
    if (!error.isEmpty()) {
        // Takes the half-open connection down in the same order as close, so a later call starts
        // from the beginning instead of meeting a leftover connection.
        if (m_db.isValid()) m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        m_initialized = false;
        m_initializing = false;
        sqlLog(QStringLiteral("数据库初始化失败: ") + error);
        return false;
    }
    m_initialized = true;
    m_initializing = false;
    sqlLog(QStringLiteral("数据库初始化成功"));
    return true;
}

// Gives an error text ("" on success); the text names the step that failed.
QString SqliteUtil::openAndPrepare(bool existed) {
    // A connection that is still registered is reused, because adding the same name again would
    // replace it with a warning. The false stops Qt from opening it here, before the file name has
    // been set.
    m_db = QSqlDatabase::contains(kConnection)
               ? QSqlDatabase::database(kConnection, false)
               : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    m_db.setDatabaseName(m_path);
    if (!m_db.open()) return m_db.lastError().text() + QStringLiteral("\nat: open ") + m_path;
    // foreign_keys and synchronous belong to the connection and not to the file, so they must be
    // set on every open. The WAL mode is stored in the file, and setting it again changes nothing.
    for (const char *pragma :
         {"PRAGMA foreign_keys = ON;", "PRAGMA journal_mode = WAL;", "PRAGMA synchronous = NORMAL;"}) {
        QSqlQuery q(m_db);
        if (!q.exec(QString::fromLatin1(pragma)))
            return queryError(q) + QStringLiteral("\nat: ") + QString::fromLatin1(pragma);
    }
    const int version = readVersion();
    // An existing file with version 0 is handled like a new one, which also covers a file whose
    // set-up stopped before the number was written. A file at version 1 runs upgrade(1) and is
    // then marked 2; one at 2 or above is used as it is.
    if (existed && version != 0) {
        if (version < currentVersion) {
            sqlLog(QStringLiteral("升级数据库从版本 ") + QString::number(version) + QStringLiteral(" 到 ") +
                   QString::number(currentVersion));
            // The number is raised only after all steps have succeeded. A failed upgrade therefore
            // keeps the old version, and the next start tries the same steps again.
            if (const QString upgradeError = upgrade(version); !upgradeError.isEmpty()) return upgradeError;
            setVersion();
        }
        return {};
    }
    if (const QString schemaError = createSchema(); !schemaError.isEmpty()) return schemaError;
    setVersion();
    sqlLog(QStringLiteral("创建新数据库，版本: ") + QString::number(currentVersion));
    return {};
}

int SqliteUtil::readVersion() {
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA user_version"))) {
        sqlLog(QStringLiteral("获取数据库版本失败: ") + queryError(q));
        return 0;
    }
    if (!q.next()) return 0;
    return q.value(QStringLiteral("user_version")).toInt();
}

void SqliteUtil::setVersion() {
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("PRAGMA user_version = ") + QString::number(currentVersion)))
        sqlLog(QStringLiteral("设置数据库版本失败: ") + queryError(q));
}

namespace {
// Version 2: one row per dish operation kept while the main cashier was away, oldest first (the id keeps
// the order), and the last card list with the time it was current.
const char *const kVersion2Tables[] = {
    "CREATE TABLE IF NOT EXISTS offline_bump (id INTEGER PRIMARY KEY AUTOINCREMENT, queued_at INTEGER NOT "
    "NULL, operation TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS board_snapshot (id INTEGER PRIMARY KEY CHECK (id = 1), shop_id TEXT, "
    "saved_at INTEGER NOT NULL, card_list TEXT NOT NULL)",
};
} // namespace

std::optional<QSqlDatabase> SqliteUtil::handle() const {
    if (!guard()) return std::nullopt;
    // A copied QSqlDatabase refers to the same connection, so a transaction begun through it also
    // covers statements run by this class. Callers should not keep the copy beyond close.
    return m_db;
}

// Each block brings the file past one version, so an older file passes through all later blocks in
// order. No transaction surrounds the statements: tables made before a failure stay, and IF NOT
// EXISTS lets the repeated run get past them.
QString SqliteUtil::upgrade(int from) {
    if (from < 2) {
        for (const char *statement : kVersion2Tables) {
            QSqlQuery q(m_db);
            if (!q.exec(QString::fromLatin1(statement)))
                return queryError(q) + QStringLiteral("\nat: ") + QString::fromLatin1(statement);
        }
    }
    return {};
}

// Creates the version 1 table and its indexes. The column names have to agree with the column
// table in the user login DAO, which reads and writes rows by these names.
QString SqliteUtil::createSchema() {
    static const char *const statements[] = {
        "CREATE TABLE IF NOT EXISTS user_login ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, access_token TEXT, force_update_pwd TEXT, last_login_time "
        "TEXT, "
        "merch_id TEXT, org_no TEXT, merch_type TEXT, ret_code TEXT, ret_msg TEXT, shop_id TEXT, user_alias "
        "TEXT, "
        "user_id TEXT, user_logo TEXT, user_name TEXT, user_type TEXT, shop_status TEXT, time_zone TEXT, "
        "shop_name TEXT, role_ids TEXT, roles TEXT, shop_list TEXT, power_list TEXT, created_at INTEGER, "
        "updated_at INTEGER)",
        "CREATE INDEX IF NOT EXISTS idx_user_login_user_id ON user_login (user_id)",
        "CREATE INDEX IF NOT EXISTS idx_user_login_shop_id ON user_login (shop_id)",
        "CREATE INDEX IF NOT EXISTS idx_user_login_created_at ON user_login (created_at)",
    };
    for (const char *statement : statements) {
        QSqlQuery q(m_db);
        if (!q.exec(QString::fromLatin1(statement)))
            return queryError(q) + QStringLiteral("\nat: ") + QString::fromLatin1(statement);
    }
    // A new file gets every later version's tables through the same steps an old file takes.
    return upgrade(1);
}

// nullopt stands for both a failed statement and an empty result; only the failure leaves a log
// line. When several rows match, just the first is read.
std::optional<SqlValues> SqliteUtil::queryOne(const QString &sql, const QVariantList &parameters) {
    if (!guard()) return std::nullopt;
    QSqlQuery q(m_db);
    bool ok = q.prepare(sql);
    for (const QVariant &p : parameters)
        q.addBindValue(p);
    // The short circuit keeps a statement that failed to prepare from being executed, so
    // queryError still reports the error from prepare.
    ok = ok && q.exec();
    if (!ok) {
        sqlLog(QStringLiteral("查询单行失败: ") + sql + QStringLiteral(", 错误: ") + queryError(q) +
               QStringLiteral("\nat: queryOne"));
        return std::nullopt;
    }
    if (!q.next()) return std::nullopt;
    SqlValues row;
    const QSqlRecord record = q.record();
    // Copies the values in the order of the SELECT while the cursor is still on the row, because
    // finish afterwards gives up the result.
    for (int i = 0; i < record.count(); ++i)
        row.append({record.fieldName(i), q.value(i)});
    // Ends the read now instead of when q goes out of scope, so the statement no longer holds its
    // read lock.
    q.finish();
    sqlLog(QStringLiteral("查询单行: ") + sql + QStringLiteral(", 参数: ") + listToString(parameters) +
           QStringLiteral(", 结果: ") + sqlValuesToString(row));
    return row;
}

qint64 SqliteUtil::insert(const QString &table, const SqlValues &values) {
    if (!guard()) return -1;
    QStringList columns;
    QStringList marks;
    // An empty value list is refused along with bad names, since it would produce a statement
    // without columns.
    bool namesOk = isIdentifier(table) && !values.isEmpty();
    // Columns and marks grow together, so each name has its placeholder: for the columns a and b
    // the text becomes INSERT INTO t (a, b) VALUES (?, ?). The values are bound later by a loop
    // over the same list in the same order.
    for (const auto &[key, value] : values) {
        namesOk = namesOk && isIdentifier(key);
        columns << key;
        marks << QStringLiteral("?");
    }
    QSqlQuery q(m_db);
    bool ok = namesOk && q.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                   columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                   marks.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (const auto &[key, value] : values)
        q.addBindValue(value);
    ok = ok && q.exec();
    if (!ok) {
        // A refused name never reaches the database, so the query has no error text of its own and
        // this one takes its place.
        const QString error = namesOk ? queryError(q) : QStringLiteral("not a plain table or column name");
        sqlLog(QStringLiteral("插入数据失败: ") + table + QStringLiteral(", 值: ") +
               sqlValuesToString(values) + QStringLiteral(", 错误: ") + error +
               QStringLiteral("\nat: insert"));
        return -1;
    }
    // The new row's id has to be fetched before finish; callers recognise failure by -1.
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    sqlLog(QStringLiteral("插入数据: ") + table + QStringLiteral(", 值: ") + sqlValuesToString(values) +
           QStringLiteral(", 插入ID: ") + QString::number(id));
    return id;
}

// Gives the number of rows changed, where 0 means that the condition matched nothing and -1 that
// the statement failed. Only the table and column names are checked; the where text goes into the
// statement unchanged, so its variable parts belong in whereArgs.
qint64 SqliteUtil::update(const QString &table, const SqlValues &values, const QString &where,
                          const QVariantList &whereArgs) {
    if (!guard()) return -1;
    QStringList sets;
    bool namesOk = isIdentifier(table) && !values.isEmpty();
    for (const auto &[key, value] : values) {
        namesOk = namesOk && isIdentifier(key);
        sets << key + QStringLiteral(" = ?");
    }
    QSqlQuery q(m_db);
    bool ok = namesOk && q.prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                                   sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where);
    // Placeholders are filled by position, and SET stands before WHERE in the text. The new values
    // must therefore be bound before the condition's arguments: with two values and one argument,
    // the argument is the third.
    for (const auto &[key, value] : values)
        q.addBindValue(value);
    for (const QVariant &arg : whereArgs)
        q.addBindValue(arg);
    ok = ok && q.exec();
    if (!ok) {
        const QString error = namesOk ? queryError(q) : QStringLiteral("not a plain table or column name");
        sqlLog(QStringLiteral("更新数据失败: ") + table + QStringLiteral(", 值: ") +
               sqlValuesToString(values) + QStringLiteral(", 错误: ") + error +
               QStringLiteral("\nat: update"));
        return -1;
    }
    const qint64 count = q.numRowsAffected();
    q.finish();
    sqlLog(QStringLiteral("更新数据: ") + table + QStringLiteral(", 值: ") + sqlValuesToString(values) +
           QStringLiteral(", WHERE: ") + where + QStringLiteral(", 影响行数: ") + QString::number(count));
    return count;
}
