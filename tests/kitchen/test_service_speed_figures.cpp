/*
 * Checks the service speed figures: the nearest-rank percentile, the figures per local clock hour,
 * the ranking of the slowest dishes, and their export as CSV. Lines are built from an order time
 * plus minutes, then passed to compute with a fixed now, a range in hours and a UTC offset, so
 * neither the machine's clock nor its time zone matters. The hour and dish tests format the
 * results in whole minutes and compare one string, which checks grouping, counts and order
 * together. Their medians and 90th percentiles follow the rank rule that the nearestRank cases pin
 * down.
 */
#include "kitchen/service_speed_figures.h"
#include "kitchen_fixtures.h"

#include <QtTest>

namespace {

constexpr qint64 kMin = 60'000;
constexpr qint64 kHour = 60 * kMin;
// Also part of the kNow calculation: taking off the remainder of the shifted time gives local
// midnight, to which 12 hours 30 minutes are added.
constexpr qint64 kOffset = 8 * kHour; // a kitchen in UTC+8
// 12:30 local time (04:30 UTC) on some day.
constexpr qint64 kNow =
    1'700'000'000'000 - (1'700'000'000'000 + kOffset) % (24 * kHour) + 12 * kHour + 30 * kMin;

// A dish ordered at `orderedAt` (ms) whose cooking ended `cooked` minutes and delivery `delivered` minutes
// later (0: not yet).
ItemList dish(const QString &name, qint64 orderedAt, int cooked, int delivered = 0,
              const QString &lifeCycle = R"(["2","3"])") {
    // Both minute counts run from the order time, so cooked 4 and delivered 6 means that delivery
    // ended 2 minutes after cooking, not 6.
    auto at = [&](int after) {
        return after > 0 ? std::optional<qint64>(orderedAt + after * kMin) : std::nullopt;
    };
    return line({.spuName = name, .createTime = orderedAt, .lifeCycle = lifeCycle})
        .copyWith({.cookedTime = at(cooked), .deliveredTime = at(delivered)});
}

// Local clock hour of an instant, for readable expectations.
int localHour(qint64 ms) {
    // Shifts before taking the hour: 04:30 UTC plus 8 hours gives 12.
    return int(((ms + kOffset) / kHour) % 24);
}

} // namespace

