/*
 * Checks how PickupBoard::update sorts order lines into the making and ready columns, how long a
 * ready order stays, and which orders are reported as newly ready. The helpers build the lines and
 * flatten each column to a comma-joined string, so a single comparison covers both membership and
 * order. The columns cases each use a fresh board, while the other two tests feed one board
 * several updates, because newlyReady and the start of a stay depend on what the board saw before.
 * Time enters only as an argument, so minutes pass without waiting.
 */
#include "kitchen/pickup_board.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

// Handed to update as the current time; the cases state ages as offsets from it, so results do not
// depend on when the test runs.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;
// Cases lie on both sides of this stay: an order delivered 4 minutes ago is still shown, one
// delivered 6 minutes ago is not.
constexpr qint64 kStay = 5 * kMin;

// A line of order `order` with its units at the stages P/C/D/F (refunded units are off the counts).
ItemList dish(const QString &order, double p, double c, double d, double f, const QString &pickup = "12",
              const QString &source = "4", const QString &table = "") {
    // All orders get the same creation time here, 20 minutes before kNow, so a case about sorting
    // has to override createTime itself.
    return line({.busiOrderId = order,
                 .preparingNum = p,
                 .cookingNum = c,
                 .deliveringNum = d,
                 .completedNum = f,
                 .tableDesc = table,
                 .pickupNum = pickup,
                 .orderSource = source,
                 .createTime = kNow - 20 * kMin});
}

ItemList finishedAt(const ItemList &l, qint64 cooked, qint64 delivered) {
    // A zero becomes nullopt instead of the instant 0, which would lie far outside the stay and
    // make the order look long expired.
    return l.copyWith({.cookedTime = cooked ? std::optional<qint64>(cooked) : std::nullopt,
                       .deliveredTime = delivered ? std::optional<qint64>(delivered) : std::nullopt});
}

// Keeps the order of the entries, so the expected strings also check sorting. An empty column
// gives an empty string, which is why "12 | " ends in a space.
QString labels(const QList<PickupBoardEntry> &entries) {
    QStringList out;
    for (const PickupBoardEntry &e : entries)
        out << e.label;
    return out.join(',');
}

} // namespace

class TestPickupBoard : public QObject {
    Q_OBJECT

private slots:
    // "making | ready" after one update of a board that has seen nothing before.
    void columns_data() {
        QTest::addColumn<QList<ItemList>>("lines");
        QTest::addColumn<bool>("delivers");
        QTest::addColumn<QString>("expected");
        const ItemList cooking = dish("A", 0, 1, 0, 0);
        const ItemList atDelivery = dish("A", 0, 0, 1, 0);
        const ItemList done = dish("A", 0, 0, 0, 2);
        QTest::newRow("one line still cooking") << QList<ItemList>{cooking} << true << "12 | ";
        QTest::newRow("cooked, waiting to be delivered here")
            << QList<ItemList>{atDelivery} << true << "12 | ";
        // Same line as the row before with only the flag changed: without delivery on this
        // display, a unit waiting at the delivery stage already counts as ready.
        QTest::newRow("cooked where this display does not deliver")
            << QList<ItemList>{atDelivery} << false << " | 12";
        QTest::newRow("delivered") << QList<ItemList>{done} << true << " | 12";
        QTest::newRow("one done line and one cooking: still making")
            << QList<ItemList>{done, cooking} << true << "12 | ";
        // The refunded line has zero at all four stages and only refundNum set, so it must be
        // neither unfinished work nor a reason to hide the done line beside it.
        QTest::newRow("a wholly refunded line does not hold the order")
            << QList<ItemList>{done, dish("A", 0, 0, 0, 0).copyWith({.refundNum = 1.0})} << true << " | 12";
        QTest::newRow("a wholly refunded order is not shown")
            << QList<ItemList>{dish("A", 0, 0, 0, 0).copyWith({.refundNum = 2.0})} << true << " | ";
        QTest::newRow("dine-in without pickup number shows its table")
            << QList<ItemList>{dish("A", 0, 1, 0, 0, "", "1", "A3")} << true << "A3 | ";
        // The table A3 is given here too, but only the dine-in row above falls back to it; with
        // source "4" the order gets no entry in either column.
        QTest::newRow("take-out without pickup number has nothing to call")
            << QList<ItemList>{dish("A", 0, 1, 0, 0, "", "4", "A3")} << true << " | ";
        // B is passed first but was created 1 minute ago and C 30 minutes ago, so "9,7" shows
        // sorting by creation time, not by input order. C still being at the preparing stage makes
        // no difference.
        QTest::newRow("oldest order first while making")
            << QList<ItemList>{dish("B", 0, 1, 0, 0, "7").copyWith({.createTime = kNow - kMin}),
                               dish("C", 1, 0, 0, 0, "9").copyWith({.createTime = kNow - 30 * kMin})}
            << true << "9,7 | ";
        QTest::newRow("most recently ready first")
            << QList<ItemList>{finishedAt(dish("B", 0, 0, 0, 1, "7"), 0, kNow - 3 * kMin),
                               finishedAt(dish("C", 0, 0, 0, 1, "9"), 0, kNow - kMin)}
            << true << " | 9,7";
        QTest::newRow("ready longer than the stay: gone")
            << QList<ItemList>{finishedAt(dish("B", 0, 0, 0, 1, "7"), 0, kNow - 6 * kMin),
                               finishedAt(dish("C", 0, 0, 0, 1, "9"), 0, kNow - 4 * kMin)}
            << true << " | 9";
        // The line has a cooked time but no delivered time; the cook's finish 6 minutes ago is
        // past the 5-minute stay, so the order is in neither column.
        QTest::newRow("not delivering: timed by the cook's finish")
            << QList<ItemList>{finishedAt(dish("B", 0, 0, 1, 0, "7"), kNow - 6 * kMin, 0)} << false << " | ";
    }
    void columns() {
        QFETCH(QList<ItemList>, lines);
        QFETCH(bool, delivers);
        QFETCH(QString, expected);
        // A new board for each row, so no order remembered from an earlier row can affect the
        // columns.
        PickupBoard board;
        const PickupBoardView view = board.update(lines, delivers, kNow, kStay);
        QCOMPARE(labels(view.making) + " | " + labels(view.ready), expected);
    }

