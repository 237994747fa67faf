/*
 * Runs the local database, the stored sign-in record and the current-user service against a real
 * SQLite file in a temporary folder. Before each test function and each data row, init supplies an
 * empty support folder, a key path inside it and a clock the test controls, so row ids start at 1
 * and timestamps compare exactly. Tests write through the DAO or the service, then check the
 * result from below with plain SQL and the day's log text. The objects under test are singletons
 * that outlive a test, so init resets them and cleanup closes the database.
 */
#include "device/aes_gcm_protector.h"
#include "device/file_utils.h"
#include "device/json_fields.h"
#include "device/log_work.h"
#include "device/secret_box.h"
#include "device/sqlite_util.h"
#include "device/user_login_dao.h"
#include "device/user_login_service.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace bj = boost::json;

namespace {

// A sign-in answer in the record's JSON form (no local id or timestamps yet).
UserLoginRecord signInAnswer(const char *token = "tok-AAA") {
    // The order of the keys matters: a boost::json object keeps insertion order, and
    // storesAndReadsTheUser compares serialised text. A key moved here has to match the order in
    // which the DAO builds the record it reads back.
    bj::object o;
    o["id"] = nullptr;
    o["accessToken"] = token;
    o["forceUpdatePwd"] = "0";
    o["lastLoginTime"] = "2024-05-01 09:00:00";
    o["merchId"] = "m1";
    o["orgNo"] = nullptr;
    o["merchType"] = "1";
    o["retCode"] = "00";
    o["retMsg"] = "成功";
    o["roleIds"] = bj::array{"r1", "r2"};
    o["roles"] = bj::array{bj::object{
        {"adminFlag", "1"}, {"merchId", "m1"}, {"roleId", "r1"}, {"roleName", "店长"}, {"shopId", "s1"}}};
    o["shopId"] = "s1";
    o["shopList"] = bj::array{bj::object{{"adminFlag", "1"}, {"shopId", "s1"}}};
    o["userAlias"] = "Li";
    o["userId"] = "u1";
    o["userLogo"] = nullptr;
    o["userName"] = "13800000000";
    o["userType"] = "2";
    o["shopStatus"] = "1";
    o["timeZone"] = "Asia/Shanghai";
    o["powerList"] =
        bj::object{{"resourceList", bj::array{bj::object{{"menuId", "9"}, {"resourceCode", "kds"}}}},
                   {"retCode", "00"},
                   {"retMsg", nullptr}};
    o["shopName"] = "一号店";
    o["createdAt"] = nullptr;
    o["updatedAt"] = nullptr;
    return {o};
}

// Log entries are queued, so the flush has to come before the read; otherwise the newest lines
// could be missing. The date in the file name is the one initTestCase gives the log clock.
QString todaysLog() {
    LogWork::instance().flush();
    return FileUtils::instance().readString(QStringLiteral("2024-05-01sqlite.log"));
}

// Takes the value of the first column of the first row. When the query gives no row, or the
// database is not initialised, the result is an invalid QVariant.
QVariant scalar(const QString &sql) {
    const auto row = SqliteUtil::instance().queryOne(sql);
    return row && !row->isEmpty() ? row->first().second : QVariant();
}

} // namespace