class TestServiceSpeedFigures : public QObject {
    Q_OBJECT

private slots:
    // The rank is percent times size over 100, rounded up and counted from 1: 90% of 11 is 9.9, so
    // the tenth value; 50% of 4 is exactly 2, so the second. The result is always an element of
    // the list, never an average of two, and an empty list gives 0. In the longer rows each value
    // equals its own rank.
    void nearestRank_data() {
        QTest::addColumn<QList<qint64>>("sorted");
        QTest::addColumn<int>("percent");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("empty") << QList<qint64>{} << 50 << qint64(0);
        QTest::newRow("one") << QList<qint64>{7} << 90 << qint64(7);
        QTest::newRow("median of four is the second") << QList<qint64>{1, 2, 3, 4} << 50 << qint64(2);
        QTest::newRow("median of five is the middle") << QList<qint64>{1, 2, 3, 4, 5} << 50 << qint64(3);
        QTest::newRow("p90 of ten is the ninth")
            << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 90 << qint64(9);
        QTest::newRow("p90 of eleven is the tenth")
            << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 90 << qint64(10);
        QTest::newRow("p90 of nine is the last")
            << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9} << 90 << qint64(9);
    }
    void nearestRank() {
        QFETCH(QList<qint64>, sorted);
        QFETCH(int, percent);
        QFETCH(qint64, expected);
        QCOMPARE(ServiceSpeedFigures::nearestRank(sorted, percent), expected);
    }

    // A two-hour range at 12:30 covers the local hours 10, 11 and 12; each order counts in the hour it
    // was placed (local time, not UTC), and the hour figures are the drawer's rules per hour.
    void hourBuckets() {
        // The range starts at 10:30, so the 10:00 order is left out although hour 10 has a bucket;
        // counting it would make that hour's cook count 2.
        const QList<ItemList> lines{
            dish("A", kNow - 150 * kMin, 5, 9),  // 10:00: older than the range, left out
            dish("A", kNow - 110 * kMin, 4, 6),  // 10:40
            dish("A", kNow - 70 * kMin, 10, 12), // 11:20
            dish("B", kNow - 65 * kMin, 20),     // 11:25, not delivered yet
            dish("B", kNow - 50 * kMin, 30, 40), // 11:40
            dish("C", kNow - 10 * kMin, 2),      // 12:20
        };
        const ServiceSpeed speed = ServiceSpeedFigures::compute(lines, kNow, 2, kOffset);
        QStringList hours;
        for (const HourSpeed &h : speed.hours) {
            // The stages are read by position below, cooking at 1 and delivery at 2, so the size
            // is checked first.
            QCOMPARE(h.stages.size(), 3);
            const StageTimeFigures &cook = h.stages.at(1);
            const StageTimeFigures &deliver = h.stages.at(2);
            hours << QStringLiteral("%1h %2:%3/%4 %5:%6/%7")
                         .arg(localHour(h.hourStart))
                         .arg(cook.counted)
                         .arg(cook.medianMs / kMin)
                         .arg(cook.percentile90Ms / kMin)
                         .arg(deliver.counted)
                         .arg(deliver.medianMs / kMin)
                         .arg(deliver.percentile90Ms / kMin);
        }
        // Hour 11 has cook times 10, 20 and 30, so the median is rank 2 (20) and the 90th
        // percentile rank 3 (30). Its delivery times are 12 and 40, as the undelivered B is left
        // out, so the median is rank 1 (12). Hour 12 has no delivery and shows zeros rather than
        // dropping the stage.
        QCOMPARE(hours.join(" | "), QString("10h 1:4/4 1:6/6 | 11h 3:20/30 2:12/40 | 12h 1:2/2 0:0/0"));
        // Buckets start on the full hour, even the first, which the range enters only at half
        // past.
        for (const HourSpeed &h : speed.hours)
            QCOMPARE((h.hourStart + kOffset) % kHour, qint64(0));
    }

    // Dishes by their time to the end of their last stage; a dish still on its way is not counted, and a
    // dish that ends at cooking counts from its cooking finish.
    void slowestDishes() {
        // One order time for all dishes, 11:30, well inside the two-hour range, so only the
        // durations differ.
        const qint64 t = kNow - 60 * kMin;
        const QList<ItemList> lines{
            dish("Fast", t, 2, 3),
            dish("Fast", t, 2, 5),
            dish("Slow", t, 20, 30),
            dish("Slow", t, 10, 0),
            dish("Cooked only", t, 12, 0, R"(["2"])"),
            dish("Mid", t, 8, 9),
            dish("Mid", t, 8, 11),
            dish("Mid", t, 8, 15),
            dish("Undecodable", t, 1, 50, "not json"),
        };
        const QList<DishSpeed> dishes = ServiceSpeedFigures::compute(lines, kNow, 2, kOffset).dishes;
        QStringList out;
        for (const DishSpeed &d : dishes)
            out << QStringLiteral("%1 %2:%3/%4")
                       .arg(d.dish)
                       .arg(d.counted)
                       .arg(d.medianMs / kMin)
                       .arg(d.percentile90Ms / kMin);
        // Sorted by median, longest first: Cooked only (12) comes before Mid (11) although Mid has
        // the higher 90th percentile, 15. The Slow line without a delivery is not counted, which
        // leaves 1. The dish whose life cycle cannot be parsed is left out despite its 50 minutes.
        QCOMPARE(out.join(" | "), QString("Slow 1:30/30 | Cooked only 1:12/12 | Mid 3:11/15 | Fast 2:3/5"));
    }

    void csvQuoting_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "宫保鸡丁"
                               << "宫保鸡丁";
        QTest::newRow("comma") << "鸡丁,大份"
                               << "\"鸡丁,大份\"";
        // An inner quote is doubled and the whole field is wrapped in quotes; a bare quote would
        // end the field early for a CSV reader.
        QTest::newRow("quote") << "5\" pizza"
                               << "\"5\"\" pizza\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
        // A lone carriage return needs quoting as well as a newline, since rows end in both
        // characters.
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("empty") << ""
                               << "";
    }
    void csvQuoting() {
        QFETCH(QString, field);
        QFETCH(QString, expected);
        QCOMPARE(ServiceSpeedFigures::csvField(field), expected);
    }

    void csvRows() {
        // The numbers are the count, the median and the 90th percentile in milliseconds. They are
        // written as minutes with one decimal: 90,000 gives 1.5, and 125,000 is 2.08 and gives
        // 2.1.
        const QList<DishSpeed> rows{{"鱼香,肉丝", 3, 90'000, 125'000}, {"汤", 1, 60'000, 60'000}};
        // The header comes from the caller, and the last row ends with a line break too.
        QCOMPARE(ServiceSpeedFigures::csv(rows, {"菜品", "份数", "中位数", "90分位"}),
                 QString("菜品,份数,中位数,90分位\r\n\"鱼香,肉丝\",3,1.5,2.1\r\n汤,1,1.0,1.0\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestServiceSpeedFigures)
#include "test_service_speed_figures.moc"