    // An order finished on this display chimes once, stays for the configured minutes from then (its
    // lines do not say when), and goes; one recovered to cooking goes back and chimes again when done.
    void readyOverTime() {
        PickupBoard board;
        const ItemList cooking = dish("A", 0, 1, 0, 0);
        const ItemList done = dish("A", 0, 0, 0, 1);
        // The first non-empty list, with A still cooking and B delivered a minute ago, sets what
        // the board already knows.
        PickupBoardView v = board.update({cooking, finishedAt(dish("B", 0, 0, 0, 1, "8"), 0, kNow - kMin)},
                                         true, kNow, kStay);
        QCOMPARE(v.newlyReady, QStringList{}); // what was ready at start chimed before
        QCOMPARE(labels(v.ready), QString("8"));

        // B is missing from this list and leaves the ready column although its stay has not run
        // out: the board shows only orders in the current lines.
        v = board.update({done}, true, kNow + kMin, kStay);
        // newlyReady carries the order id "A", whereas the column shows the pickup number "12".
        QCOMPARE(v.newlyReady, QStringList{"A"});
        QCOMPARE(labels(v.ready), QString("12"));
        // With no finish time on the line, the stay starts at the update that first saw the order
        // done.
        QCOMPARE(v.ready.first().since, kNow + kMin);

        v = board.update({done}, true, kNow + 5 * kMin, kStay);
        QCOMPARE(v.newlyReady, QStringList{});
        QCOMPARE(labels(v.ready), QString("12"));
        // Ready since kNow + 1 minute, the order is exactly 5 minutes old here and already gone;
        // at 4 minutes, one update earlier, it was still shown.
        v = board.update({done}, true, kNow + 6 * kMin, kStay);
        QCOMPARE(labels(v.ready), QString());
        QCOMPARE(v.newlyReady, QStringList{}); // gone for good, not new again

        // Going back to cooking has to clear the remembered ready time, or the next finish would
        // count as expired and would not chime.
        v = board.update({cooking}, true, kNow + 7 * kMin, kStay);
        QCOMPARE(labels(v.making), QString("12"));
        v = board.update({done}, true, kNow + 8 * kMin, kStay);
        QCOMPARE(v.newlyReady, QStringList{"A"});
        QCOMPARE(labels(v.ready), QString("12"));
    }

    // A start shows an empty store until the first card list: that list is learnt without chiming, and
    // so is the first one after a reset (a new sign-in).
    void firstOrdersAreLearntWithoutChime() {
        PickupBoard board;
        // An empty list must not count as the first one, otherwise A below would be reported as
        // newly ready.
        board.update({}, true, kNow, kStay);
        PickupBoardView v = board.update({dish("A", 0, 0, 0, 1)}, true, kNow, kStay);
        QCOMPARE(v.newlyReady, QStringList{});
        QCOMPARE(labels(v.ready), QString("12"));
        // A is known by now, so only B is new, even though the clock has not moved.
        v = board.update({dish("A", 0, 0, 0, 1), dish("B", 0, 0, 0, 1, "13")}, true, kNow, kStay);
        QCOMPARE(v.newlyReady, QStringList{"B"});
        board.reset();
        v = board.update({dish("C", 0, 0, 0, 1, "14")}, true, kNow, kStay);
        QCOMPARE(v.newlyReady, QStringList{});
    }
};

// Needs no GUI application. The moc file is included below because the Q_OBJECT class is declared
// in this source file.
QTEST_GUILESS_MAIN(TestPickupBoard)
#include "test_pickup_board.moc"
