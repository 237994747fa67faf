/*
 * Checks the way from stored order lines to the cards a kitchen screen shows, against a fixed
 * clock so that each wait is an exact number. filterByTimeAndTimeout drops old lines and writes
 * the waiting time and timeout level onto the rest. unFinishData and finishData turn lines into
 * cards of unit entries, the show-data functions narrow them by source and status, and cardData
 * picks the list for the chosen view. The announcer reads the annotated lines directly. Card
 * layouts are compared as strings of item ids, with | between cards, a comma between entries and r
 * after a refunded unit.
 */
#include "kitchen/display_pipeline.h"
#include "kitchen_fixtures.h"
#include "log_capture.h"

#include <QtTest>

using namespace DisplayPipeline;

namespace {

// The current time in milliseconds, passed into the pipeline by hand. Line times are set relative
// to it, so results do not depend on the real clock.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

KdsCardItemList store(QList<ItemList> lines) {
    return KdsCardItemList(QStringLiteral("dev"), lines);
}

DisplayConfig timeouts(int t1, int t2) {
    DisplayConfig c;
    c.firstTimeoutMinutes = t1;
    c.secondTimeoutMinutes = t2;
    return c;
}

// Renders each line as itemId:level:seconds in list order, so one comparison covers which lines
// were kept, their order and their annotations. A missing level reads as "-". The argument must
// hold a list, since it is dereferenced without a check.
QString levels(const std::optional<KdsCardItemList> &annotated) {
    QStringList out;
    for (const ItemList &l : annotated->lines())
        out << l.itemId().value_or("") + ":" + l.timeoutLevel().value_or("-") + ":" +
                   QString::number(l.timeDistance().value_or(-1) / 1000);
    return out.join(' ');
}

} // namespace

class TestDisplayPipeline : public QObject {
    Q_OBJECT

private slots:
    void timeWindowAndTimeoutLevels_data() {
        QTest::addColumn<int>("t1");
        QTest::addColumn<int>("t2");
        QTest::addColumn<QString>("expected"); // itemId:level:seconds waited
        // With both timeouts at 0 even the line that waited 120 s is at level 2. Lines b and n are
        // absent from both rows because the filter drops them whatever the timeouts are.
        QTest::newRow("no configuration: every line level 2")
            << 0 << 0 << "a:2:7200 c:2:540 d:2:600 e:2:1200 w:2:120";
        // Both limits are inclusive: 540 s is under 10 minutes and has no level, exactly 600 s
        // gives level 1 and exactly 1200 s gives level 2.
        QTest::newRow("10 and 20 minutes") << 10 << 20 << "a:2:7200 c:-:540 d:1:600 e:2:1200 w:-:120";
    }
    void timeWindowAndTimeoutLevels() {
        QFETCH(int, t1);
        QFETCH(int, t2);
        QFETCH(QString, expected);
        const auto annotated = filterByTimeAndTimeout(
            store({line({.itemId = "a", .createTime = kNow - 2 * 60 * kMin}),        // exactly 2 h: kept
                   line({.itemId = "b", .createTime = kNow - 2 * 60 * kMin - 1000}), // 2 h 1 s: dropped
                   line({.itemId = "c", .createTime = kNow - 9 * kMin}),
                   line({.itemId = "d", .createTime = kNow - 10 * kMin}),
                   line({.itemId = "e", .createTime = kNow - 20 * kMin}),
                   line({.itemId = "n"}), // no createTime: dropped
                   // Called 2 minutes ago: waits from openTime.
                   line({.itemId = "w",
                         .createTime = kNow - 30 * kMin,
                         .waitFlag = "2",
                         .openTime = kNow - 2 * kMin})}),
            timeouts(t1, t2), kNow);
        // Line w shows 120 s, not the 1800 s since its createTime, because its wait flag moves the
        // start of the wait to openTime.
        QCOMPARE(levels(annotated), expected);
        QCOMPARE(annotated->deviceId(), QStringLiteral("dev"));

        QVERIFY(!filterByTimeAndTimeout(std::nullopt, {}, kNow));
        // An empty store gives no list at all, the same as a missing one, so callers have a single
        // "nothing to show" case.
        QVERIFY(!filterByTimeAndTimeout(store({}), {}, kNow));
        DisplayConfig wide;
        // The same line b that the default window dropped at 2 h 1 s is kept once the range is 3
        // hours, so the window follows this setting.
        wide.orderDisplayRangeHours = 3;
        QCOMPARE(filterByTimeAndTimeout(
                     store({line({.itemId = "b", .createTime = kNow - 2 * 60 * kMin - 1000})}), wide, kNow)
                     ->lines()
                     .size(),
                 1);
    }

