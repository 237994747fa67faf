#include "kitchen/making_time_stats.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

// A line ordered `agoMin` minutes before now whose stages finished `prepared`/`cooked`/`delivered`
// minutes after the order (0: not finished).
ItemList timed(int agoMin, int prepared, int cooked = 0, int delivered = 0) {
    const qint64 created = kNow - agoMin * kMin;
    auto at = [&](int after) {
        return after > 0 ? std::optional<qint64>(created + after * kMin) : std::nullopt;
    };
    return line({.createTime = created})
        .copyWith({.preparedTime = at(prepared), .cookedTime = at(cooked), .deliveredTime = at(delivered)});
}

QString figures(const QList<StageTimeFigures> &all) {
    QStringList out;
    for (const StageTimeFigures &f : all)
        out << QStringLiteral("%1:%2/%3").arg(f.counted).arg(f.medianMs / kMin).arg(f.percentile90Ms / kMin);
    return out.join(' ');
}

} // namespace

class TestMakingTimeStats : public QObject {
    Q_OBJECT

private slots:
    // "counted:median/p90" per stage, side ingredients, cooking, food delivery; times in minutes.
    void stageFigures_data() {
        QTest::addColumn<QList<ItemList>>("lines");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no lines") << QList<ItemList>{} << "0:0/0 0:0/0 0:0/0";
        QTest::newRow("one line through every stage")
            << QList<ItemList>{timed(30, 4, 12, 15)} << "1:4/4 1:12/12 1:15/15";
        QList<ItemList> ten;
        for (int m = 1; m <= 10; ++m)
            ten << timed(60, 0, m);
        QTest::newRow("nearest rank over ten: median 5, p90 9") << ten << "0:0/0 10:5/9 0:0/0";
        QTest::newRow("unfinished stages are not counted")
            << QList<ItemList>{timed(30, 3), timed(30, 7), timed(30, 0)} << "2:3/7 0:0/0 0:0/0";
        QTest::newRow("outside the two-hour range")
            << QList<ItemList>{timed(121, 5, 9), timed(100, 2, 4)} << "1:2/2 1:4/4 0:0/0";
    }
    void stageFigures() {
        QFETCH(QList<ItemList>, lines);
        QFETCH(QString, expected);
        QCOMPARE(figures(MakingTimeStats::compute(lines, kNow, 2)), expected);
    }

    // A held order is timed from its release, as its colours are; a finish before the start (a clock
    // step on the cashier) is left out instead of counted as a negative time.
    void startOfTheClock() {
        const qint64 created = kNow - 50 * kMin;
        const ItemList held =
            line({.createTime = created, .waitFlag = QStringLiteral("2")})
                .copyWith({.openTime = created + 20 * kMin, .cookedTime = created + 26 * kMin});
        const ItemList backwards = line({.createTime = created}).copyWith({.cookedTime = created - kMin});
        const QList<StageTimeFigures> f = MakingTimeStats::compute({held, backwards}, kNow, 2);
        QCOMPARE(f.at(1).stage, KdsWorkModeType::cooking);
        QCOMPARE(f.at(1).counted, 1);
        QCOMPARE(f.at(1).medianMs, 6 * kMin);
    }
};

QTEST_GUILESS_MAIN(TestMakingTimeStats)
#include "test_making_time_stats.moc"
