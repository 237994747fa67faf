/*
 * Drives the offline queue along its whole path: enqueue refuses or stores a gesture as a database
 * row, load reads the rows back after a restart, and the replayer checks a kept operation against
 * the current board, sends it and removes it once answered. The snapshot tests follow a second
 * path, from the notifier's state through the keeper to the stored board and back. The database
 * and file helpers are process-wide singletons, so a new directory and database are set up before
 * a test runs. Time comes from a member moved by hand, which makes ages exact without waiting.
 */
#include "device/board_snapshot_store.h"
#include "device/file_utils.h"
#include "device/log_work.h"
#include "device/offline_bump_store.h"
#include "device/sqlite_util.h"
#include "kitchen/board_snapshot_keeper.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/offline_bump_queue.h"
#include "kitchen/offline_bump_replayer.h"
#include "kitchen_fixtures.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Op = KdsDishStatusTransType;
using Refusal = OfflineBumpQueue::Refusal;
// Lets the enum be a test column and be read by QFETCH. The macro has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(OfflineBumpQueue::Refusal)

namespace {
// Used for the kept operations as well as the board lines, so both sides agree on the stages of a
// dish.
const QString kStages = QStringLiteral("[\"1\",\"2\",\"3\"]");

// The version is the one the line had when the gesture was made; a replay replaces it with the
// board's version of that moment.
DishStatusTrans op(Op type, const QString &itemId, double n = 1, qint64 version = 5) {
    return {type, {{itemId, n, kStages, version}}};
}

ItemList dishLine(const QString &id, qint64 version, double p, double c = 0, double d = 0, double f = 0) {
    return line({.itemId = id,
                 .spuName = QStringLiteral("宫保鸡丁"),
                 .preparingNum = p,
                 .cookingNum = c,
                 .deliveringNum = d,
                 .completedNum = f,
                 .tableDesc = QStringLiteral("A01"),
                 .version = version,
                 .lifeCycle = kStages});
}

// Gives "type:ids" per operation in queue order, such as "1:100"; an operation on several lines
// lists their ids with commas.
QStringList idsOf(const OfflineBumpQueue &queue) {
    QStringList ids;
    for (const QueuedBump &bump : queue.operations())
        ids << value(bump.operation.type) + QLatin1Char(':') + bump.itemIds().join(',');
    return ids;
}
} // namespace

// The dish operations kept while the main cashier is away, their replay, and the board kept for a restart,
// on a real database file.
class TestOfflineBumps : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // In milliseconds. Queues and keepers read it through a callback, so a change reaches those
    // already built. It is not reset between tests and carries on from one to the next, which is
    // why checks compare differences and not fixed times.
    qint64 m_now = 1714550000000;
    // Passed to the queues by address, so it has to outlive them. Tests also read it directly to
    // see what is in the table, apart from what a queue holds in memory.
    OfflineBumpStore m_rows;

    // A second queue on the same rows plays the restarted program; it has to be given load()
    // before it knows the rows of the first.
    std::unique_ptr<OfflineBumpQueue> newQueue() {
        return std::make_unique<OfflineBumpQueue>(&m_rows, [this] { return m_now; });
    }
    // What a restart does to the database: closed, opened again.
    static bool reopen() {
        // Closing first makes later reads come from the file and not from a connection that was
        // open all along.
        SqliteUtil::instance().close();
        return SqliteUtil::instance().initDatabase();
    }