    // Each whole unit waiting at the asked stage becomes a card of its own under the default
    // configuration, and a stage without units gives no list.
    void unfinishedEntriesPerUnit() {
        const auto annotated = filterByTimeAndTimeout(
            store({line({.itemId = "1", .preparingNum = 3.0, .createTime = kNow}),
                   line({.itemId = "2",
                         .goodsNum = 1.5,
                         .itemGoodsType = "2",
                         .preparingNum = 1.5,
                         .createTime = kNow}),
                   line({.itemId = "3", .preparingNum = 2.5, .cookingNum = 1.0, .createTime = kNow}),
                   line({.itemId = "4", .preparingNum = 0.5, .createTime = kNow})}),
            {}, kNow);
        const auto side = unFinishData(annotated, KdsWorkModeType::sideIngredients, {});
        QCOMPARE(layout(*side), QStringLiteral("1|1|1|2|3|3"));
        QCOMPARE(entryCount(side), 6);
        QCOMPARE(side->first().first().timeoutLevel(), QStringLiteral("2")); // annotations carried
        QCOMPARE(layout(*unFinishData(annotated, KdsWorkModeType::cooking, {})), QStringLiteral("3"));
        QVERIFY(!unFinishData(annotated, KdsWorkModeType::foodDelivery, {}));
        QCOMPARE(entryCount(std::nullopt), 0);
    }

    // One line with both delivered and refunded units feeds two finished views, which time, merge
    // and order those units differently.
    void finishedListsWithRefunds() {
        // Done 2 units delivered at +30 min, 1 refunded at +5 min; created at 0.
        const qint64 t0 = kNow - 40 * kMin;
        const auto annotated =
            filterByTimeAndTimeout(store({line({.itemId = "1",
                                                .completedNum = 2.0,
                                                .refundNum = 1.0,
                                                .createTime = t0,
                                                .cookedTime = t0 + 8 * kMin,
                                                .deliveredTime = t0 + 30 * kMin,
                                                .refundedTime = t0 + 5 * kMin}),
                                          line({.itemId = "2", .preparingNum = 1.0, .createTime = t0})}),
                                   timeouts(10, 20), kNow);
        DisplayConfig all = timeouts(10, 20);
        // Switches off merging for the side ingredients view only. The done list below still puts
        // both delivered units on one card, while the side list shows them apart.
        all.sideGoods.sameInOrder = false;
        const auto done = finishData(annotated, KdsWorkModeFinishedType::doneFinish, all);
        QCOMPARE(layout(*done), QStringLiteral("1,1|1r")); // merged within the order, latest first
        const ItemList doneEntry = done->at(0).first();
        // Timed from creation to delivery. Thirty minutes is past the second timeout of 20, hence
        // level 2 on the next check.
        QCOMPARE(doneEntry.timeDistance(), 30 * kMin);
        QCOMPARE(doneEntry.timeoutLevel(), QStringLiteral("2"));
        const ItemList refund = done->at(1).first();
        // A refunded unit is timed to its refund instead of the delivery of its siblings. Five
        // minutes is under the first timeout of 10, so it has no level.
        QCOMPARE(refund.timeDistance(), 5 * kMin);
        QVERIFY(!refund.timeoutLevel());

        // Without food delivery, done units are timed by cooking; without any stage there is no done list.
        DisplayConfig noDelivery = all;
        // Changes one switch on a copy, so the expected time falls from 30 minutes (deliveredTime)
        // to 8 (cookedTime) for that reason alone.
        noDelivery.showFoodDelivery = false;
        QCOMPARE(finishData(annotated, KdsWorkModeFinishedType::doneFinish, noDelivery)
                     ->at(0)
                     .first()
                     .timeDistance(),
                 8 * kMin);
        DisplayConfig none = all;
        none.showSideIngredients = none.showCooking = none.showFoodDelivery = false;
        QVERIFY(!finishData(annotated, KdsWorkModeFinishedType::doneFinish, none));

        // Passed side ingredients: the refunded and done units; not merged here: one card per unit.
        QCOMPARE(layout(*finishData(annotated, KdsWorkModeFinishedType::sideIngredientsFinish, all)),
                 QStringLiteral("1r|1|1"));
        // A line whose only unit still waits for side ingredients has finished no cooking, and the
        // result is no list instead of an empty one.
        QVERIFY(
            !finishData(filterByTimeAndTimeout(
                            store({line({.itemId = "2", .preparingNum = 1.0, .createTime = t0})}), all, kNow),
                        KdsWorkModeFinishedType::cookingFinish, all));
    }

