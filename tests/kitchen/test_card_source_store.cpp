/*
 * Drives the card line store through its entry points: full lists, pushes, answered operations,
 * annotation refresh and the pull request. The tests build lines with small helpers, hand them to
 * a fresh store, and compare the units each line holds as one
 * preparing/cooking/delivering/completed text. A full list has to be set first, because a push
 * that arrives before one is dropped. Signal spies and log captures are created after that setup
 * step, so they count just what the call under test causes.
 */
#include "kitchen/card_source_pull_link.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "log_capture.h"

#include <QtTest>

namespace {

// A stage list is JSON text held in a string, not a list. With code "2" in it, units that leave
// preparing go to cooking.
const QString kLife123 = QStringLiteral("[\"1\",\"2\",\"3\"]");

// Builds a stored line with all four counts set, so that a count left alone by a push reads as 0
// and not as null. The remark and timeoutLevel are filled in to let tests see whether an update
// wiped them. A nullopt version stays null, since copyWith treats nullopt as "keep" and a new
// ItemList has none.
ItemList line(const QString &id, std::optional<qint64> version, double p = 0, double c = 0, double d = 0,
              double f = 0) {
    return ItemList().copyWith({.itemId = id,
                                .spuId = QStringLiteral("spu") + id,
                                .preparingNum = p,
                                .cookingNum = c,
                                .deliveringNum = d,
                                .completedNum = f,
                                .remark = QStringLiteral("少辣"),
                                .timeoutLevel = QStringLiteral("1"),
                                .version = version});
}

KdsCardItemList cardList(QList<ItemList> lines) {
    return KdsCardItemList(QStringLiteral("dev1"), lines);
}

MqttKdsContent push(QList<PushDTOList> lines) {
    MqttKdsContent::Data d;
    d.optType = QStringLiteral("1");
    d.pushDTOList = lines;
    return MqttKdsContent(d);
}

// Builds a push that moves the line to cooking: preparing 0, cooking 1, the other two counts null.
// Applied to a line holding 1/0/0/0 it gives 0/1/0/0, because null fields keep the stored 0.
PushDTOList pushLine(const QString &id, std::optional<qint64> version, const QString &waitFlag = {},
                     const QString &urgentFlag = {}) {
    PushDTOList::Data d;
    d.itemId = id;
    d.version = version;
    d.preparingNum = 0;
    d.cookingNum = 1;
    // An empty argument leaves the flag null, so such a row stands for a push without the flag and
    // not for one with an empty text.
    if (!waitFlag.isEmpty()) d.waitFlag = waitFlag;
    if (!urgentFlag.isEmpty()) d.urgentFlag = urgentFlag;
    return PushDTOList(d);
}

// Wraps a single answer in a list, the form the store takes. The braces fill the members by
// position, so the argument order here must follow that of DishStatusTransItem.
QList<DishStatusTransItem> answered(const QString &id, double optNum, const QString &lifeCycle,
                                    qint64 version) {
    return {{id, optNum, lifeCycle, version}};
}

// The operation of a code text, as the link reads it.
KdsDishStatusTransType operation(const QString &optType) {
    // The result is dereferenced unchecked, so the caller must pass a code the enum knows; the
    // rows below use "1" to "6".
    return *enumFromValue<KdsDishStatusTransType>(optType);
}

// Joins the four counts so that one comparison covers a whole line. A null count shows as -1,
// which keeps it apart from a real 0, and whole doubles print without a fraction: 1.0, 0, 2.0, 0
// gives "1/0/2/0".
QString counts(const ItemList &l) {
    return QStringLiteral("%1/%2/%3/%4")
        .arg(l.preparingNum().value_or(-1))
        .arg(l.cookingNum().value_or(-1))
        .arg(l.deliveringNum().value_or(-1))
        .arg(l.completedNum().value_or(-1));
}

// Counts the requests and delivers nothing, so a test can tell asking for a list from receiving
// one.
struct FakeLink : CardSourcePullLink {
    int pulls = 0;
    void pullKdsCardData() override { ++pulls; }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one with the same
// name plus _data. Every test makes its own store, so no state passes from one to the next and
// their order does not matter.
class TestCardSourceStore : public QObject {
    Q_OBJECT

private slots:
    // The rows spell out when a push is applied: its version is newer, either version is null, or
    // it carries a waitFlag or urgentFlag. The flags matter at an equal version, where a plain
    // push is dropped: 7 against 7 does nothing, 7 against 7 with waitFlag "2" goes through.
    void pushVersionRule_data() {
        QTest::addColumn<qint64>("stored"); // -1: null
        QTest::addColumn<qint64>("pushed"); // -1: null
        QTest::addColumn<QString>("waitFlag");
        QTest::addColumn<QString>("urgentFlag");
        QTest::addColumn<bool>("applied");
        QTest::newRow("same version") << 7LL << 7LL << ""
                                      << "" << false;
        QTest::newRow("older push") << 8LL << 7LL << ""
                                    << "" << false;
        QTest::newRow("newer push") << 7LL << 8LL << ""
                                    << "" << true;
        QTest::newRow("same version, called") << 7LL << 7LL << "2"
                                              << "" << true;
        QTest::newRow("same version, hurried") << 7LL << 7LL << ""
                                               << "1" << true;
        QTest::newRow("stored version null") << -1LL << 3LL << ""
                                             << "" << true;
        QTest::newRow("pushed version null") << 7LL << -1LL << ""
                                             << "" << true;
    }
    void pushVersionRule() {
        QFETCH(qint64, stored);
        QFETCH(qint64, pushed);
        QFETCH(QString, waitFlag);
        QFETCH(QString, urgentFlag);
        QFETCH(bool, applied);
        // Turns the -1 of the data table back into a null version, since the columns hold plain
        // integers.
        auto opt = [](qint64 v) { return v < 0 ? std::nullopt : std::optional<qint64>(v); };
        HomeCardSourceDataNotifier store;
        // Line "2" is there as a bystander. The size check at the end shows that the push updated
        // line "1" in place and appended nothing.
        store.setState(cardList({line("1", opt(stored), 1), line("2", 1, 1)}));
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        store.optKdsItem(push({pushLine("1", opt(pushed), waitFlag, urgentFlag)}));
        // A dropped push must be silent as well as harmless: no signal, because observers would
        // otherwise redo their work for nothing.
        QCOMPARE(changed.count(), applied ? 1 : 0);
        const ItemList first = store.state()->itemList()->first();
        QCOMPARE(counts(first), applied ? QStringLiteral("0/1/0/0") : QStringLiteral("1/0/0/0"));
        // Null push fields and the KDS's annotations stay.
        QCOMPARE(first.remark(), QStringLiteral("少辣"));
        QCOMPARE(first.timeoutLevel(), QStringLiteral("1"));
        QCOMPARE(store.state()->itemList()->size(), 2);
    }