private slots:
    // Qt Test runs this before each test function and each data row. Assigning m_dir deletes the
    // previous directory with its contents, so the log is flushed before that, and cleanup has
    // already closed the database in it. The override has to be set before initDatabase, which
    // creates the file in that directory.
    void init() {
        LogWork::instance().flush();
        m_dir = std::make_unique<QTemporaryDir>();
        FileUtils::instance().setSupportDirOverride(m_dir->path());
        SqliteUtil::instance().close();
        QVERIFY(SqliteUtil::instance().initDatabase());
    }
    void cleanup() { SqliteUtil::instance().close(); }

    // A version-1 file (the signed-in user only) gains the two tables and keeps its user.
    void versionOneFileIsUpgraded() {
        // The set-up has already made a file with the current schema; it must be closed and
        // removed, or the older tables below would go into a database that needs no upgrade.
        SqliteUtil::instance().close();
        const QString path = m_dir->filePath(SqliteUtil::fileName);
        QFile::remove(path);
        {
            // A connection of its own, under another name, bypasses SqliteUtil, whose initDatabase
            // would create the current schema.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery q(raw);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE user_login (id INTEGER PRIMARY KEY, user_id TEXT)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO user_login (user_id) VALUES ('u1')")));
            // SQLite keeps this number in the file itself. It marks the file as version 1; after
            // initDatabase the same number must read 2.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
            raw.close();
        }
        // Must come after the block above: Qt wants no QSqlDatabase or QSqlQuery object left on a
        // connection when it is removed, and the closing brace destroys both.
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));
        QVERIFY(SqliteUtil::instance().initDatabase());
        SqliteUtil &db = SqliteUtil::instance();
        QCOMPARE(db.queryOne(QStringLiteral("PRAGMA user_version"))->first().second.toInt(), 2);
        QCOMPARE(db.queryOne(QStringLiteral("SELECT user_id FROM user_login"))->first().second.toString(),
                 QStringLiteral("u1"));
        // Writing one row to each of the two new tables shows that the upgrade created them in a
        // usable form.
        QVERIFY(m_rows.append(1, QStringLiteral("{}")) > 0);
        QVERIFY(BoardSnapshotStore::write(db.path(), {QStringLiteral("s1"), 2, "{}"}));
    }

    // Kept in the order made, and the same after a restart: ids, times, operations, dish and table.
    void orderSurvivesARestart() {
        auto queue = newQueue();
        QCOMPARE(queue->enqueue(op(Op::sideIngredientsFinish, "100", 2, 5), "宫保鸡丁", "A01"),
                 Refusal::none);
        // One second between gestures gives them different times, so a time lost or mixed up by
        // the restart would show in the comparison.
        m_now += 1000;
        QCOMPARE(queue->enqueue(op(Op::cookingFinish, "200", 1, 2), "米饭", "A02"), Refusal::none);
        m_now += 1000;
        QCOMPARE(queue->enqueue(op(Op::recoverToSideIngredients, "300", 1, 9), "汤", "A03"), Refusal::none);
        // A copy of the list, taken before the restart, so that ids and times can be compared with
        // what the new queue reads from the file.
        const QList<QueuedBump> before = queue->operations();
        QVERIFY(reopen());

        auto again = newQueue();
        again->load();
        QCOMPARE(idsOf(*again), QStringList({"1:100", "2:200", "4:300"}));
        for (qsizetype i = 0; i < before.size(); ++i) {
            QCOMPARE(again->operations()[i].id, before[i].id);
            QCOMPARE(again->operations()[i].queuedAtMs, before[i].queuedAtMs);
            QCOMPARE(again->operations()[i].operation, before[i].operation);
            QCOMPARE(again->operations()[i].dishName, before[i].dishName);
            QCOMPARE(again->operations()[i].tableDesc, before[i].tableDesc);
        }
        // Sent ones are gone for good; an unreadable row is dropped (and logged) rather than block the rest.
        again->remove(before[1].id);
        QVERIFY(m_rows.append(m_now, QStringLiteral("not json")) > 0);
        QVERIFY(reopen());
        auto third = newQueue();
        third->load();
        QCOMPARE(idsOf(*third), QStringList({"1:100", "4:300"}));
        QCOMPARE(m_rows.loadAll()->size(), 2);
    }

    void bounds_data() {
        QTest::addColumn<int>("maxOperations");
        QTest::addColumn<int>("maxAgeMinutes");
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("minutesLater");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("room left") << 3 << 120 << 2 << 10 << Refusal::none;
        QTest::newRow("full") << 3 << 120 << 3 << 10 << Refusal::full;
        // The limit is inclusive: an oldest entry of exactly 120 minutes still lets a new one in,
        // and 121 minutes refuses it.
        QTest::newRow("oldest at the age limit") << 200 << 120 << 1 << 120 << Refusal::none;
        QTest::newRow("oldest beyond the age limit") << 200 << 120 << 1 << 121 << Refusal::tooOld;
        QTest::newRow("an empty queue has no age") << 200 << 120 << 0 << 600 << Refusal::none;
    }
    // At a bound the new gesture is refused; the kept ones stay, every one of them.
    void bounds() {
        QFETCH(int, maxOperations);
        QFETCH(int, maxAgeMinutes);
        QFETCH(int, kept);
        QFETCH(int, minutesLater);
        QFETCH(Refusal, refusal);
        auto queue = newQueue();
        // Minutes become milliseconds, so 120 gives 7,200,000; the widening to qint64 comes before
        // the multiplication.
        queue->setLimits({maxOperations, qint64(maxAgeMinutes) * 60000});
        for (int i = 0; i < kept; ++i)
            QCOMPARE(queue->enqueue(op(Op::sideIngredientsFinish, QString::number(i)), "d", "t"),
                     Refusal::none);
        // The kept operations were queued at one and the same time, so this single jump is the
        // exact age of the oldest.
        m_now += qint64(minutesLater) * 60000;
        QCOMPARE(queue->enqueue(op(Op::sideIngredientsFinish, "new"), "d", "t"), refusal);
        // A refusal must leave no trace: with 3 kept and a limit of 3, both the queue and the
        // table still hold 3 afterwards.
        QCOMPARE(queue->size(), kept + (refusal == Refusal::none ? 1 : 0));
        QCOMPARE(m_rows.loadAll()->size(), queue->size());
    }

    // A line with a kept operation takes no second one until it is sent or undone; undo takes the latest.
    void pendingLinesAndUndo() {
        auto queue = newQueue();
        QSignalSpy changed(queue.get(), &OfflineBumpQueue::changed);
        QCOMPARE(queue->enqueue(op(Op::sideIngredientsFinish, "100"), "d", "t"), Refusal::none);
        QCOMPARE(queue->enqueue({Op::cookingFinish, {{"200", 1.0, kStages, 2}, {"300", 1.0, kStages, 2}}},
                                "d", "t"),
                 Refusal::none);
        QVERIFY(queue->isPending("100") && queue->isPending("300") && !queue->isPending("400"));
        QCOMPARE(queue->enqueue(op(Op::sideIngredientsFinish, "300"), "d", "t"), Refusal::alreadyPending);
        QVERIFY(queue->undoLatest({"300"}));
        QVERIFY(!queue->isPending("200") && !queue->isPending("300"));
        QVERIFY(!queue->undoLatest({"300"}));
        QCOMPARE(idsOf(*queue), QStringList({"1:100"}));
        // Two accepted gestures and one successful undo make three signals; the refused gesture
        // and the failed undo send none.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(m_rows.loadAll()->size(), 1);
    }

    void replayable_data() {
        QTest::addColumn<DishStatusTrans>("kept");
        QTest::addColumn<QList<ItemList>>("lines");
        QTest::addColumn<qint64>("sentVersion"); // -1: not sent
        // The cashier moved other fields (a hurry) meanwhile: sent with the line's version of now.
        QTest::newRow("newer version, units still there")
            << op(Op::sideIngredientsFinish, "100", 2, 5) << QList{dishLine("100", 7, 3)} << qint64(7);
        QTest::newRow("same version")
            << op(Op::sideIngredientsFinish, "100", 3, 5) << QList{dishLine("100", 5, 3)} << qint64(5);
        // Another display finished the units meanwhile: sending would finish them twice.
        QTest::newRow("units moved on")
            << op(Op::sideIngredientsFinish, "100", 2, 5) << QList{dishLine("100", 6, 1, 2)} << qint64(-1);
        QTest::newRow("line gone from the board")
            << op(Op::sideIngredientsFinish, "100", 1, 5) << QList{dishLine("200", 5, 3)} << qint64(-1);
        // A recover to side ingredients takes its units from cooking when the dish is cooked.
        QTest::newRow("recover with units cooking")
            << op(Op::recoverToSideIngredients, "100", 2, 5) << QList{dishLine("100", 8, 0, 2)} << qint64(8);
        // Both units stand in delivery and none in cooking, and this recover does not reach that
        // far, so nothing is sent.
        QTest::newRow("recover, units already delivered") << op(Op::recoverToSideIngredients, "100", 2, 5)
                                                          << QList{dishLine("100", 8, 0, 0, 2)} << qint64(-1);
        QTest::newRow("delivery finish")
            << op(Op::deliveryFinish, "100", 1, 5) << QList{dishLine("100", 5, 0, 0, 1)} << qint64(5);
    }
    void replayable() {
        QFETCH(DishStatusTrans, kept);
        QFETCH(QList<ItemList>, lines);
        QFETCH(qint64, sentVersion);
        // The check needs no queue object, only the kept operation and the lines of now. It is all
        // or nothing: for 2 units with 1 left in side ingredients the answer is empty, not an
        // operation cut down to 1.
        const std::optional<DishStatusTrans> now =
            OfflineBumpQueue::replayable({1, 0, kept, "d", "t"}, lines);
        QCOMPARE(now.has_value(), sentVersion >= 0);
        // Ends the rows that expect no sending, since the optional is empty there and must not be
        // read below.
        if (!now) return;
        QCOMPARE(now->type, kept.type);
        // Only the version is renewed from the board; the type and the number of units stay as the
        // cook entered them.
        QCOMPARE(now->items.first().version, std::optional<qint64>(sentVersion));
        QCOMPARE(now->items.first().optNum, kept.items.first().optNum);
    }

    // Replayed one at a time in order with the store's versions; a refusal (the cashier's, or the check
    // here) is told and forgotten; an operation without an answer stays for the next replay.
    void replayInOrder() {
        HomeCardSourceDataNotifier store;
        store.setState(
            KdsCardItemList(QStringLiteral("dev"),
                            QList{dishLine("100", 6, 3), dishLine("200", 3, 0, 1), dishLine("300", 4, 1)}));
        auto queue = newQueue();
        queue->enqueue(op(Op::sideIngredientsFinish, "100", 1, 5), "宫保鸡丁", "A01");
        queue->enqueue(op(Op::cookingFinish, "200", 1, 2), "米饭", "A02");
        queue->enqueue(op(Op::sideIngredientsFinish, "999", 1, 1), "汤", "A09"); // gone from the board
        queue->enqueue(op(Op::sideIngredientsFinish, "300", 1, 4), "面", "A03");

        QList<DishStatusTrans> sent;
        QList<CashierAnswer> answers{
            {CashierApi::dishStatusTrans, true, {}, {}, {}},
            {CashierApi::dishStatusTrans, false, QStringLiteral("菜品状态已变更"), {}, {}}};
        OfflineBumpReplayer::Answered pending;
        // The first two answers arrive inside the send call itself, so the replayer has to go on
        // to the next operation even when it is answered before the call returns.
        OfflineBumpReplayer replayer(queue.get(), &store, [&](const DishStatusTrans &o, auto done) {
            sent << o;
            if (answers.isEmpty()) {
                pending = done; // the link went before the answer
                return;
            }
            done(answers.takeFirst());
        });
        QSignalSpy refused(&replayer, &OfflineBumpReplayer::refused);
        QSignalSpy drained(&replayer, &OfflineBumpReplayer::drained);
        replayer.replay();

        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].items.first().itemId, std::optional<QString>("100"));
        QCOMPARE(sent[0].items.first().version, std::optional<qint64>(6));
        QCOMPARE(sent[1].items.first().version, std::optional<qint64>(3));
        QCOMPARE(sent[2].items.first().itemId, std::optional<QString>("300"));
        // One refusal came from the cashier and brings its text; the other came from the check on
        // the board and has none. They are told in queue order.
        QCOMPARE(refused.count(), 2);
        QCOMPARE(refused[0][0].value<QueuedBump>().dishName, QStringLiteral("米饭"));
        QCOMPARE(refused[0][1].toString(), QStringLiteral("菜品状态已变更"));
        QCOMPARE(refused[1][0].value<QueuedBump>().tableDesc, QStringLiteral("A09"));
        QCOMPARE(refused[1][1].toString(), QString());
        QVERIFY(drained.isEmpty());
        // An empty optional means that no answer came. The operation stays in the queue and the
        // replay ends, so a later one can start.
        pending(std::nullopt);
        QCOMPARE(idsOf(*queue), QStringList({"1:300"}));
        QVERIFY(!replayer.isReplaying());

        replayer.replay();
        QCOMPARE(sent.size(), 4);
        pending(CashierAnswer{CashierApi::dishStatusTrans, true, {}, {}, {}});
        QVERIFY(queue->isEmpty());
        QCOMPARE(drained.count(), 1);
        QVERIFY(m_rows.loadAll()->isEmpty());
    }

    // The board as the cashier last gave it comes back after a restart, marked stale with its time, until
    // the cashier's board is current again; another shop's board is never shown.
    void boardRoundTrip() {
        const KdsCardItemList board(QStringLiteral("dev"),
                                    QList{dishLine("100", 6, 3), dishLine("200", 3, 0, 1)});
        {
            // The block destroys the first keeper before its store and ends both before the
            // restart, so the restored board can come only from the file.
            HomeCardSourceDataNotifier store;
            BoardSnapshotKeeper keeper(&store, [this] { return m_now; });
            keeper.setShopIdSource([] { return QStringLiteral("s1"); });
            store.setState(board);
            QSignalSpy written(&keeper, &BoardSnapshotKeeper::written);
            keeper.boardCurrent();
            // The signal comes after boardCurrent has returned, so the test runs the event loop
            // and allows five seconds.
            QVERIFY(written.wait(5000));
            QCOMPARE(written.first().first().toString(), QString());
        }
        QVERIFY(reopen());
        m_now += 3600000;

        HomeCardSourceDataNotifier store;
        BoardSnapshotKeeper keeper(&store, [this] { return m_now; });
        keeper.setShopIdSource([] { return QStringLiteral("s1"); });
        QSignalSpy stale(&keeper, &BoardSnapshotKeeper::staleChanged);
        QVERIFY(keeper.restore());
        QVERIFY(keeper.isStale());
        // The clock moved on by one hour, 3,600,000 ms, and the stale time is still that of the
        // writing, not that of the restore.
        QCOMPARE(keeper.staleSinceMs(), m_now - 3600000);
        QVERIFY(store.state() && store.state()->sameContent(board));
        keeper.boardCurrent();
        QVERIFY(!keeper.isStale());
        // One change to stale on restore and one back when the board is current again.
        QCOMPARE(stale.count(), 2);
        // The second boardCurrent writes the board too; waiting here lets that end before the next
        // keeper reads the stored one.
        keeper.waitForWrite();

        HomeCardSourceDataNotifier other;
        BoardSnapshotKeeper otherShop(&other, [this] { return m_now; });
        otherShop.setShopIdSource([] { return QStringLiteral("s2"); });
        // The stored board belongs to s1, so a keeper for s2 must report failure and leave its
        // store without any state.
        QVERIFY(!otherShop.restore());
        QVERIFY(!other.state().has_value());
    }

    // A large board is written less often after pushes, so that writing never takes more than a small
    // share of the machine; the board shown after a restart is at most a minute old.
    void pushWritesWaitLongerForLargeBoards_data() {
        QTest::addColumn<int>("debounceMs");
        QTest::addColumn<qint64>("lastWriteMs");
        QTest::addColumn<int>("delayMs");
        QTest::newRow("small board") << 3000 << qint64(5) << 3000;
        QTest::newRow("20,000 lines") << 3000 << qint64(500) << 25000;
        QTest::newRow("a slow disk") << 3000 << qint64(10000) << 60000;
        QTest::newRow("a longer debounce holds") << 90000 << qint64(10) << 90000;
    }
    void pushWritesWaitLongerForLargeBoards() {
        QFETCH(int, debounceMs);
        QFETCH(qint64, lastWriteMs);
        QFETCH(int, delayMs);
        // The rows fit a wait of fifty times the last write, at most 60,000 ms and at least the
        // debounce: 500 gives 25,000, 10,000 would give 500,000 and is cut to 60,000, and 5 gives
        // 250 and is raised to 3000. A debounce above the cap, 90,000, is kept.
        QCOMPARE(BoardSnapshotKeeper::pushWriteDelayMs(debounceMs, lastWriteMs), delayMs);
    }

    // Changes after the pull are written once per quiet spell, not once per push.
    void pushesAreWrittenDebounced() {
        HomeCardSourceDataNotifier store;
        BoardSnapshotKeeper keeper(&store, [this] { return m_now; });
        keeper.setDebounceMs(50);
        QSignalSpy written(&keeper, &BoardSnapshotKeeper::written);
        // The loop does not return to the event loop, so the ten changes fall into one quiet
        // spell. Nothing calls boardCurrent here; the store's changes alone start the write.
        for (int i = 0; i < 10; ++i)
            store.setState(KdsCardItemList(QStringLiteral("dev"), QList{dishLine("100", i, 3)}));
        QVERIFY(written.wait(5000));
        // Four times the debounce, which gives an unwanted second write time to show up before the
        // count is checked.
        QTest::qWait(200);
        QCOMPARE(written.count(), 1);
        const std::optional<BoardSnapshot> stored = BoardSnapshotStore::read();
        QVERIFY(stored);
        // Compares with the store's present state, version 9, so a write that caught an earlier
        // change would fail.
        QVERIFY(KdsCardItemList::fromJsonText(stored->cardList.toStdString())->sameContent(*store.state()));
    }
};

// Creates a QCoreApplication without a display, which is enough for the event loop behind the
// signal waits above.
QTEST_GUILESS_MAIN(TestOfflineBumps)
#include "test_offline_bumps.moc"
