#include "kitchen/home_card_data_provider_utils.h"
#include "kitchen_fixtures.h"
#include "log_capture.h"

#include <QtTest>

namespace {

// Two orders; "1" and "2" are the same dish (宫保鸡丁, 少辣) in different orders, "3" is "1"'s dish as a
// set-menu item in order A, "4" a one-piece line of the same dish, "5" the same dish held (pending call).
ItemList dish(const char *id, const char *order, qint64 created, ItemList::Changes extra = {}) {
    // The parameter is a copy, so it can be filled in here without touching the caller's value.
    // These assignments replace whatever the caller passed for the same fields; of the fields set
    // here, only spuId keeps a given value. Other extras, such as waitFlag or itemGoodsType, pass
    // through unchanged.
    extra.itemId = id;
    extra.busiOrderId = order;
    extra.skuName = "宫保鸡丁";
    extra.spuId = extra.spuId.value_or("spu-gb");
    extra.remark = "少辣";
    extra.createTime = created;
    return ItemList().copyWith(extra);
}

// The merge takes one list entry per unit, not a line with a quantity, so n equal copies stand for
// n pieces of one line.
QList<ItemList> units(const ItemList &l, int n) {
    return QList<ItemList>(n, l);
}

using Entries = QList<ItemList>;

} // namespace

// Qt Test calls the slot ending in _data first and then runs the matching test once per row.
// QFETCH finds a column by its name and checks its type, so a renamed or retyped column must
// change in both slots.
class TestMergeSameGoods : public QObject {
    Q_OBJECT

private slots:
    void unfinishedCards_data() {
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<QStringList>("nonMerge");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("expected");

        const ItemList a1 = dish("1", "A", 100);
        const ItemList b2 = dish("2", "B", 50);
        const ItemList set3 = dish("3", "A", 300, {.isPackageSubGoods = "1"});
        const ItemList piece4 = dish("4", "A", 400, {.itemGoodsType = "2"});
        const ItemList held5 = dish("5", "A", 10, {.waitFlag = "1"});

        QTest::newRow("no merging: one card per unit")
            << false << false << false << QStringList() << units(a1, 3) << "1|1|1";
        QTest::newRow("within order: other orders stay apart")
            << false << false << true << QStringList() << (units(a1, 2) + units(b2, 1)) << "1,1|2";
        QTest::newRow("across orders: one card, oldest first")
            << true << false << true << QStringList() << (units(a1, 2) + units(b2, 1)) << "2,1,1";
        QTest::newRow("set-menu item apart")
            << false << false << true << QStringList() << Entries{a1, set3} << "1|3";
        QTest::newRow("set-menu item merged")
            << false << true << true << QStringList() << Entries{a1, set3} << "1,3";
        QTest::newRow("one-piece line alone")
            << true << true << true << QStringList() << Entries{a1, piece4, b2} << "2,1|4";
        QTest::newRow("pending call apart and last")
            << false << false << true << QStringList() << Entries{held5, a1, a1} << "1,1|5";
        // The list is matched by spuId and outranks the three switches: two units of the very same
        // line stay on separate cards.
        QTest::newRow("never merged dish")
            << true << true << true << QStringList{"spu-gb"} << units(a1, 2) << "1|1";
        QTest::newRow("empty never-merged record")
            << true << true << true << QStringList() << units(a1, 2) << "1,1";
    }
    void unfinishedCards() {
        QFETCH(bool, across);
        QFETCH(bool, combo);
        QFETCH(bool, inOrder);
        QFETCH(QStringList, nonMerge);
        QFETCH(Entries, entries);
        QFETCH(QString, expected);
        const KdsCardList cards = HomeCardDataProviderUtils::mergeSameGoods(
            across, combo, inOrder, entries,
            {.nonMergeSpuList = QSet<QString>(nonMerge.cbegin(), nonMerge.cend())});
        QCOMPARE(layout(cards), expected);
    }

    void unfinishedOrder() {
        // By openTime (absent 0), then itemId as an integer ("9" before "10"); pending calls last.
        const Entries entries{line({.itemId = "10"}),
                              line({.itemId = "7", .openTime = 5}),
                              line({.itemId = "9"}),
                              line({.itemId = "100000000000000000001", .waitFlag = "1"}),
                              line({.itemId = "2", .waitFlag = "1"}),
                              line({.itemId = "x"})};
        QCOMPARE(layout(HomeCardDataProviderUtils::mergeSameGoods(false, false, false, entries)),
                 QStringLiteral("9|10|x|7|2|100000000000000000001"));
    }

    void finishedCards_data() {
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");
        // Line 1: two done units (cooked at 500) and one refund (refunded at 700); line 2 cooked at 600.
        QTest::newRow("merged, refund split, latest first")
            << true << int(KdsWorkModeFinishedType::cookingFinish) << "1r|2|1,1";
        QTest::newRow("not merged: by time, ties by createTime")
            << false << int(KdsWorkModeFinishedType::cookingFinish) << "1r|2|1|1";
        QTest::newRow("done list without stages keeps merge order")
            << true << int(KdsWorkModeFinishedType::doneFinish) << "1r|1,1|2";
    }
    void finishedCards() {
        QFETCH(bool, inOrder);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        const ItemList l1 = line({.itemId = "1",
                                  .completedNum = 2.0,
                                  .refundNum = 1.0,
                                  .createTime = 1,
                                  .cookedTime = 500,
                                  .refundedTime = 700});
        const ItemList l1r = l1.copyWith({.isRefund = "1"});
        const ItemList l2 = line({.itemId = "2", .completedNum = 1.0, .createTime = 2, .cookedTime = 600});
        const KdsCardList cards = HomeCardDataProviderUtils::mergeSameGoods(
            false, false, inOrder, {l1, l1, l2, l1r},
            {.isFinishStatus = true, .workModeFinishedType = KdsWorkModeFinishedType(kind)});
        QCOMPARE(layout(cards), expected);
    }