    void unknownPushLines() {
        HomeCardSourceDataNotifier store;
        store.optKdsItem(push({pushLine("5", 1)}));
        QVERIFY(!store.state()); // before the first card list: dropped

        // Here the device is known but the list itself is null, unlike an empty list. The first
        // pushed line has to create the list, and the deviceId must survive that.
        store.setState(KdsCardItemList(QStringLiteral("dev1"), std::nullopt));
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        // Neither "5" nor "6" is known, so both are appended in push order. The line with the
        // empty itemId takes no place, which is why "6" ends up at position 1.
        store.optKdsItem(push({pushLine("5", 1), pushLine("", 1), pushLine("6", 1)}));
        QCOMPARE(changed.count(), 2); // once per applied line; the line without itemId is skipped
        QCOMPARE(store.state()->deviceId(), QStringLiteral("dev1"));
        QCOMPARE(store.state()->itemList()->size(), 2);
        QCOMPARE(store.state()->itemList()->at(1).itemId(), QStringLiteral("6"));
        // A push has no timeoutLevel to give, so an appended line starts without one.
        QVERIFY(!store.state()->itemList()->at(1).timeoutLevel());
    }

    // Pushes and answers reach every line of their itemId (duplicates included, appended lines too) and
    // never change a state value an observer still holds.
    void changesReachEveryLineOfTheirIdOnly() {
        HomeCardSourceDataNotifier store;
        // Positions 0 and 2 share itemId "1" on purpose: an index that kept one position per
        // itemId would leave one of them behind.
        store.setState(cardList({line("1", 1, 2), line("2", 1, 2), line("1", 1, 2)}));
        // Held across the update below to show that the store changes a copy: this value must
        // still read 2/0/0/0 and three lines afterwards.
        const CardSourceState held = store.state();
        // The "1" updates positions 0 and 2. The first "7" is appended at position 3, and the
        // second "7", being newer, must find that new line and update it. That leaves four lines
        // and version 2 at position 3; an index not extended on append would give five.
        store.optKdsItem(push({pushLine("1", 2), pushLine("7", 1), pushLine("7", 2)}));
        QCOMPARE(counts(held->itemList()->at(0)), QStringLiteral("2/0/0/0"));
        QCOMPARE(held->itemList()->size(), 3);
        const QList<ItemList> after = *store.state()->itemList();
        QCOMPARE(after.size(), 4);
        QCOMPARE(counts(after.at(0)), QStringLiteral("0/1/0/0"));
        QCOMPARE(counts(after.at(1)), QStringLiteral("2/0/0/0"));
        QCOMPARE(counts(after.at(2)), QStringLiteral("0/1/0/0"));
        QCOMPARE(after.at(3).version(), 2);

        const CardSourceState beforeAnswer = store.state();
        // The answer's version 1 equals the stored one, so it applies: one of the two units goes
        // from preparing to cooking, 2/0/0/0 to 1/1/0/0. The lines of itemId "1" must not move.
        store.dishStatusTransUpdateLocalSourceData(answered("2", 1, kLife123, 1),
                                                   KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(counts(store.state()->itemList()->at(1)), QStringLiteral("1/1/0/0"));
        QCOMPARE(counts(beforeAnswer->itemList()->at(1)), QStringLiteral("2/0/0/0"));
        QCOMPARE(counts(store.state()->itemList()->at(0)), QStringLiteral("0/1/0/0"));

        // A new full card list replaces the index with its own positions.
        store.setState(cardList({line("2", 5, 1)}));
        // In the old list "2" stood at position 1 and "1" at positions 0 and 2. Now "2" is at
        // position 0 and gets updated there, while "1" is unknown and gets appended. Leftover
        // positions would hit the wrong line or run past the end.
        store.optKdsItem(push({pushLine("2", 6), pushLine("1", 1)}));
        QCOMPARE(store.state()->itemList()->size(), 2);
        QCOMPARE(counts(store.state()->itemList()->at(0)), QStringLiteral("0/1/0/0"));
        QCOMPARE(store.state()->itemList()->at(1).itemId(), QStringLiteral("1"));
    }

    // An observer that redoes only the changed lines asks, as soon as it hears of a new state, which
    // positions changed since the state it last saw.
    void observersLearnWhichLinesChanged() {
        HomeCardSourceDataNotifier store;
        // Zero is a revision from before the first list, so the first question is answered with
        // nullopt, meaning "start over".
        quint64 seen = 0;
        QList<std::optional<QList<qsizetype>>> heard;
        // The question is asked inside the signal handler, so the store must have recorded the new
        // revision and its changed positions before it emits. The handler moves seen forward last;
        // doing so earlier would ask about the state just seen and miss the change.
        connect(&store, &HomeCardSourceDataNotifier::stateChanged, &store, [&] {
            std::optional<QList<qsizetype>> changed = store.changedSince(seen);
            // The order of the positions is not part of the rule, so they are sorted before the
            // comparison.
            if (changed) std::sort(changed->begin(), changed->end());
            heard << changed;
            seen = store.state().revision();
        });
        store.setState(cardList({line("1", 1, 2), line("2", 1, 2), line("1", 1, 2)}));
        store.optKdsItem(push({pushLine("1", 2), pushLine("7", 1)}));
        store.dishStatusTransUpdateLocalSourceData(answered("2", 1, kLife123, 1),
                                                   KdsDishStatusTransType::sideIngredientsFinish);
        store.refreshCardItemListTimeoutLevel();
        const QList<std::optional<QList<qsizetype>>> expected{std::nullopt, QList<qsizetype>{0, 2},
                                                              QList<qsizetype>{3}, QList<qsizetype>{1},
                                                              QList<qsizetype>{}};
        QCOMPARE(heard, expected);
        // A reader that missed several changes gets them all, each once; one from before the last full
        // list must start over.
        QCOMPARE(store.changedSince(1)->size(), 4);
        store.setState(cardList({line("2", 5, 1)}));
        // The handler ran during the setState just above and moved seen to the new list's
        // revision, so seen - 1 lies before that list. Positions from then mean nothing in the new
        // list, hence nullopt.
        QVERIFY(!store.changedSince(seen - 1));
    }

    // Each operation has a source stage and a target. Codes 1, 2 and 3 take units from preparing,
    // cooking and delivering onward, to the next stage that the lifeCycle names or else to
    // completed. Code 4 brings units back to preparing from cooking or delivering, and 5 brings
    // them back from completed. Example: code 1 with stages 1 and 3 skips cooking, so 2 units turn
    // 3/0/0/0 into 1/0/2/0.
    void answeredOperationMovesUnits_data() {
        QTest::addColumn<QString>("optType");
        QTest::addColumn<QString>("lifeCycle");
        QTest::addColumn<QString>("before"); // P/C/D/F
        QTest::addColumn<double>("n");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("shortfallLogged");
        QTest::newRow("1 to delivery") << "1"
                                       << R"(["1","3"])"
                                       << "3/0/0/0" << 2.0 << "1/0/2/0" << false;
        QTest::newRow("1 to cooking") << "1" << kLife123 << "3/0/0/0" << 3.0 << "0/3/0/0" << false;
        QTest::newRow("1 to done") << "1"
                                   << R"(["1"])"
                                   << "2/0/0/0" << 1.0 << "1/0/0/1" << false;
        QTest::newRow("2 to done") << "2"
                                   << R"(["1","2"])"
                                   << "0/2/0/0" << 2.0 << "0/0/0/2" << false;
        QTest::newRow("3") << "3" << kLife123 << "0/0/2/1" << 1.0 << "0/0/1/2" << false;
        QTest::newRow("4 from cooking") << "4"
                                        << R"(["1","2"])"
                                        << "0/3/0/0" << 2.0 << "2/1/0/0" << false;
        QTest::newRow("4 from delivery") << "4"
                                         << R"(["1","3"])"
                                         << "0/0/2/0" << 1.0 << "1/0/1/0" << false;
        QTest::newRow("5 from done") << "5"
                                     << R"(["2"])"
                                     << "0/0/0/2" << 2.0 << "0/2/0/0" << false;
        // Code 6 leaves the counts alone and logs nothing, though the answer itself is valid.
        QTest::newRow("6 changes nothing") << "6" << kLife123 << "0/0/0/2" << 1.0 << "0/0/0/2" << false;
        // More than the source holds: only what it holds moves; no units are created.
        QTest::newRow("1 beyond source") << "1"
                                         << R"(["1","2"])"
                                         << "3/0/0/0" << 5.0 << "0/3/0/0" << true;
        // Five units are asked back but cooking holds 3, so 3 move. The completed unit stays where
        // it is: the shortfall is not made up from another stage.
        QTest::newRow("4 beyond source") << "4"
                                         << R"(["1","2"])"
                                         << "0/3/0/1" << 5.0 << "3/0/0/1" << true;
    }
    void answeredOperationMovesUnits() {
        QFETCH(QString, optType);
        QFETCH(QString, lifeCycle);
        QFETCH(QString, before);
        QFETCH(double, n);
        QFETCH(QString, after);
        QFETCH(bool, shortfallLogged);
        const QStringList b = before.split('/');
        HomeCardSourceDataNotifier store;
        // The stored version 4 matches the version in the answer below; otherwise the answer would
        // be skipped and no units would move. Line "2" must come out as it went in.
        store.setState(
            cardList({line("1", 4, b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble()),
                      line("2", 4, 1)}));
        LogCapture logs;
        store.dishStatusTransUpdateLocalSourceData(answered("1", n, lifeCycle, 4), operation(optType));
        QCOMPARE(counts(store.state()->itemList()->at(0)), after);
        QCOMPARE(counts(store.state()->itemList()->at(1)), QStringLiteral("1/0/0/0"));
        QCOMPARE(store.state()->itemList()->at(0).remark(), QStringLiteral("少辣"));
        const QStringList lines = logs.take();
        QCOMPARE(lines.size(), shortfallLogged ? 1 : 0);
        if (shortfallLogged) {
            // The numbers 5 and 3 are fixed in this check, so any row that expects a shortfall
            // must ask for 5 units from a source that holds 3, or this check has to change with
            // it.
            QVERIFY2(lines[0].contains("itemId:1") && lines[0].contains("spuId:spu1") &&
                         lines[0].contains(QStringLiteral("操作数量：5")) &&
                         lines[0].contains(QStringLiteral("来源数量：3")),
                     qPrintable(lines[0]));
        }
    }

    // An answer needs the very version the line holds, unlike a push, which needs a newer one.
    // Line "1" holds 8 and is answered with 7, so it is skipped; line "2" matches at 3 and still
    // moves a unit, so one mismatch does not end the batch.
    void answeredOperationWithOtherVersionIsSkipped() {
        HomeCardSourceDataNotifier store;
        store.setState(cardList({line("1", 8, 2), line("2", 3, 2)}));
        QList<DishStatusTransItem> items = answered("1", 1, kLife123, 7);
        items << answered("2", 1, kLife123, 3);
        LogCapture logs;
        store.dishStatusTransUpdateLocalSourceData(items, KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(counts(store.state()->itemList()->at(0)), QStringLiteral("2/0/0/0"));
        QCOMPARE(counts(store.state()->itemList()->at(1)), QStringLiteral("1/1/0/0"));
        const QStringList lines = logs.take();
        QCOMPARE(lines.size(), 1);
        // The first number in the message is the version in the answer, 7, and the second is the
        // one the store holds, 8. Just the end is compared, which leaves the start of the log line
        // free.
        QVERIFY2(
            lines[0].endsWith(QStringLiteral("划菜/恢复操作，更新版本数据源版本号不一致：菜品spuId:spu1, "
                                             "划菜动作：1, 划菜时的version：7, 推送的version：8\n\n")),
            qPrintable(lines[0]));
    }

    // Lines are handled in the integer order of itemId ("9" before "10"); an undecodable lifeCycle stops
    // applying the answer at that line, after the earlier lines were updated. The program keeps running.
    void answeredOperationOrderAndStopCases() {
        HomeCardSourceDataNotifier store;
        store.setState(cardList({line("10", 1, 1), line("9", 1, 1), line("11", 1, 1)}));
        // The answers arrive as 10, 9, 11 and the "[]" of line "10" has no stages to decode. In
        // integer order "9" is done, "10" stops the run and "11" is not reached. In text order
        // "10" would come first and "9" would stay at 1/0/0/0.
        QList<DishStatusTransItem> items = answered("10", 1, "[]", 1);
        items << answered("9", 1, kLife123, 1);
        items << answered("11", 1, kLife123, 1);
        store.dishStatusTransUpdateLocalSourceData(items, KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(counts(store.state()->itemList()->at(1)), QStringLiteral("0/1/0/0")); // "9" done first
        QCOMPARE(counts(store.state()->itemList()->at(0)), QStringLiteral("1/0/0/0")); // "10" stopped
        QCOMPARE(counts(store.state()->itemList()->at(2)), QStringLiteral("1/0/0/0")); // "11" never reached

        // An itemId that is not an integer ends it before any change.
        store.setState(cardList({line("1", 1, 1), line("x1", 1, 1)}));
        // Line "1" has a good answer and would come first, yet it must not move: the itemIds have
        // to be turned into integers for ordering before any line is touched. This differs from
        // the bad lifeCycle above, which keeps the earlier updates.
        items = answered("1", 1, kLife123, 1);
        items << answered("x1", 1, kLife123, 1);
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        store.dishStatusTransUpdateLocalSourceData(items, KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(changed.count(), 0);
    }

    // An answered quantity outside 0 to 100000 units moves nothing and is logged.
    void answeredQuantityOutOfRangeIsRefused_data() {
        QTest::addColumn<double>("optNum");
        QTest::newRow("negative") << -2.0;
        // The line holds 3 units, so without a range check this would count as an ordinary
        // shortfall and move all 3. It must be refused before that rule applies.
        QTest::newRow("above the ceiling") << 5e7;
        QTest::newRow("not finite") << std::numeric_limits<double>::infinity();
    }
    void answeredQuantityOutOfRangeIsRefused() {
        QFETCH(double, optNum);
        HomeCardSourceDataNotifier store;
        store.setState(cardList({line("1", 1, 3)}));
        LogCapture logs;
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        store.dishStatusTransUpdateLocalSourceData(answered("1", optNum, kLife123, 1),
                                                   KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(counts(store.state()->itemList()->at(0)), QStringLiteral("3/0/0/0"));
        const QStringList lines = logs.take();
        // One line means the refusal is the whole report; a shortfall message must not follow it.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(QStringLiteral("optNum: count out of range")), qPrintable(lines[0]));
    }

    // The store and the gestures read a dish's stages with one decoder: where the gestures see a stage,
    // an answered side-ingredients finish moves the unit to it; where they see none, nothing moves.
    void storeAndGesturesAgreeOnStages_data() {
        // The rows carry no expected result, because the test works it out from what the gestures'
        // decoder returns. A new row therefore needs just a lifeCycle text.
        QTest::addColumn<QString>("lifeCycle");
        QTest::newRow("codes as text") << R"(["1","2","3"])";
        QTest::newRow("codes as integers") << "[1,2,3]";
        QTest::newRow("mixed, no cooking") << R"(["1",3])";
        QTest::newRow("side ingredients only") << "[1]";
        QTest::newRow("a fraction") << "[1,2.5]";
        QTest::newRow("a null") << R"(["1",null,"2"])";
        QTest::newRow("empty array") << "[]";
        QTest::newRow("not JSON") << "1,2";
    }
    void storeAndGesturesAgreeOnStages() {
        QFETCH(QString, lifeCycle);
        const QStringList stages = DishStatusTransController::decodeStages(lifeCycle);
        // Follows the store's choice of target for a unit leaving preparing: cooking if "2" is
        // present, else delivering if "3" is, else completed. The order of the conditions matters,
        // since a list with both must give cooking. No stages at all means the unit stays at
        // 1/0/0/0.
        const QString expected = stages.isEmpty()                       ? QStringLiteral("1/0/0/0")
                                 : stages.contains(QStringLiteral("2")) ? QStringLiteral("0/1/0/0")
                                 : stages.contains(QStringLiteral("3")) ? QStringLiteral("0/0/1/0")
                                                                        : QStringLiteral("0/0/0/1");
        HomeCardSourceDataNotifier store;
        store.setState(cardList({line("1", 1, 1)}));
        LogCapture logs;
        store.dishStatusTransUpdateLocalSourceData(answered("1", 1, lifeCycle, 1),
                                                   KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(counts(store.state()->itemList()->at(0)), expected);
    }

    void refreshClearsAnnotationsAndAlwaysNotifies() {
        HomeCardSourceDataNotifier store;
        // With no list yet, the refresh must not create an empty state, since a null state is how
        // readers know that no list has come.
        store.refreshCardItemListTimeoutLevel();
        QVERIFY(!store.state());
        // All three lines carry a timeoutLevel from the helper, and the first also has a
        // timeDistance, so both annotations have something to clear.
        store.setState(cardList({line("1", 1).copyWith({.timeDistance = 5}), line("2", 1), line("3", 1)}));
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        store.refreshCardItemListTimeoutLevel();
        QCOMPARE(store.state()->itemList()->size(), 3);
        const QList<ItemList> lines = store.state()->lines();
        for (const ItemList &l : lines)
            QVERIFY(!l.timeoutLevel() && !l.timeDistance());
        store.refreshCardItemListTimeoutLevel(); // same content: observers must still recompute
        QCOMPARE(changed.count(), 2);
    }

    // Each row gives a text, the entry point it goes to, and a piece of the reason that must show
    // up in the log, mostly the name of the field at fault.
    void unreadableInputLeavesTheStoreAsItWas_data() {
        QTest::addColumn<bool>("isPush");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("reason");
        QTest::newRow("card list not an object") << false << "[]"
                                                 << "not a JSON object";
        QTest::newRow("card list wrong kind") << false << R"({"itemList":[{"itemId":"1","version":"2"}]})"
                                              << "version";
        QTest::newRow("push not JSON") << true << "{"
                                       << "";
        QTest::newRow("push wrong kind") << true << R"({"pushDTOList":[{"itemId":"1","optNum":"1"}]})"
                                         << "optNum";
        // Counts become one entry per unit on screen: a line outside 0 to 100000 units is refused.
        QTest::newRow("negative count") << false << R"({"itemList":[{"itemId":"1","preparingNum":-1}]})"
                                        << "preparingNum: count out of range";
        QTest::newRow("count above the ceiling")
            << false << R"({"itemList":[{"itemId":"1","cookingNum":50000000}]})"
            << "cookingNum: count out of range";
        QTest::newRow("count not finite") << false << R"({"itemList":[{"itemId":"1","refundNum":1e999}]})"
                                          << "refundNum: count out of range";
        // 2147483648 is 2^31, one more than a signed 32-bit integer holds, so it must be refused
        // before anything narrows it to such an integer.
        QTest::newRow("quantity beyond 2^31")
            << true << R"({"pushDTOList":[{"itemId":"1","goodsNum":2147483648}]})"
            << "goodsNum: count out of range";
        // 100001 is the first whole count past the ceiling, which pins the upper bound from
        // outside.
        QTest::newRow("pushed count above the ceiling")
            << true << R"({"pushDTOList":[{"itemId":"1","deliveringNum":100001}]})"
            << "deliveringNum: count out of range";
    }
    void unreadableInputLeavesTheStoreAsItWas() {
        QFETCH(bool, isPush);
        QFETCH(QString, json);
        QFETCH(QString, reason);
        HomeCardSourceDataNotifier store;
        store.setState(cardList({line("1", 1, 2)}));
        // A copy of the value, not a second look at the store, so the later comparison would
        // notice a change made in place.
        const KdsCardItemList before = *store.state();
        LogCapture logs;
        QSignalSpy changed(&store, &HomeCardSourceDataNotifier::stateChanged);
        // Both entry points promise the same on bad input: return false, emit nothing, keep the
        // state and log one line.
        const bool ok = isPush ? store.optKdsItemFromJson(json.toStdString())
                               : store.setStateFromJson(json.toStdString());
        QVERIFY(!ok);
        QCOMPARE(changed.count(), 0);
        QVERIFY(store.state()->sameContent(before));
        const QStringList lines = logs.take();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].contains(reason), qPrintable(lines[0]));

        // A refused text must not block the store: the next readable list is taken as usual and
        // replaces the old one.
        QVERIFY(store.setStateFromJson(R"({"deviceId":"d2","itemList":[{"itemId":"7"}]})"));
        QCOMPARE(store.state()->deviceId(), QStringLiteral("d2"));
    }

    // Asking for the list just passes the request to the link. The state stays null after the
    // call, because a list arrives separately through setState or setStateFromJson.
    void pullGoesThroughTheLink() {
        HomeCardSourceDataNotifier store;
        FakeLink link;
        store.setPullLink(&link);
        store.getKdsCardItemList();
        QCOMPARE(link.pulls, 1);
        QVERIFY(!store.state());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included after it
// or its meta-object code would be missing at link time.
QTEST_MAIN(TestCardSourceStore)
#include "test_card_source_store.moc"
