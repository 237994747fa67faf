// The changes a cook must not miss: which differences between a line as shown and as pushed count, how
// they read, and how the marks live on the board (from the cashier's pushes through the applier to a
// touch, a move on or the line leaving).

#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/line_change_tracker.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

const QString kLife = QStringLiteral(R"(["1","2"])");

// The line as the cook first sees it: three units, all in cooking, none refunded. Tests change
// single fields of it, so a reported difference can come only from the field they touched. Lines
// built here share order SO-1 unless a test replaces it.
ItemList dish(const QString &id = QStringLiteral("1")) {
    return line({.itemId = id,
                 .busiOrderId = QStringLiteral("SO-1"),
                 .goodsNum = 3.0,
                 .spuName = QStringLiteral("宫保鸡丁"),
                 .cookingNum = 3.0,
                 .refundNum = 0.0,
                 .tableDesc = QStringLiteral("A1"),
                 .unitName = QStringLiteral("份"),
                 .propertyValue = QStringLiteral("中辣"),
                 .remark = QStringLiteral("快点上"),
                 .version = 1,
                 .urgentFlag = QStringLiteral("0"),
                 .lifeCycle = kLife});
}

// Flattens differences to key:arg|arg, or the bare key when there are no arguments, which keeps
// expectations readable and their order checked.
QStringList read(const QList<LineDifference> &differences) {
    QStringList out;
    for (const LineDifference &d : differences)
        out << (d.key + (d.args.isEmpty() ? QString() : QLatin1Char(':') + d.args.join(QLatin1Char('|'))));
    return out;
}

// Wraps one changed line into a cashier push, as the applier receives it. optType stays empty for
// plain edits.
CashierPush pushOf(const ItemList &changed, const QString &optType = QString()) {
    MqttKdsContent::Data d;
    d.optType = optType;
    d.pushDTOList = QList<PushDTOList>{PushDTOList::fromItemList(changed, 0.0)};
    return CashierPush::fromContent(MqttKdsContent(d));
}

} // namespace

class TestLineChanges : public QObject {
    Q_OBJECT

    HomeCardSourceDataNotifier *store = nullptr;
    EventBusUtil *bus = nullptr;
    CardSourceApplier *applier = nullptr;
    LineChangeTracker *tracker = nullptr;

    // No mark and a mark without differences both read as an empty list; tests that must tell them
    // apart ask the tracker directly.
    QStringList marked(const QString &id) const {
        const std::optional<LineChange> change = tracker->change(id);
        return change ? read(change->differences) : QStringList();
    }
    void pushed(const ItemList::Changes &changes, const QString &id = QStringLiteral("1"),
                const QString &optType = QString()) {
        // Starts from the stored line, so successive pushes build on each other: a remark sent
        // after two refunds keeps the refunded quantities. A line not in the store starts from
        // dish().
        const ItemList now = store->line(id).value_or(dish(id));
        ItemList::Changes next = changes;
        // Each push carries a version one above the stored line, so it is newer than what the
        // board holds.
        next.version = now.version().value_or(1) + 1;
        applier->applyPush(pushOf(now.copyWith(next), optType));
    }

private slots:
    void theDifferencesThatAlterTheWork_data() {
        QTest::addColumn<ItemList>("after");
        QTest::addColumn<QStringList>("expected");
        const ItemList was = dish();
        // Three units less one refunded leaves two to make, reported as before, after and unit
        // name.
        QTest::newRow("a partial refund")
            << was.copyWith({.cookingNum = 2.0, .refundNum = 1.0}) << QStringList{"kds_change_units:3|2|份"};
        QTest::newRow("a smaller quantity")
            << was.copyWith({.goodsNum = 2.0}) << QStringList{"kds_change_units:3|2|份"};
        QTest::newRow("a newly hurried dish")
            << was.copyWith({.urgentFlag = "1"}) << QStringList{"kds_change_hurried"};
        // The text is compared item by item after splitting at the separator. 中辣 is on both sides
        // and is not reported, so only 不要葱 is new.
        QTest::newRow("an option added, one dropped")
            << was.copyWith({.propertyValue = "中辣;不要葱"}) << QStringList{"kds_change_added_text:不要葱"};
        QTest::newRow("a property replaced")
            << was.copyWith({.propertyValue = "微辣"})
            << QStringList{"kds_change_added_text:微辣", "kds_change_removed_text:中辣"};
        // Differences from two fields share one key, and the add-on text is split at the
        // full-width comma into two entries.
        QTest::newRow("a method and an add-on")
            << was.copyWith({.method = "爆炒", .attach = "加蛋，加面"})
            << QStringList{"kds_change_added_text:爆炒", "kds_change_added_text:加蛋",
                           "kds_change_added_text:加面"};
        QTest::newRow("a remark emptied")
            << was.copyWith({.remark = ""}) << QStringList{"kds_change_removed_text:快点上"};
        // Only the blanks around the item differ; they are trimmed before comparing, so nothing is
        // reported.
        QTest::newRow("the same items in another order or separator")
            << was.copyWith({.propertyValue = " 中辣 "}) << QStringList{};
        // The work is the same: the line went on, or only the cashier's bookkeeping changed.
        QTest::newRow("a unit finished")
            << was.copyWith({.cookingNum = 2.0, .completedNum = 1.0}) << QStringList{};
        QTest::newRow("a new version only") << was.copyWith({.version = 9}) << QStringList{};
        // A growing quantity is not reported, while the smaller quantity above is.
        QTest::newRow("more units") << was.copyWith({.goodsNum = 4.0, .cookingNum = 4.0}) << QStringList{};
    }
    void theDifferencesThatAlterTheWork() {
        QFETCH(ItemList, after);
        QFETCH(QStringList, expected);
        QCOMPARE(read(LineChangeRules::differences(dish(), after)), expected);
    }