    // The making time of a dish past side ingredients: its finish minus its order; unknown (no time, no
    // level) when the main cashier gave no finish time or one before the order.
    void finishedMakingTime_data() {
        QTest::addColumn<qint64>("createTime"); // -1: absent
        QTest::addColumn<qint64>("preparedTime");
        QTest::addColumn<QString>("timeAndLevel");
        const qint64 t0 = kNow - 40 * kMin;
        // Twelve minutes lies between the limits of 10 and 20 that the test sets, which gives
        // level 1.
        QTest::newRow("made in 12 minutes, late") << t0 << t0 + 12 * kMin << "12:1";
        // A making time of zero is a known time: it must read as 0 and not as "none", which is
        // kept for a missing value.
        QTest::newRow("made at once") << t0 << t0 << "0:-";
        QTest::newRow("no finish time") << t0 << qint64(-1) << "none:-";
        QTest::newRow("finish before the order") << t0 << t0 - 3 * kMin << "none:-";
        QTest::newRow("no order time") << qint64(-1) << t0 << "none:-";
    }
    void finishedMakingTime() {
        QFETCH(qint64, createTime);
        QFETCH(qint64, preparedTime);
        QFETCH(QString, timeAndLevel);
        // Turns the -1 of the data table into an absent optional, so the line is built without
        // that time instead of with a negative one.
        const auto given = [](qint64 t) { return t < 0 ? std::nullopt : std::optional<qint64>(t); };
        // Nothing is left in side ingredients and one unit is in cooking, so exactly one unit has
        // passed the first stage and belongs in the list under test.
        const ItemList l = line({.itemId = "1",
                                 .preparingNum = 0.0,
                                 .cookingNum = 1.0,
                                 .createTime = given(createTime),
                                 .lifeCycle = "[\"1\",\"2\"]",
                                 .preparedTime = given(preparedTime)});
        // Built from the store as it is: the time window is not what this is about.
        const auto finished =
            finishData(store({l}), KdsWorkModeFinishedType::sideIngredientsFinish, timeouts(10, 20));
        // An unknown making time must not remove the entry, so each row expects one card. The
        // check also ends the test before the optional is dereferenced below.
        QVERIFY(finished && finished->size() == 1);
        const ItemList entry = finished->first().first();
        const QString time =
            entry.timeDistance() ? QString::number(*entry.timeDistance() / kMin) : QStringLiteral("none");
        QCOMPARE(time + ":" + entry.timeoutLevel().value_or("-"), timeAndLevel);
    }

