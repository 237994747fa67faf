// The stored board: what a board of 20,000 lines costs to write (on the worker thread), what the screen's
// thread pays to start that write, and what a restart pays to read it back.
#include "device/board_snapshot_store.h"
#include "device/file_utils.h"
#include "device/sqlite_util.h"
#include "kitchen/board_snapshot_keeper.h"
#include "kitchen/home_card_source_data_notifier.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <boost/json.hpp>

namespace {

KdsCardItemList board(int lines) {
    static const char *const dishes[] = {"宫保鸡丁", "鱼香肉丝", "麻婆豆腐", "回锅肉", "水煮鱼", "酸菜鱼"};
    QList<ItemList> items;
    items.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        const QString id = QString::number(100000 + i);
        items.append(ItemList().copyWith({.itemId = id,
                                          .merchId = QStringLiteral("m1"),
                                          .shopId = QStringLiteral("s1"),
                                          .busiOrderId = QStringLiteral("O%1").arg(i / 4),
                                          .goodsId = QStringLiteral("G") + id,
                                          .goodsNum = double(1 + i % 4),
                                          .spuId = QStringLiteral("spu%1").arg(i % 6),
                                          .spuName = QString::fromUtf8(dishes[i % 6]),
                                          .skuId = QStringLiteral("SKU-") + id,
                                          .skuName = QString::fromUtf8(dishes[i % 6]),
                                          .itemGoodsType = QStringLiteral("1"),
                                          .preparingNum = double(i % 2),
                                          .cookingNum = double(1 + i % 3),
                                          .deliveringNum = 0.0,
                                          .completedNum = 0.0,
                                          .refundNum = 0.0,
                                          .tableDesc = QStringLiteral("A%1").arg(i % 60),
                                          .remark = i % 5 == 0 ? QStringLiteral("不要香菜") : QString(),
                                          .createTime = 1750000000000 + i,
                                          .version = qint64(1 + i % 9),
                                          .lifeCycle = QStringLiteral("[\"1\",\"2\",\"3\"]")}));
    }
    return KdsCardItemList(QStringLiteral("dev-1"), items);
}

struct Database {
    QTemporaryDir dir;
    Database() {
        FileUtils::instance().setSupportDirOverride(dir.path());
        SqliteUtil::instance().close();
        SqliteUtil::instance().initDatabase();
    }
    ~Database() {
        SqliteUtil::instance().close();
        FileUtils::instance().setSupportDirOverride(QString());
    }
};

} // namespace

// The worker's whole job: the board as JSON, written in one statement.
static void BM_BoardSnapshotWrite(benchmark::State &state) {
    Database db;
    const KdsCardItemList list = board(int(state.range(0)));
    for (auto _ : state) {
        const BoardSnapshot snapshot{QStringLiteral("s1"), 1,
                                     QByteArray::fromStdString(boost::json::serialize(list.toJson()))};
        benchmark::DoNotOptimize(BoardSnapshotStore::write(SqliteUtil::instance().path(), snapshot));
    }
}
BENCHMARK(BM_BoardSnapshotWrite)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// What the screen's thread pays for a write: taking the store's value and handing it to the worker (a
// few iterations: each waits, untimed, for a whole write).
static void BM_BoardSnapshotStartWrite(benchmark::State &state) {
    Database db;
    HomeCardSourceDataNotifier store;
    store.setState(board(int(state.range(0))));
    BoardSnapshotKeeper keeper(&store, [] { return qint64(1); });
    for (auto _ : state) {
        keeper.boardCurrent();
        state.PauseTiming();
        keeper.waitForWrite();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardSnapshotStartWrite)->Arg(20000)->Iterations(5)->Unit(benchmark::kMicrosecond);

// A restart: the stored board read and put into the store (once, before the first screen).
static void BM_BoardSnapshotRestore(benchmark::State &state) {
    Database db;
    {
        HomeCardSourceDataNotifier store;
        store.setState(board(int(state.range(0))));
        BoardSnapshotKeeper keeper(&store, [] { return qint64(1); });
        keeper.boardCurrent();
        keeper.waitForWrite();
    }
    for (auto _ : state) {
        HomeCardSourceDataNotifier store;
        BoardSnapshotKeeper keeper(&store, [] { return qint64(1); });
        benchmark::DoNotOptimize(keeper.restore());
    }
}
BENCHMARK(BM_BoardSnapshotRestore)->Arg(20000)->Iterations(3)->Unit(benchmark::kMillisecond);