    void filters_data() {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("status"); // -1: no status filter
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("log");
        QTest::newRow("all") << int(KdsGoodsSourceType::all) << -1 << "1,2,3|4,5"
                             << QStringLiteral("经过堂食外卖打包筛选后数据的长度为：2");
        QTest::newRow("dine") << int(KdsGoodsSourceType::dine) << -1 << "1"
                              << QStringLiteral("经过堂食外卖打包筛选后数据的长度为：1");
        // Three lines remain on two cards and the log says 2: the logged length counts cards, not
        // lines.
        QTest::newRow("takeout drops source 5") << int(KdsGoodsSourceType::takeout) << -1 << "2,3|4"
                                                << QStringLiteral("经过堂食外卖打包筛选后数据的长度为：2");
        QTest::newRow("pack") << int(KdsGoodsSourceType::pack) << -1 << "3"
                              << QStringLiteral("经过堂食外卖打包筛选后数据的长度为：1");
        QTest::newRow("timeout keeps the late entry")
            << int(KdsGoodsSourceType::all) << int(KdsGoodsStatusType::timeout) << "2|5"
            << QStringLiteral("经过超时加菜筛选后数据的长度为：2");
        QTest::newRow("hurry") << int(KdsGoodsSourceType::all) << int(KdsGoodsStatusType::hurryDish) << "3"
                               << QStringLiteral("经过超时加菜筛选后数据的长度为：1");
        QTest::newRow("add within takeout")
            << int(KdsGoodsSourceType::takeout) << int(KdsGoodsStatusType::add) << "4"
            << QStringLiteral("经过超时加菜筛选后数据的长度为：1");
        // No line here is held, so both cards drop out instead of staying as empty ones, and the
        // log line is still written with 0.
        QTest::newRow("pending call") << int(KdsGoodsSourceType::all) << int(KdsGoodsStatusType::pendingCall)
                                      << "" << QStringLiteral("经过超时加菜筛选后数据的长度为：0");
    }
    void filters() {
        QFETCH(int, source);
        QFETCH(int, status);
        QFETCH(QString, expected);
        QFETCH(QString, log);
        const KdsCardList cards{{line({.itemId = "1", .orderSource = "1"}),
                                 line({.itemId = "2", .orderSource = "4", .timeoutLevel = "1"}),
                                 line({.itemId = "3", .orderSource = "6", .isBox = "1", .urgentFlag = "1"})},
                                {line({.itemId = "4", .orderSource = "9", .isAdd = "1"}),
                                 line({.itemId = "5", .orderSource = "5", .timeoutLevel = "2"})}};
        LogCapture logs;
        const KdsCardList out = HomeCardDataProviderUtils::itemListShowDataFilter(
            KdsGoodsSourceType(source), cards,
            status < 0 ? std::nullopt : std::optional<KdsGoodsStatusType>(KdsGoodsStatusType(status)));
        QCOMPARE(layout(out), expected);
        const QStringList lines = logs.take();
        QCOMPARE(lines.size(), 1);
        // The line break after the number pins its end; without it an expected 1 would also match
        // 10 or 12.
        QVERIFY2(lines[0].contains(log + "\n"), qPrintable(lines[0]));
    }

    void dialogKeyAndTotals() {
        const ItemList a = dish("1", "A", 1, {.goodsNum = 2.5, .cookingNum = 2.0, .waitFlag = "1"});
        const ItemList b = dish("2", "B", 1, {.goodsNum = 1.0, .isPackageSubGoods = "1"});
        // With both switches off the key carries the order id A; with both on, the next check
        // finds no trace of order B.
        QCOMPARE(HomeCardDataProviderUtils::getMergeKey(a, false, false),
                 QStringLiteral("宫保鸡丁____少辣__A_"));
        QCOMPARE(HomeCardDataProviderUtils::getMergeKey(b, true, true), QStringLiteral("宫保鸡丁____少辣_"));
        const KdsCard card{a, a, b, line({.itemId = "3"})};
        QCOMPARE(HomeCardDataProviderUtils::getTotalGoodsNum(card), 2 + 1 + 1);
        QCOMPARE(HomeCardDataProviderUtils::getTotalGoodsNum({}), 0);
        QCOMPARE(HomeCardDataProviderUtils::getStageTotalGoodsNum(card, KdsWorkModeType::cooking), 2 + 1 + 1);
        QCOMPARE(HomeCardDataProviderUtils::getStageTotalGoodsNum(card, KdsWorkModeType::done), 0);
    }
};

QTEST_MAIN(TestMergeSameGoods)
#include "test_merge_same_goods.moc"