    void showValuesViewsAndBadges() {
        const auto annotated = filterByTimeAndTimeout(
            store(
                {line({.itemId = "1", .cookingNum = 2.0, .orderSource = "1", .createTime = kNow - 15 * kMin}),
                 line({.itemId = "2", .cookingNum = 1.0, .orderSource = "5", .createTime = kNow}),
                 line({.itemId = "3", .completedNum = 1.0, .orderSource = "1", .createTime = kNow})}),
            timeouts(10, 20), kNow);
        const auto cooking = unFinishData(annotated, KdsWorkModeType::cooking, {});
        // Capture starts after the cards are built, so only messages written by the show-data
        // calls are counted.
        LogCapture logs;
        const KdsCardList shown = unFinishShowData(cooking, KdsWorkModeType::cooking,
                                                   KdsGoodsSourceType::dine, KdsGoodsStatusType::timeout);
        QCOMPARE(layout(shown), QStringLiteral("1|1"));
        const QStringList lines = logs.take();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].contains(QStringLiteral("经过超时加菜筛选后数据的长度为：2\n")));
        QVERIFY(lines[1].contains(
            QStringLiteral("待制作数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：2\n")));
        QVERIFY(unFinishShowData(std::nullopt, KdsWorkModeType::cooking, {}, {}).isEmpty());
        // The first take() must have emptied the capture, so this proves that a missing list is
        // answered without logging.
        QVERIFY(logs.take().isEmpty());
        // Unlike unFinishShowData, which answers a missing list with an empty one, finishShowData
        // gives no value when there are no cards.
        QVERIFY(!finishShowData(KdsCardList{}, KdsGoodsSourceType::all));

        QCOMPARE(statusChipCount(cooking, KdsGoodsSourceType::all, KdsGoodsStatusType::timeout), 2);
        // Neither source code "1" nor "5" in the test lines counts as takeout, so the chip is 0
        // even with the status open to all.
        QCOMPARE(statusChipCount(cooking, KdsGoodsSourceType::takeout, KdsGoodsStatusType::all), 0);
        QCOMPARE(statusChipCount(std::nullopt, KdsGoodsSourceType::all, KdsGoodsStatusType::all), 0);
        // The finished sub-view has no badge at all, which is different from a badge of 0; the
        // waiting sub-view passes the count through.
        QCOMPARE(cookingRedDotCount(3, KdsWorkModeCookingType::finished), std::nullopt);
        QCOMPARE(cookingRedDotCount(3, KdsWorkModeCookingType::unFinish), 3);

        ShowData show;
        show.unFinishCooking = shown;
        // An empty card stands before the real one, so that cardData has something to remove in
        // the last check.
        show.completed = KdsCardList{{}, {line({.itemId = "3"})}};
        HomeViewChoice choice;
        choice.mode = KdsWorkModeType::cooking;
        QCOMPARE(layout(cardData(choice, show)), QStringLiteral("1|1"));
        choice.cookingType = KdsWorkModeCookingType::finished;
        QVERIFY(cardData(choice, show).isEmpty()); // missing list
        // cookingType is still set to finished here, but it has no say outside the cooking mode:
        // the completed list is chosen.
        choice.mode = KdsWorkModeType::done;
        QCOMPARE(layout(cardData(choice, show)), QStringLiteral("3")); // empty card removed
    }

    // Shows when the sound plays: once for a group of lines, with a pause between sounds, and only
    // for a fresh timeout at a stage that is switched on.
    void timeoutAnnouncement() {
        int played = 0;
        TimeoutAnnouncer announcer;
        // A counter replaces the sound, so the test can tell one announcement from two.
        announcer.setPlayer([&] { ++played; });
        DisplayConfig config = timeouts(10, 20);
        config.timeoutReminders = true;
        // Two lines that passed their first timeout 30 s and 20 s ago.
        const auto lines = [](qint64 now) {
            // The list is annotated again for each moment, because waiting times and levels are
            // fixed when the filter runs and would otherwise lag behind the time given to check().
            return filterByTimeAndTimeout(
                store({line({.itemId = "1", .preparingNum = 1.0, .createTime = kNow - 10 * kMin - 30'000}),
                       line({.itemId = "2", .cookingNum = 1.0, .createTime = kNow - 10 * kMin - 20'000})}),
                timeouts(10, 20), now);
        };
        announcer.check(lines(kNow), config, kNow);
        // Two lines are newly late, but they share one sound.
        QCOMPARE(played, 1);
        announcer.check(lines(kNow + 1000), config, kNow + 1000); // within 1.5 s of the last one
        QCOMPARE(played, 1);
        announcer.check(lines(kNow + 40'000), config,
                        kNow + 40'000); // a minute past the timeout: no longer new
        // At this moment the lines are 70 s and 60 s past their first timeout, so a full minute
        // already counts as too old.
        QCOMPARE(played, 1);
        // Time steps back to 2 s after the sound at kNow. It plays again, so the silent checks in
        // between did not restart the 1.5 s pause; counted from the one at 1 s, only 1 s would
        // have passed.
        announcer.check(lines(kNow + 2000), config, kNow + 2000);
        QCOMPARE(played, 2);
        config.showSideIngredients = config.showCooking = false; // nothing waits at a configured stage
        announcer.check(lines(kNow + 10'000), config, kNow + 10'000);
        config.showCooking = true;
        config.timeoutReminders = false;
        announcer.check(lines(kNow + 10'000), config, kNow + 10'000);
        QCOMPARE(played, 2);
    }
};

// Generates main() with an application object. The .moc file is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestDisplayPipeline)
#include "test_display_pipeline.moc"
