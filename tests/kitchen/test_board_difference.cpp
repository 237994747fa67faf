// What a full card list from the main cashier corrects on the board: added, changed (with the differing
// fields) and removed lines, the KDS's annotations left out; and the applier that logs and tells it.

#include "kitchen/board_difference.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "log_capture.h"

#include <QtTest>

namespace {
// Two calls with the same arguments give separately built but equal lines, so the rows below
// compare contents.
ItemList line(const QString &id, double cooking = 1, qint64 version = 1) {
    return ItemList().copyWith({.itemId = id,
                                .spuName = QStringLiteral("宫保鸡丁"),
                                .cookingNum = cooking,
                                .version = version,
                                .lifeCycle = QStringLiteral(R"(["2"])")});
}
using Lines = QList<ItemList>;
using Changed = QList<BoardDifference::Changed>;

// Wraps the lines as the answer to a card data pull, the form in which the applier receives a full
// list.
CashierAnswer pullAnswer(const Lines &lines) {
    return {CashierApi::pullKdsCardData, true, {}, KdsCardItemList(QStringLiteral("d1"), lines), {}};
}
} // namespace

class TestBoardDifference : public QObject {
    Q_OBJECT
private slots:
    // The results are seen from the cashier: added means only the cashier has the line, removed
    // means only the store has it.
    void counts_data() {
        QTest::addColumn<Lines>("store");
        QTest::addColumn<Lines>("cashier");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<Changed>("changed");
        QTest::addColumn<QStringList>("removed");
        const ItemList a = line(QStringLiteral("1")), b = line(QStringLiteral("2"));
        QTest::newRow("same board") << Lines{a, b} << Lines{line("1"), line("2")} << QStringList{}
                                    << Changed{} << QStringList{};
        // Lines are paired by id, not by position.
        QTest::newRow("order alone is no change")
            << Lines{a, b} << Lines{b, a} << QStringList{} << Changed{} << QStringList{};
        QTest::newRow("a lost new order")
            << Lines{a} << Lines{a, b, line("3")} << QStringList{"2", "3"} << Changed{} << QStringList{};
        // The cashier's line has cookingNum 0 against 1 and version 2 against 1, so both fields
        // are named.
        QTest::newRow("a lost finish elsewhere")
            << Lines{a, b} << Lines{a, line("2", 0, 2)} << QStringList{}
            << Changed{{"2", {"cookingNum", "version"}}} << QStringList{};
        QTest::newRow("a line gone at the cashier")
            << Lines{a, b} << Lines{b} << QStringList{} << Changed{} << QStringList{"1"};
        // The timeout level and the waiting time exist on the store's line only, and still count
        // as no difference.
        QTest::newRow("annotations are the KDS's own")
            << Lines{a.withTimeout(QStringLiteral("2"), 900), b} << Lines{a, b} << QStringList{} << Changed{}
            << QStringList{};
        // A field present on one side and absent on the other is a change like any other.
        QTest::newRow("a field the cashier cleared")
            << Lines{a.copyWith({.remark = QStringLiteral("少辣")})} << Lines{a} << QStringList{}
            << Changed{{"1", {"remark"}}} << QStringList{};
        QTest::newRow("all three at once")
            << Lines{a, b} << Lines{line("2", 3), line("4")} << QStringList{"4"}
            << Changed{{"2", {"cookingNum"}}} << QStringList{"1"};
        // The store holds id 1 twice, with cookingNum 1 and 5. The first equals the cashier's
        // line, and the second is reported neither as changed nor as removed.
        QTest::newRow("the first line of an id speaks for it")
            << Lines{a, line("1", 5)} << Lines{a} << QStringList{} << Changed{} << QStringList{};
    }
    void counts() {
        QFETCH(Lines, store);
        QFETCH(Lines, cashier);
        QFETCH(QStringList, added);
        QFETCH(Changed, changed);
        QFETCH(QStringList, removed);
        const BoardDifference d = BoardDifference::between(store, cashier);
        QCOMPARE(d.added, added);
        QCOMPARE(d.changed, changed);
        QCOMPARE(d.removed, removed);
        // A changed line counts once, however many of its fields differ.
        QCOMPARE(d.count(), added.size() + changed.size() + removed.size());
    }

    void describeNamesLinesAndFields() {
        // Id 3 is new, 2 differs in two fields and 1 is gone, which makes 3 corrected lines and
        // not 4.
        const BoardDifference d =
            BoardDifference::between({line("1"), line("2")}, {line("2", 0, 2), line("3")});
        QCOMPARE(d.describe(), QStringLiteral("Board verified against the main cashier: 3 line(s) corrected; "
                                              "added: 3; changed: 2 (cookingNum, version); removed: 1"));
    }

    // The first list fills an empty board and checks nothing; every later one is compared, logged when it
    // corrects anything, and told either way (the time of the last check).
    void applierTellsWhatAListCorrected() {
        // The applier works on pointers to the store and the bus, so both are declared before it
        // and outlive it.
        HomeCardSourceDataNotifier store;
        EventBusUtil bus;
        CardSourceApplier applier(&store, &bus);
        QSignalSpy verified(&applier, &CardSourceApplier::boardVerified);
        LogCapture logs;

        applier.applyAnswer(pullAnswer({line("1"), line("2")}));
        QCOMPARE(verified.count(), 0);
        applier.applyAnswer(pullAnswer({line("1"), line("2")}));
        QCOMPARE(verified.count(), 1);
        // takeFirst() also removes the signal from the spy, so the next count starts from 0 again.
        QVERIFY(verified.takeFirst().at(0).value<BoardDifference>().isEmpty());
        QVERIFY(!logs.take().join('\n').contains(QStringLiteral("Board verified")));

        // Id 1 changes and id 2 is missing from the list: 1 + 1 = 2 corrections, and the store is
        // left with a single line.
        applier.applyAnswer(pullAnswer({line("1", 0, 2)}));
        QCOMPARE(verified.count(), 1);
        QCOMPARE(verified.takeFirst().at(0).value<BoardDifference>().count(), 2);
        QCOMPARE(store.state()->lines().size(), 1);
        // Other entries can end up in the same log, so only those of the check are picked out.
        const QStringList logged = logs.take().filter(QStringLiteral("Board verified"));
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(QStringLiteral("changed: 1 (cookingNum, version); removed: 2")),
                 qPrintable(logged.first()));
    }

    // A check that corrects thousands of lines still writes one line of at most 4 KB.
    void aLongCorrectionIsCutToOneLogLine() {
        HomeCardSourceDataNotifier store;
        EventBusUtil bus;
        CardSourceApplier applier(&store, &bus);
        LogCapture logs;
        // This first list only fills the board; without it the long one would be the first and
        // would not be compared at all.
        applier.applyAnswer(pullAnswer({line("1")}));
        Lines many;
        // These are 3000 ids of six digits, 18000 bytes before any separator and so far beyond the
        // limit.
        for (int i = 100000; i < 103000; ++i)
            many << line(QString::number(i));
        applier.applyAnswer(pullAnswer(many));
        const QStringList logged = logs.take().filter(QStringLiteral("Board verified"));
        QCOMPARE(logged.size(), 1);
        // Measured in UTF-8 because the limit is in bytes, not in characters.
        QVERIFY(logged.first().toUtf8().size() <= LogWork::maxLineBytes);
        // 3000 added and 1 removed. The total stands at the front of the text, so it survives the
        // cut.
        QVERIFY(logged.first().contains(QStringLiteral("3001 line(s) corrected")));
    }
};

QTEST_GUILESS_MAIN(TestBoardDifference)
#include "test_board_difference.moc"