    // The detail view gives the whole text of a changed field before and after, where the mark
    // lists single items. Fields that did not change have no row.
    void theDetailShowsEachFieldBeforeAndAfter() {
        const ItemList after =
            dish().copyWith({.cookingNum = 2.0, .refundNum = 1.0, .remark = "快点上，不要葱"});
        const QList<LineChangeRow> rows = LineChangeRules::detailRows(dish(), after, false);
        QCOMPARE(rows, (QList<LineChangeRow>{{"kds_change_detail_units", "3份", "2份"},
                                             {"kds_card_detail_remark", "快点上", "快点上，不要葱"}}));
        // An added dish had no units before.
        QCOMPARE(LineChangeRules::detailRows(dish(), dish(), true).first(),
                 (LineChangeRow{"kds_change_detail_units", "", "3份"}));
    }

    void init() {
        store = new HomeCardSourceDataNotifier(this);
        bus = new EventBusUtil(this);
        applier = new CardSourceApplier(store, bus, this);
        tracker = new LineChangeTracker(this);
        // The tracker is connected before the first list is applied, so that later pushes are
        // compared with the lines as first shown.
        applier->setChangeTracker(tracker);
        applier->applyAnswer({CashierApi::pullKdsCardData,
                              true,
                              {},
                              KdsCardItemList(QStringLiteral("D"), QList<ItemList>{dish("1"), dish("2")}),
                              std::nullopt});
    }
    void cleanup() {
        // The applier goes first because it was given the store, the bus and the tracker. Deleting
        // a child also takes it off its parent, so the test object does not delete it again.
        delete applier;
        delete tracker;
        delete store;
        delete bus;
    }

    void aMarkCountsFromWhatTheCookSawUntilTouched() {
        QSignalSpy changed(tracker, &LineChangeTracker::changed);
        pushed({.cookingNum = 2.0, .refundNum = 1.0}, "1", "7");
        QCOMPARE(marked("1"), QStringList{"kds_change_units:3|2|份"});
        QCOMPARE(marked("2"), QStringList());
        // A second refund and a remark: still against the line as first shown.
        pushed({.cookingNum = 1.0, .refundNum = 2.0}, "1", "7");
        pushed({.remark = "快点上，不要葱"});
        QCOMPARE(marked("1"), (QStringList{"kds_change_units:3|1|份", "kds_change_added_text:不要葱"}));
        // The kept "before" is the line with 3 units in cooking, not the one with 2 that followed
        // the first refund.
        QCOMPARE(tracker->change("1")->before.cookingNum().value_or(0), 3.0);
        // A lower bound is enough: each of the three pushes altered the mark, and extra signals do
        // no harm to this check.
        QVERIFY(changed.count() >= 3);
        // Touching the line makes its present state the new starting point. The refunds are
        // therefore gone from the next mark, which holds only the remark taken back.
        tracker->acknowledge({"1"});
        QCOMPARE(marked("1"), QStringList());
        // Seen: the next change counts from here.
        pushed({.remark = "快点上"});
        QCOMPARE(marked("1"), QStringList{"kds_change_removed_text:不要葱"});
    }

