#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

// Column values in a fixed order (the order of the statement and of the log lines).
using SqlValues = QList<std::pair<QString, QVariant>>;
QVariant sqlValue(const SqlValues &values, const QString &column);
// {key: value, key: value} with the access token redacted.
QString sqlValuesToString(const SqlValues &values);

// The local database (one SQLite file in the application-support directory), open for the run.
// Statements bind every value; table and column names come from the program's own code only.
class SqliteUtil {
public:
    static SqliteUtil &instance();

    // 1: the signed-in user. 2: the dish operations kept while the cashier is away, and the last board.
    static constexpr int currentVersion = 2;
    static inline const QString fileName = QStringLiteral("kitchen_kds_database.db");

    bool initDatabase();
    std::optional<SqlValues> queryOne(const QString &sql, const QVariantList &parameters = {});
    qint64 insert(const QString &table, const SqlValues &values);
    qint64 update(const QString &table, const SqlValues &values, const QString &where,
                  const QVariantList &whereArgs = {});

    bool isInitialized() const { return m_initialized; }
    // The open handle for statements of several rows or a transaction (the stores of this folder); none,
    // with the guard's log line, while the database is not initialised.
    std::optional<QSqlDatabase> handle() const;
    QString path() const { return m_path; }
    // Tests: close the database so the next initDatabase opens the file again.
    void close();

private:
    SqliteUtil() = default;
    bool guard() const;
    QString openAndPrepare(bool existed);
    QString createSchema();
    // Brings a file of an older version up to the current one, step by step.
    QString upgrade(int from);
    int readVersion();
    void setVersion();

    QSqlDatabase m_db;
    QString m_path;
    bool m_initialized = false;
    bool m_initializing = false;
};
