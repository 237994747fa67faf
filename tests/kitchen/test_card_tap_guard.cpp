/*
 * Replays short histories of grid changes and taps against a tap guard and checks which taps it
 * lets through. A tap is refused while its request is in flight, or within 500 ms of an accepted
 * tap on the same place or of a change that moved that place. Times are passed in as numbers, so
 * nothing waits.
 */
#include "kitchen/card_tap_guard.h"

#include <QTest>

// Each case is a short history on one card list: grid changes and taps, in time order; every tap says
// whether it must act.
struct GuardStep {
    enum Kind { change, tap } kind;
    // For a change, the first place that moved; the places after it count as moved too.
    int row;
    qint64 at;
    bool inFlight = false;
    bool acts = false;
};
Q_DECLARE_METATYPE(QList<GuardStep>)

namespace {
GuardStep changeFrom(int row, qint64 at) {
    return {GuardStep::change, row, at};
}
// Takes acts before inFlight, while GuardStep stores them the other way round, so the initializer
// swaps them.
GuardStep tap(int row, qint64 at, bool acts, bool inFlight = false) {
    return {GuardStep::tap, row, at, inFlight, acts};
}
} // namespace

class TestCardTapGuard : public QObject {
    Q_OBJECT
private slots:
    void rule_data() {
        QTest::addColumn<QList<GuardStep>>("steps");
        // The fault seen in service: the first card finished within 250 ms, the next one slid in, and
        // the second tap finished it too.
        QTest::newRow("double tap, answer between the taps")
            << QList<GuardStep>{tap(0, 0, true, false), changeFrom(0, 120), tap(0, 250, false)};
        QTest::newRow("double tap, request still in flight")
            << QList<GuardStep>{tap(0, 0, true), tap(0, 250, false, true)};
        QTest::newRow("key bounce 40 ms") << QList<GuardStep>{tap(3, 0, true), tap(3, 40, false)};
        QTest::newRow("slow cashier: a repeat long after, still in flight")
            << QList<GuardStep>{tap(2, 0, true), tap(2, 3000, false, true)};
        QTest::newRow("repeat after the settle time, nothing moved")
            << QList<GuardStep>{tap(0, 0, true), tap(0, 500, true)};
        // 800 - 300 is exactly 500 ms, which is enough; the next row, at 499 ms, is refused.
        QTest::newRow("card that slid in, tapped after it settled")
            << QList<GuardStep>{tap(0, 0, true), changeFrom(0, 300), tap(0, 800, true)};
        QTest::newRow("card that slid in, tapped just before it settled")
            << QList<GuardStep>{tap(0, 0, true), changeFrom(0, 300), tap(0, 799, false)};
        QTest::newRow("another place right after a tap")
            << QList<GuardStep>{tap(0, 0, true), tap(1, 100, true)};
        QTest::newRow("grid moved under the pointer by a push")
            << QList<GuardStep>{changeFrom(2, 0), tap(4, 200, false)};
        QTest::newRow("a change after the tapped place does not matter")
            << QList<GuardStep>{changeFrom(5, 0), tap(4, 10, true)};
        QTest::newRow("a new list moves every place")
            << QList<GuardStep>{changeFrom(0, 1000), tap(11, 1100, false), tap(11, 1500, true)};
        // The last tap comes 250 ms after the refused one but 650 ms after the accepted one, so it
        // acts.
        QTest::newRow("a refused tap is not the one a repeat is measured against")
            << QList<GuardStep>{tap(0, 0, true), changeFrom(0, 100), tap(0, 400, false), tap(0, 650, true)};
        // At 600 ms place 1 moved 200 ms ago and place 0 moved 600 ms ago, so just place 0 acts.
        QTest::newRow("two changes: the later one counts") << QList<GuardStep>{
            changeFrom(0, 0), changeFrom(1, 400), tap(1, 600, false), tap(0, 600, true), tap(1, 900, true)};
    }
    void rule() {
        QFETCH(QList<GuardStep>, steps);
        // One guard lives through all steps of a row, as each answer depends on the earlier ones.
        CardTapGuard guard;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const GuardStep &step = steps[i];
            if (step.kind == GuardStep::change) {
                guard.layoutChanged(step.row, step.at);
                continue;
            }
            QVERIFY2(
                guard.accept(step.row, step.at, step.inFlight) == step.acts,
                qPrintable(
                    QStringLiteral("step %1: tap on row %2 at %3 ms").arg(i).arg(step.row).arg(step.at)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCardTapGuard)
#include "test_card_tap_guard.moc"