    // The mark is worked out against the line as first shown, so returning to that text leaves no
    // difference and the mark goes, even though the version has risen twice.
    void anEditTakenBackClearsTheMark() {
        pushed({.remark = "快点上，不要葱"});
        // Confirms that a mark existed; without this the last check would also pass if nothing had
        // ever been marked.
        QVERIFY(tracker->change("1"));
        pushed({.remark = "快点上"});
        QVERIFY(!tracker->change("1"));
    }

    void aLineThatMovesOnOrLeavesLosesItsMark() {
        pushed({.remark = "不要葱"}, "1");
        pushed({.remark = "不要葱"}, "2");
        // Another station finishes a unit of line 1; line 2 leaves the board with the next full list.
        pushed({.cookingNum = 2.0, .completedNum = 1.0}, "1", "2");
        QVERIFY(!tracker->change("1"));
        QVERIFY(tracker->change("2"));
        applier->applyAnswer({CashierApi::pullKdsCardData,
                              true,
                              {},
                              KdsCardItemList(QStringLiteral("D"), QList<ItemList>{dish("1")}),
                              std::nullopt});
        QVERIFY(!tracker->change("2"));
    }

    void thisKdsFinishingALineClearsItsMark() {
        pushed({.urgentFlag = "1"});
        QCOMPARE(marked("1"), QStringList{"kds_change_hurried"});
        // The answer to this station's own action carries no line list, only the status change,
        // and that alone must clear the mark.
        applier->applyAnswer({CashierApi::dishStatusTrans,
                              true,
                              {},
                              std::nullopt,
                              DishStatusTrans{KdsDishStatusTransType::cookingFinish,
                                              {DishStatusTransItem{"1", 1.0, kLife, 3}}}});
        QVERIFY(!tracker->change("1"));
    }

    void aDishAddedToAnOrderOnTheBoardIsMarked() {
        const ItemList added = dish("9").copyWith({.spuName = "米饭", .isAdd = "1"});
        applier->applyPush(pushOf(added, "0"));
        QCOMPARE(marked("9"), QStringList{"kds_change_added_dish"});
        // A new order's lines, and an added dish whose order is not on the board, are not changes.
        applier->applyPush(pushOf(dish("10").copyWith({.busiOrderId = "SO-2"}), "0"));
        applier->applyPush(pushOf(dish("11").copyWith({.busiOrderId = "SO-3", .isAdd = "1"}), "0"));
        QVERIFY(!tracker->change("10"));
        QVERIFY(!tracker->change("11"));
        // The added dish refunded in part: both stay told.
        pushed({.cookingNum = 2.0, .refundNum = 1.0}, "9", "7");
        // The refund is compared with the dish as it was added, with 3 units, and is listed after
        // the added-dish entry instead of replacing it.
        QCOMPARE(marked("9"), (QStringList{"kds_change_added_dish", "kds_change_units:3|2|份"}));
    }

    void switchedOffNothingIsMarked() {
        pushed({.remark = "不要葱"}, "1");
        // The spy is created after the push, so it counts only the signal caused by switching off.
        QSignalSpy changed(tracker, &LineChangeTracker::changed);
        tracker->setEnabled(false);
        // Switching off clears the existing marks and tells listeners once, so a view can remove
        // them at once.
        QCOMPARE(changed.count(), 1);
        QVERIFY(!tracker->change("1"));
        pushed({.urgentFlag = "1"}, "2");
        // Looks at the tracker as a whole: the hurried flag pushed after switching off must leave
        // nothing behind for any line.
        QVERIFY(tracker->isEmpty());
    }
};

QTEST_MAIN(TestLineChanges)
#include "test_line_changes.moc"