class TestLocalDatabase : public QObject {
    Q_OBJECT

private slots:
    // The log clock stands still at 2024-05-01 09:00:00 for the whole run, so entries land in the
    // one file name that todaysLog reads, even when the run passes midnight.
    void initTestCase() {
        LogWork::instance().setClock([] { return QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)); });
    }

    void init() {
        LogWork::instance().flush(); // earlier entries go to the earlier test's folder
        // Assigning a new folder deletes the previous one with its contents, which is why the log
        // is flushed first and why cleanup has already closed the database file in it.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // initDatabase leaves an open connection as it is, so without this close a test could go
        // on using a database from another folder. The service is cleared for the same reason: its
        // current user lives in memory and would otherwise carry over.
        SqliteUtil::instance().close();
        UserLoginService::instance().clear();
        m_support = m_dir->filePath(QStringLiteral("support"));
        FileUtils::instance().setSupportDirOverride(m_support);
        // The key path lies inside the test's own folder, so tokens are encrypted and decrypted
        // within one test under the same key file and nothing depends on an earlier test's key.
        SecretBox::instance().setProtector(
            std::make_unique<AesGcmProtector>(m_dir->filePath(QStringLiteral("key"))));
        m_now = 1714500000000;
        // The lambda reads m_now at the time of the call, not a copy, so a test moves the DAO's
        // time forward simply by changing the member.
        UserLoginDao::instance().setClock([this] { return m_now; });
    }
    void cleanup() { SqliteUtil::instance().close(); }

    // A new file is created at schema version 2 directly, without passing through an upgrade. A
    // second call on an open database succeeds and changes nothing, and opening the file again
    // finds version 2 and creates nothing.
    void firstAndSecondRun() {
        SqliteUtil &db = SqliteUtil::instance();
        QVERIFY(db.initDatabase());
        QCOMPARE(db.path(), m_support + QStringLiteral("/kitchen_kds_database.db"));
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);
        QCOMPARE(scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        // The inner SELECT sorts the names before group_concat joins them, which makes the text
        // comparable. Filtering on tbl_name returns the table together with its indexes, since
        // SQLite records the owning table for both.
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master "
                                       "WHERE tbl_name = 'user_login' ORDER BY name)"))
                     .toString(),
                 QStringLiteral(
                     "idx_user_login_created_at,idx_user_login_shop_id,idx_user_login_user_id,user_login"));
        QVERIFY(db.initDatabase()); // already open
        db.close();
        QVERIFY(db.initDatabase()); // the next run
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);

        const QString log = todaysLog();
        QVERIFY(log.contains(QStringLiteral("数据库路径: ") + db.path()));
        // initDatabase ran three times: create, already open, reopen. That gives one creation
        // line, two success lines for the two real openings, and one line for the call that found
        // the database open.
        QCOMPARE(log.count(QStringLiteral("创建新数据库，版本: 2")), 1);
        QCOMPARE(log.count(QStringLiteral("数据库初始化成功")), 2);
        QCOMPARE(log.count(QStringLiteral("数据库已经初始化")), 1);
        QVERIFY(!log.contains(QStringLiteral("升级数据库")));
    }

    void handMadeFileWithVersionZero_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("rows");
        QTest::newRow("another table only") << "CREATE TABLE notes (x TEXT)" << 0;
        QTest::newRow("empty file") << "" << 0;
    }
    // A file can exist and still have user_version 0, because SQLite reports 0 until a program
    // sets it. Such a file has to get the full schema as a new one does, and a foreign table in it
    // must not get in the way.
    void handMadeFileWithVersionZero() {
        QFETCH(QString, setup);
        QFETCH(int, rows);
        QDir().mkpath(m_support);
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(m_support + QStringLiteral("/kitchen_kds_database.db"));
            QVERIFY(raw.open());
            if (!setup.isEmpty()) QVERIFY(QSqlQuery(raw).exec(setup));
            raw.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery using a connection to be alive when it is removed.
        // The inner block above ends their lifetime first; without it, Qt warns that the
        // connection is still in use.
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));

        QVERIFY(SqliteUtil::instance().initDatabase());
        QCOMPARE(scalar(QStringLiteral("PRAGMA user_version")).toInt(), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM user_login")).toInt(), rows);
        // This counts the indexes of the whole file, not of one table. It gives 3 because the
        // notes table declares no key or unique column and so adds no automatic index.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index'")).toInt(),
                 3);
        QVERIFY(todaysLog().contains(QStringLiteral("创建新数据库，版本: 2")));
    }

    void unopenableDatabaseFailsAndGuards_data() {
        QTest::addColumn<bool>("folderAsDatabase");
        QTest::newRow("a file where the folder should be") << false;
        QTest::newRow("a folder where the database should be") << true;
    }
    // Both block the superuser too, so the case runs wherever the suite runs.
    void unopenableDatabaseFailsAndGuards() {
        QFETCH(bool, folderAsDatabase);
        const QString blocked = m_dir->filePath(QStringLiteral("blocked"));
        if (folderAsDatabase) {
            QVERIFY(QDir().mkpath(blocked + QStringLiteral("/kitchen_kds_database.db")));
            FileUtils::instance().setSupportDirOverride(blocked);
        } else {
            QFile f(blocked);
            QVERIFY(f.open(QIODevice::WriteOnly));
            FileUtils::instance().setSupportDirOverride(blocked + QStringLiteral("/support"));
        }
        SqliteUtil &db = SqliteUtil::instance();
        // A failed start must leave the object uninitialised. Every later call then reports
        // failure through its return value: no value from queryOne, -1 from insert and update,
        // false from the service. A count of 0 would mean something else, namely that a statement
        // ran and touched no row.
        QVERIFY(!db.initDatabase());
        QVERIFY(!db.isInitialized());
        QVERIFY(!db.queryOne(QStringLiteral("SELECT 1")).has_value());
        QCOMPARE(db.insert(QStringLiteral("user_login"), {{QStringLiteral("user_id"), QStringLiteral("u")}}),
                 -1);
        QCOMPARE(db.update(QStringLiteral("user_login"), {{QStringLiteral("user_id"), QStringLiteral("u")}},
                           QStringLiteral("id = ?"), {1}),
                 -1);
        QVERIFY(!UserLoginService::instance().updateCurrentUser(signInAnswer()));

        // The override goes back to the usable folder before todaysLog flushes, so entries still
        // queued are written where the read then looks for them.
        FileUtils::instance().setSupportDirOverride(m_support);
        const QString log = todaysLog();
        QVERIFY2(log.contains(QStringLiteral("数据库初始化失败: ")), qPrintable(log));
        // Four calls above ran without a database: queryOne, insert, update and updateCurrentUser.
        // Each has to leave its own line; a call may log more than once, hence a lower bound and
        // not an exact count.
        QVERIFY(log.count(QStringLiteral("数据库未初始化，请先调用 initDatabase() 方法")) >= 4);
        QVERIFY(db.initDatabase()); // a later call tries again
    }

    void storesAndReadsTheUser() {
        QVERIFY(SqliteUtil::instance().initDatabase());
        UserLoginDao &dao = UserLoginDao::instance();
        QVERIFY(!dao.getUserLoginByUserId(QStringLiteral("u1")).has_value());
        QVERIFY(dao.updateUserLogin(signInAnswer()));

        const auto stored = dao.getUserLoginByUserId(QStringLiteral("u1"));
        QVERIFY(stored);
        // Only the three local fields differ from the answer that went in: the row id, 1 as the
        // first row of a new table, and both timestamps, which are equal on a first insert.
        // Assigning to an existing key keeps its position, so the comparison still covers the
        // order.
        bj::object expected = signInAnswer().json;
        expected["id"] = 1;
        expected["createdAt"] = m_now;
        expected["updatedAt"] = m_now;
        QCOMPARE(json_fields::serialize(stored->json), json_fields::serialize(expected)); // order included

        // The columns hold the sub-records' JSON; the token only encrypted, never in a log line.
        QCOMPARE(scalar(QStringLiteral("SELECT role_ids FROM user_login")).toString(),
                 QStringLiteral(R"(["r1","r2"])"));
        QCOMPARE(scalar(QStringLiteral("SELECT shop_list FROM user_login")).toString(),
                 QStringLiteral(R"([{"adminFlag":"1","shopId":"s1"}])"));
        QVERIFY(scalar(QStringLiteral("SELECT org_no FROM user_login")).isNull());
        const QString token = scalar(QStringLiteral("SELECT access_token FROM user_login")).toString();
        QVERIFY(token.startsWith(QStringLiteral("enc1:")));
        const QString log = todaysLog();
        QVERIFY(!log.contains(QStringLiteral("tok-AAA")));
        // mid(5, 20) skips the five characters of "enc1:" and takes the next twenty of the
        // encrypted text. The log must hold neither the clear token nor its stored form.
        QVERIFY(!log.contains(token.mid(5, 20)));
        QVERIFY(log.contains(
            QStringLiteral("插入数据: user_login, 值: {access_token: <redacted>, force_update_pwd: 0")));

        // Null lists stay null.
        UserLoginRecord bare = signInAnswer();
        // This record takes both routes to a null: roles is missing altogether, while roleIds is
        // present with a null value. Both have to come back as a present key holding null, not as
        // an empty array.
        bare.json["userId"] = "u2";
        bare.json.erase("roles");
        bare.json["roleIds"] = nullptr;
        QVERIFY(dao.updateUserLogin(bare));
        const auto u2 = dao.getUserLoginByUserId(QStringLiteral("u2"));
        QVERIFY(u2 && u2->json.at("roles").is_null() && u2->json.at("roleIds").is_null());

        // Names are never taken from outside: anything but a plain identifier is refused.
        QCOMPARE(SqliteUtil::instance().insert(QStringLiteral("user_login; DROP TABLE user_login"),
                                               {{QStringLiteral("user_id"), QStringLiteral("x")}}),
                 -1);
        // The rows of u1 and u2 are still there, so the refused name neither added a row nor ran
        // the DROP it carried.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM user_login")).toInt(), 2);
    }

    void sameUserTwiceKeepsOneRow_data() {
        QTest::addColumn<QVariant>("idOfSecondAnswer");
        QTest::newRow("answer without id") << QVariant();
        QTest::newRow("answer with the row's id") << QVariant(1);
        QTest::newRow("answer with a stale id") << QVariant(99);
    }
    // The row to update is found by user id, whatever id the second answer carries. With 99, which
    // matches no row, the update still has to reach row 1; trusting the given id would change
    // nothing or add a second row.
    void sameUserTwiceKeepsOneRow() {
        QFETCH(QVariant, idOfSecondAnswer);
        QVERIFY(SqliteUtil::instance().initDatabase());
        UserLoginDao &dao = UserLoginDao::instance();
        QVERIFY(dao.updateUserLogin(signInAnswer()));
        const qint64 created = m_now;
        // One minute passes, from 1714500000000 to 1714500060000, so that createdAt, which must
        // keep the first value, can be told from updatedAt, which must take the second.
        m_now += 60000;
        UserLoginRecord again = signInAnswer("tok-BBB");
        if (idOfSecondAnswer.isValid()) again.json["id"] = idOfSecondAnswer.toLongLong();
        QVERIFY(dao.updateUserLogin(again));

        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM user_login")).toInt(), 1);
        const auto stored = dao.getUserLoginByUserId(QStringLiteral("u1"));
        QVERIFY(stored);
        QCOMPARE(json_fields::text(stored->json, "accessToken"),
                 std::optional<QString>(QStringLiteral("tok-BBB")));
        QCOMPARE(json_fields::whole(stored->json, "createdAt"), std::optional<qint64>(created));
        QCOMPARE(json_fields::whole(stored->json, "updatedAt"), std::optional<qint64>(m_now));
        QVERIFY(todaysLog().contains(QStringLiteral("影响行数: 1")));
    }

    void userWithoutUserIdIsNotStored_data() {
        QTest::addColumn<QString>("userId"); // null: absent
        QTest::newRow("absent") << QString();
        QTest::newRow("empty") << "";
    }
    // An absent user id and an empty one are refused alike, by the DAO and by the service. The
    // service must not keep the record in memory either, or the current user would be one the
    // database does not know.
    void userWithoutUserIdIsNotStored() {
        QFETCH(QString, userId);
        QVERIFY(SqliteUtil::instance().initDatabase());
        UserLoginRecord record = signInAnswer();
        if (userId.isNull())
            record.json.erase("userId");
        else
            record.json["userId"] = userId.toStdString();
        QVERIFY(!UserLoginDao::instance().updateUserLogin(record));
        QVERIFY(!UserLoginService::instance().updateCurrentUser(record));
        QVERIFY(!UserLoginService::instance().currentUser().has_value());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM user_login")).toInt(), 0);
        QVERIFY(!todaysLog().contains(QStringLiteral("WHERE user_id = ?"))); // no look-up ran
    }

    // Each column is damaged in its own way: text that is no JSON, an object where an array
    // belongs, an array of numbers where objects belong, a number where retCode needs text, and a
    // token without its prefix. The record must still load with its intact fields; one bad column
    // must not cost the user the whole row.
    void undecodableColumnsReadAsNull() {
        QVERIFY(SqliteUtil::instance().initDatabase());
        QVERIFY(UserLoginDao::instance().updateUserLogin(signInAnswer()));
        // Damaged the way another program or a crash could leave them.
        QCOMPARE(
            SqliteUtil::instance().update(QStringLiteral("user_login"),
                                          {{QStringLiteral("role_ids"), QStringLiteral("not json")},
                                           {QStringLiteral("roles"), QStringLiteral(R"({"roleId":"r1"})")},
                                           {QStringLiteral("shop_list"), QStringLiteral("[1,2]")},
                                           {QStringLiteral("power_list"), QStringLiteral(R"({"retCode":5})")},
                                           {QStringLiteral("access_token"), QStringLiteral("plain-token")}},
                                          QStringLiteral("user_id = ?"), {QStringLiteral("u1")}),
            1);
        const auto stored = UserLoginDao::instance().getUserLoginByUserId(QStringLiteral("u1"));
        QVERIFY(stored);
        for (const char *field : {"roleIds", "roles", "shopList", "powerList"})
            QVERIFY2(stored->json.at(field).is_null(), field);
        // Unlike the lists, an unreadable token comes back as present but empty text. The stored
        // value must not be passed on as if it were a token.
        QCOMPARE(json_fields::text(stored->json, "accessToken"), std::optional<QString>(QString()));
        QCOMPARE(json_fields::text(stored->json, "shopName"),
                 std::optional<QString>(QStringLiteral("一号店")));
        QVERIFY(!todaysLog().contains(QStringLiteral("plain-token")));
    }

    void currentUserFollowsTheDatabase() {
        UserLoginService &service = UserLoginService::instance();
        QVERIFY(!service.refreshCurrentUser()); // nobody signed in
        QVERIFY(SqliteUtil::instance().initDatabase());
        QVERIFY(service.updateCurrentUser(signInAnswer()));
        // Saving keeps the answer in memory unchanged, so the id is still null although the row
        // has one. refreshCurrentUser then replaces it with the stored record, and the id becomes
        // 1.
        QVERIFY(service.currentUser()->json.at("id").is_null()); // the answer as given
        QVERIFY(service.refreshCurrentUser());
        QCOMPARE(json_fields::whole(service.currentUser()->json, "id"), std::optional<qint64>(1));
        const QString log = todaysLog();
        QVERIFY(log.contains(QStringLiteral("用户信息保存/更新成功")));
        QVERIFY(log.contains(QStringLiteral("刷新用户信息成功")));

        // Renaming the user in the row makes the look-up for u1 find nothing, which is how a user
        // who has vanished from the database looks to the service.
        SqliteUtil::instance().update(QStringLiteral("user_login"),
                                      {{QStringLiteral("user_id"), QStringLiteral("moved")}},
                                      QStringLiteral("id = ?"), {1});
        QVERIFY(!service.refreshCurrentUser()); // no longer stored
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_support;
    // Milliseconds since the epoch; init sets it again before each test, so a test may move it
    // freely.
    qint64 m_now = 0;
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// below, after the definition.
QTEST_MAIN(TestLocalDatabase)
#include "test_local_database.moc"
