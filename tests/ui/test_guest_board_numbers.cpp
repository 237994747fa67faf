/*
 * Runs GuestBoardNumberModel from one list of orders to another and checks both the rows it ends
 * with and the signals it sent on the way. A data row gives the two lists and the signal counts
 * expected. The first list is loaded before the spies exist, so only the second setEntries is
 * counted.
 */
#include "ui/models/guest_board_number_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Orders written as "id" (its number is the id) or "id=number".
QList<PickupBoardEntry> entries(const QStringList &orders) {
    QList<PickupBoardEntry> out;
    for (const QString &o : orders) {
        // A text without "=" splits into one part, which is then both first and last: "2" gives id
        // 2 and label 2, while "2=A05" gives id 2 and label A05.
        const QStringList parts = o.split(QLatin1Char('='));
        out.append({parts.first(), parts.last(), 0});
    }
    return out;
}

QStringList shown(const GuestBoardNumberModel &model) {
    QStringList out;
    for (int row = 0; row < model.count(); ++row)
        out << model.data(model.index(row), GuestBoardNumberModel::OrderIdRole).toString() +
                   QLatin1Char('=') +
                   model.data(model.index(row), GuestBoardNumberModel::LabelRole).toString();
    return out;
}

} // namespace

class TestGuestBoardNumbers : public QObject {
    Q_OBJECT

private slots:
    // A column follows the board by row changes: only the orders that came or left are inserted or
    // removed, a changed number is one row's change, and only a new order among the orders that stay
    // resets the column.
    void followsTheBoardByDifference_data() {
        QTest::addColumn<QStringList>("from");
        QTest::addColumn<QStringList>("to");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("changed");
        QTest::addColumn<bool>("reset");
        QTest::newRow("first orders") << QStringList{} << QStringList{"1", "2", "3"} << 3 << 0 << 0 << false;
        QTest::newRow("a new order at the end")
            << QStringList{"1", "2"} << QStringList{"1", "2", "3"} << 1 << 0 << 0 << false;
        QTest::newRow("a ready order first")
            << QStringList{"1", "2"} << QStringList{"3", "1", "2"} << 1 << 0 << 0 << false;
        // The counts are signals, not rows: 2, 3 and 4 stand next to each other and must go in one
        // removal.
        QTest::newRow("orders leave from the middle")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"1", "5"} << 0 << 1 << 0 << false;
        QTest::newRow("one leaves, one comes")
            << QStringList{"1", "2", "3"} << QStringList{"1", "3", "4"} << 1 << 1 << 0 << false;
        QTest::newRow("a number changes")
            << QStringList{"1", "2"} << QStringList{"1", "2=A05"} << 0 << 0 << 1 << false;
        QTest::newRow("the same board")
            << QStringList{"1", "2"} << QStringList{"1", "2"} << 0 << 0 << 0 << false;
        QTest::newRow("one table, two orders")
            << QStringList{"1=A01"} << QStringList{"1=A01", "2=A01"} << 1 << 0 << 0 << false;
        // All three orders stay but 3 now stands before 1 and 2, so inserting and removing around
        // the kept rows cannot give this order.
        QTest::newRow("orders change places")
            << QStringList{"1", "2", "3"} << QStringList{"3", "1", "2"} << 0 << 0 << 0 << true;
        QTest::newRow("every order leaves") << QStringList{"1", "2"} << QStringList{} << 0 << 1 << 0 << false;
    }
    void followsTheBoardByDifference() {
        QFETCH(QStringList, from);
        QFETCH(QStringList, to);
        QFETCH(int, inserted);
        QFETCH(int, removed);
        QFETCH(int, changed);
        QFETCH(bool, reset);
        GuestBoardNumberModel model;
        // Watches the model through both loads and turns a broken index or a badly announced row
        // change into a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setEntries(entries(from));
        QSignalSpy insertedSpy(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removedSpy(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changedSpy(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resetSpy(&model, &QAbstractItemModel::modelReset);

        model.setEntries(entries(to));

        // Built from the same entries the model received, so ids, labels and their order are
        // compared together.
        QStringList expected;
        for (const PickupBoardEntry &e : entries(to))
            expected << e.orderId + QLatin1Char('=') + e.label;
        QCOMPARE(shown(model), expected);
        QCOMPARE(model.count(), int(to.size()));
        QCOMPARE(resetSpy.size(), reset ? 1 : 0);
        // After a reset the row signals say nothing, so the zeros in that data row are not
        // compared.
        if (reset) return;
        QCOMPARE(insertedSpy.size(), inserted);
        QCOMPARE(removedSpy.size(), removed);
        QCOMPARE(changedSpy.size(), changed);
    }
};

QTEST_MAIN(TestGuestBoardNumbers)
#include "test_guest_board_numbers.moc"
