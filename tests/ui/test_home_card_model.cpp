/*
 * Loads lines into a ProviderContainer, sends JSON pushes or moves a hand-set clock, and checks
 * how HomeCardModel and the parts that read it follow. Lines go into homeCardSourceData,
 * homeCardData turns them into cards for the current view, and the model reports the difference as
 * row signals. Most checks compare those signals with the rows that really differ, or the followed
 * state with one computed from the whole list. The clock has to be set before a model is built,
 * since the shown minutes depend on it. The last test uses the shared container, through QML.
 */
#include "app/app_shell.h"
#include "app/card_dialog_bridge.h"
#include "app/current_language_notifier.h"
#include "kitchen/home_card_data_provider_utils.h"
#include "kitchen/line_change_tracker.h"
#include "state/provider_container.h"
#include "ui/adapters/all_day_state.h"
#include "ui/adapters/dialog_cards.h"
#include "ui/adapters/home_state.h"
#include "ui/models/home_card_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <random>

// A statically linked QML plugin has to be named in the executable, or the linker may drop it and
// "import Kds" in the last test would find no module.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// Times are in milliseconds, so a createTime of 1699999999000 in a push lies one second before
// kNow.
constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

// Starts from a default line, so a test names only the fields that matter to it and the others
// keep their defaults.
ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

// A key is the itemId of the card's first line, "#", and how many cards before it start with the
// same line. Comparing the list checks the rows and their order at once.
QStringList keys(const HomeCardModel &model) {
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.key(row);
    return out;
}

QString text(const HomeCardModel &model, int row, HomeCardModel::Role role) {
    return model.data(model.index(row), role).toString();
}

// Every structural signal of a model, counted.
struct ModelSignals {
    // The spies count from construction on. A test that wants to count the load builds this before
    // it, and the others build it once the model is filled.
    explicit ModelSignals(QAbstractItemModel *m)
        : inserted(m, &QAbstractItemModel::rowsInserted), removed(m, &QAbstractItemModel::rowsRemoved),
          moved(m, &QAbstractItemModel::rowsMoved), changed(m, &QAbstractItemModel::dataChanged),
          reset(m, &QAbstractItemModel::modelReset), layout(m, &QAbstractItemModel::layoutChanged) {}
    void clear() {
        // Goes through pointers because a QSignalSpy is a QObject and cannot be copied into the
        // list.
        for (QSignalSpy *s : {&inserted, &removed, &moved, &changed, &reset, &layout})
            s->clear();
    }
    QSignalSpy inserted, removed, moved, changed, reset, layout;
};

} // namespace

class TestHomeCardModel : public QObject {
    Q_OBJECT

private slots:
    // Load, change a line, add a line, finish a card: each push becomes row changes, never a reset, and
    // the rows that stay keep their identity.
    void pushesArriveAsRowChanges() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        HomeCardModel model(&c);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        ModelSignals s(&model);
        QCOMPARE(model.count(), 0);

        c.homeCardSourceData()->setState(
            KdsCardItemList("D1", QList<ItemList>{line({.itemId = "1",
                                                        .goodsNum = 2.0,
                                                        .spuName = "鱼香肉丝",
                                                        .preparingNum = 2.0,
                                                        .tableDesc = "A1",
                                                        .orderSource = "1",
                                                        .createTime = kNow - 3 * kMin,
                                                        .version = 1}),
                                                  line({.itemId = "2",
                                                        .spuName = "宫保鸡丁",
                                                        .preparingNum = 1.0,
                                                        .pickupNum = "12",
                                                        .orderSource = "6",
                                                        .createTime = kNow - 2 * kMin,
                                                        .version = 1}),
                                                  line({.itemId = "3",
                                                        .spuName = "米饭",
                                                        .preparingNum = 1.0,
                                                        .orderSource = "1",
                                                        .createTime = kNow - kMin,
                                                        .version = 1})}));
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "2#0", "3#0"}));
        QCOMPARE(s.inserted.count(), 1); // the whole list in one insertion
        QCOMPARE(text(model, 0, HomeCardModel::TableTextRole), QStringLiteral("A1"));
        QCOMPARE(text(model, 2, HomeCardModel::TableTextRole), QStringLiteral("美团外卖#12"));
        QCOMPARE(text(model, 2, HomeCardModel::DishNameRole), QStringLiteral("宫保鸡丁"));
        QCOMPARE(model.data(model.index(0), HomeCardModel::TimeArgsRole).toStringList(), QStringList{"3"});
        // Persistent indexes are kept up to date by the model's own row signals. They show whether
        // a row kept its identity, which a plain row number could not tell.
        const QPersistentModelIndex chicken = model.index(2);
        const QPersistentModelIndex rice = model.index(3);
        s.clear();

        // A push that changes line 2 (hurried): only its row changes.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"2","urgentFlag":"1","version":2}]})"));
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "2#0", "3#0"}));
        // The four counters are added up so that one comparison rules them all out; a count is
        // never negative, so the sum is zero only if each one is.
        QCOMPARE(s.inserted.count() + s.removed.count() + s.reset.count() + s.layout.count(), 0);
        QCOMPARE(s.changed.count(), 1);
        QCOMPARE(s.changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(s.changed.first().at(1).toModelIndex().row(), 2);
        QCOMPARE(model.data(chicken, HomeCardModel::HeaderColorRole).value<QColor>(),
                 QColor(0xFE, 0x75, 0x41));
        s.clear();

        // A push that adds a line: one row comes in, the others stay where they are.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"4","spuName":"酸辣汤","preparingNum":1,"orderSource":"2",)"
            R"("tableDesc":"B2","createTime":1699999999000,"version":1}]})"));
        // The new line is the newest and also has the highest itemId, so its row comes in at the
        // end and the rows before it keep their numbers.
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "2#0", "3#0", "4#0"}));
        QCOMPARE(s.inserted.count(), 1);
        QCOMPARE(s.reset.count() + s.removed.count(), 0);
        QCOMPARE(text(model, 4, HomeCardModel::TableTextRole), QStringLiteral("B2"));
        s.clear();

        // A push that moves rice on to cooking: its card leaves this view.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"1","pushDTOList":[{"itemId":"3","preparingNum":0,"cookingNum":1,"version":2}]})"));
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "2#0", "4#0"}));
        QCOMPARE(s.removed.count(), 1);
        QCOMPARE(s.reset.count() + s.inserted.count(), 0);
        QVERIFY(!rice.isValid());
        QCOMPARE(chicken.row(), 2);
        QCOMPARE(model.key(chicken.row()), QStringLiteral("2#0"));
        QCOMPARE(model.card(2).first().itemId(), QStringLiteral("2"));

        // Another view: different rows, still by difference.
        s.clear();
        // The two views share no card here: the four waiting cards go and 3#0, moved to cooking by
        // the last push, comes in. Even a full exchange of rows must not become a reset.
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        QCOMPARE(keys(model), (QStringList{"3#0"}));
        QCOMPARE(s.reset.count(), 0);
    }

    // A recomputation that leaves a card's lines alone reformats it only when its shown waiting time
    // (whole minutes) moved on.
    void clockChangesOnlyWholeMinutes_data() {
        QTest::addColumn<qint64>("waited");
        QTest::addColumn<qint64>("later");
        QTest::addColumn<int>("changedRows");
        QTest::addColumn<QString>("minutes");
        // Waited 3:10 and then 30 s more makes 3:40, still "3", so no row may change. With a whole
        // minute more it is 4:10, which shows "4".
        QTest::newRow("same minute") << 3 * kMin + 10'000 << qint64(30'000) << 0 << "3";
        QTest::newRow("next minute") << 3 * kMin + 10'000 << kMin << 1 << "4";
        // The shown time moves on when the card's own minute ends, not a minute after the last read.
        QTest::newRow("minute ends within seconds") << 3 * kMin + 50'000 << qint64(20'000) << 1 << "4";
    }
    void clockChangesOnlyWholeMinutes() {
        QFETCH(qint64, waited);
        QFETCH(qint64, later);
        QFETCH(int, changedRows);
        QFETCH(QString, minutes);
        qint64 now = kNow;
        ProviderContainer c;
        // The clock reads now by reference, so raising now moves the time without telling anyone.
        // The variable is declared before the container and therefore outlives it.
        c.homeCardData()->setClock([&] { return now; });
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1", QList<ItemList>{line({.itemId = "1", .preparingNum = 1.0, .createTime = kNow - waited})}));
        HomeCardModel model(&c);
        ModelSignals s(&model);
        now += later;
        // Nothing is recomputed by the clock alone; this call starts the recomputation in which
        // the model can notice that a minute has passed.
        c.homeCardSourceData()->refreshCardItemListTimeoutLevel();
        QCOMPARE(model.count(), 1);
        QCOMPARE(s.changed.count(), changedRows);
        QCOMPARE(model.data(model.index(0), HomeCardModel::TimeArgsRole).toStringList(),
                 QStringList{minutes});
    }

    void reorderedCardsMove() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        // The lines differ only in itemId and share one createTime, so the starting order of the
        // cards does not depend on their age.
        auto state = [&](const QStringList &order) {
            QList<ItemList> lines;
            for (const QString &id : order)
                lines << line({.itemId = id, .preparingNum = 1.0, .createTime = kNow - kMin, .version = 1});
            c.homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        };
        state({"1", "2", "3"});
        HomeCardModel model(&c);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(keys(model), (QStringList{"1#0", "2#0", "3#0"}));
        ModelSignals s(&model);
        // A card that turns into a pending call goes last: its row moves, it is not removed and inserted.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"1","waitFlag":"1","version":2}]})"));
        QCOMPARE(keys(model), (QStringList{"2#0", "3#0", "1#0"}));
        // The number of moves is left open, since moving row 1 down once or moving rows 2 and 3 up
        // gives the same order. Only the absence of inserts, removals and resets is fixed.
        QVERIFY(s.moved.count() >= 1);
        QCOMPARE(s.reset.count() + s.inserted.count() + s.removed.count(), 0);
        QCOMPARE(model.data(model.index(2), HomeCardModel::PendingCallRole).toBool(), true);
    }

    // An open merge detail follows its card in the grid: a push that changes one of its lines gives the
    // dialog the new lines, one elsewhere leaves them, and one that takes the card off the grid closes it.
    void theMergeDetailFollowsItsCardInTheGrid() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        // Only merging inside one order is switched on. The dishes below share order SO-1, so the
        // two lines with the same name become one card and rice stays alone.
        c.sideGoodsSetUp()->setApplied(
            SideGoogsModel{.mergeSameInOrder = "1", .mergeSameAcrossOrders = "0", .mergeComboItems = "0"});
        const auto dish = [](const char *id, const char *name) {
            return line({.itemId = id,
                         .busiOrderId = "SO-1",
                         .spuName = name,
                         .skuName = name,
                         .preparingNum = 1.0,
                         .createTime = kNow - kMin,
                         .version = 1});
        };
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1", QList<ItemList>{dish("1", "宫保鸡丁"), dish("2", "宫保鸡丁"), dish("3", "米饭")}));
        HomeCardModel model(&c);
        CardDialogBridge dialogs;
        dialogs.attach(nullptr, &c);
        // The dialog follows the grid only through this link, so it has to be in place before the
        // pushes below.
        DialogCards::followGrid(&model, &dialogs);
        QSignalSpy closed(&dialogs, &CardDialogBridge::dialogClosed);
        // Looks for the merged card by its two lines instead of assuming its row, and the check
        // after the loop fails if no such card exists.
        int row = 0;
        while (row < model.count() && model.card(row).size() != 2)
            ++row;
        QVERIFY(row < model.count());
        // The outer optional says whether the callback ran at all and the inner one whether it
        // brought a card. That keeps "not answered yet" apart from "closed without a choice".
        std::optional<std::optional<KdsCard>> answer;
        dialogs.showCardMergeDetailDialog(KdsCardDisplayTemplateType::middle, model.card(row),
                                          [&](std::optional<KdsCard> r) { answer = r; });
        // The same pointer is read again after the next pushes, so the open detail has to take new
        // lines in place and not be swapped for another object.
        CardMergeDetail *merge = dialogs.mergeDetail();
        QVERIFY(merge);
        QCOMPARE(merge->lines().size(), 2);
        // Gives -1 both when the dialog does not hold the line and when the line has no version. A
        // result of 2 therefore proves that the pushed line, not the one from opening time, is in
        // the dialog.
        const auto versionOf = [&](const QString &id) -> qint64 {
            for (const ItemList &l : merge->lines())
                if (l.itemId() == id) return l.version().value_or(-1);
            return -1;
        };

        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"2","preparingNum":2,"version":2}]})"));
        QCOMPARE(merge->lines().size(), 3); // line 2 now waits with two units
        QCOMPARE(merge->groups().size(), 2);
        QCOMPARE(versionOf("2"), 2);
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"3","urgentFlag":"1","version":2}]})"));
        QCOMPARE(merge->lines().size(), 3);
        QVERIFY(closed.isEmpty());

        // Both lines move on in one push, so the card goes from three entries to none without a
        // state in between where a smaller card would keep the dialog open.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"1","pushDTOList":[{"itemId":"1","preparingNum":0,"cookingNum":1,"version":2},)"
            R"({"itemId":"2","preparingNum":0,"cookingNum":2,"version":3}]})"));
        QCOMPARE(closed.size(), 1);
        QVERIFY(!dialogs.mergeDetail());
        QVERIFY(answer.has_value() && !answer->has_value()); // closed without a choice
        // An automatic close has to settle the request as well, or the caller would go on waiting
        // for an answer.
        QCOMPARE(dialogs.pendingRequests(), 0);
    }

    // The all-day panel counts the units waiting per dish from the grid's own cards; a tap on a dish shows
    // only its cards (also those a later push brings), a second tap or another work mode shows them all.
    void allDayCountsFilterTheGrid() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        c.homeCardSourceData()->setState(KdsCardItemList(
            "D1",
            QList<ItemList>{
                line({.itemId = "1", .spuName = "宫保鸡丁", .preparingNum = 2.0, .createTime = kNow - kMin}),
                line({.itemId = "2", .spuName = "米饭", .preparingNum = 1.0, .createTime = kNow - kMin}),
                line({.itemId = "3",
                      .spuName = "宫保鸡丁",
                      .preparingNum = 1.0,
                      .createTime = kNow - kMin})}));
        HomeCardModel model(&c);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Declared after the model and the container it was given, so it is destroyed before them.
        AllDayState allDay(&c, &model);
        // Reads the list anew at each call, because a push can change the counts and the places of
        // the dishes.
        auto dish = [&](int i) { return allDay.dishes().at(i).toMap(); };
        QCOMPARE(allDay.dishes().size(), 2);
        QCOMPARE(dish(0).value("dishName").toString(), QStringLiteral("宫保鸡丁"));
        QCOMPARE(dish(0).value("unitsText").toString(), QStringLiteral("3"));
        QCOMPARE(dish(1).value("unitsText").toString(), QStringLiteral("1"));

        allDay.toggle(dish(0).value("key").toString());
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "3#0"}));
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"4","spuName":"宫保鸡丁","preparingNum":1,)"
            R"("createTime":1699999990000,"version":1},{"itemId":"5","spuName":"米饭","preparingNum":1,)"
            R"("createTime":1699999990000,"version":1}]})"));
        QCOMPARE(keys(model), (QStringList{"1#0", "1#1", "3#0", "4#0"}));
        QCOMPARE(dish(0).value("unitsText").toString(), QStringLiteral("4")); // counted from every card

        // Toggling the key that is already set switches the filter off. The six cards are 2 + 1 +
        // 1 of the first dish and two of rice.
        allDay.toggle(allDay.filterKey());
        QCOMPARE(model.count(), 6);
        allDay.toggle(dish(1).value("key").toString());
        QCOMPARE(model.count(), 2);
        // The last rice moves on: with no card of the dish left, every card shows again.
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"1","pushDTOList":[{"itemId":"2","preparingNum":0,"cookingNum":1,"version":2},)"
            R"({"itemId":"5","preparingNum":0,"cookingNum":1,"version":2}]})"));
        QCOMPARE(allDay.filterKey(), QString());
        QCOMPARE(model.count(), 4);
        // Sets a filter again so that the change of work mode has something to clear. If the old
        // key stayed, the cooking view would show no card, as only rice is cooking.
        allDay.toggle(dish(0).value("key").toString());
        c.setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        QCOMPARE(allDay.filterKey(), QString());
        QCOMPARE(allDay.dishes().size(), 1); // the two rice now cooking
        QCOMPARE(dish(0).value("unitsText").toString(), QStringLiteral("2"));
        QCOMPARE(model.count(), 2);
    }

    // On a board of 20,000 lines a push costs its own card: a changed card is one dataChanged for its
    // row, a line outside the view touches no row.
    void onePushTellsOnlyItsRow() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        QList<ItemList> lines;
        for (int i = 0; i < 20'000; ++i)
            lines << line({.itemId = QString::number(i),
                           .spuName = "米饭",
                           .preparingNum = i % 2 ? 1.0 : 0.0,
                           .cookingNum = i % 2 ? 0.0 : 1.0,
                           .orderSource = "1",
                           .createTime = kNow - (i % 100) * kMin,
                           .version = 1});
        c.homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        HomeCardModel model(&c);
        QCOMPARE(model.count(), 10'000);
        // The row is looked up by key, before the push, so the signal can be checked against the
        // place the card really had.
        const int row = int(keys(model).indexOf("501#0"));
        QVERIFY(row >= 0);
        ModelSignals s(&model);
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"501","urgentFlag":"1","version":2}]})"));
        QCOMPARE(
            s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count() + s.layout.count(), 0);
        QCOMPARE(s.changed.count(), 1);
        QCOMPARE(s.changed.first().at(0).toModelIndex().row(), row);
        QCOMPARE(s.changed.first().at(1).toModelIndex().row(), row);
        s.clear();
        QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
            R"({"optType":"0","pushDTOList":[{"itemId":"500","urgentFlag":"1","version":2}]})"));
        // Here dataChanged is in the sum as well: a change to a cooking line has nothing to tell
        // the view of waiting cards.
        QCOMPARE(s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count() +
                     s.layout.count() + s.changed.count(),
                 0);
    }

    // As the clock moves, a card whose shown minutes move on keeps its row: one dataChanged for it, no
    // row leaves, comes or moves, and every row shows what a fresh read of the view shows (never behind),
    // also when a push changes another card at the same time. The itemIds mix plain numbers with texts
    // and numbers too long for a machine word, which sort otherwise.
    void minutesMoveOnInPlace() {
        qint64 now = kNow;
        ProviderContainer c;
        c.homeCardData()->setClock([&] { return now; });
        QList<ItemList> lines;
        // Most ids count down from 1000 while the list counts up, so the load order is not the
        // sorted order. Number 7 of each fifty gets a text such as "x7", and number 11 a "9"
        // followed by 21 digits, which is more than 64 bits can hold.
        for (int i = 0; i < 300; ++i) {
            const QString id = i % 50 == 7    ? QStringLiteral("x%1").arg(i)
                               : i % 50 == 11 ? QStringLiteral("9%1").arg(i, 21, 10, QLatin1Char('0'))
                                              : QString::number(1000 - i);
            // The ages are 13 s apart plus half a second, so with steps of whole seconds none ever
            // falls exactly on a minute. The card with i = 4 starts at 52.5 s and passes its first
            // minute at step 8, with 60.5 s.
            lines << line({.itemId = id,
                           .spuName = "米饭",
                           .preparingNum = 1.0,
                           .orderSource = "1",
                           .createTime = kNow - i * 13'000 - 500,
                           .version = 1});
        }
        c.homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        HomeCardModel model(&c);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.count(), 300);
        // No open times and no pending calls: the cards stand in the order of their itemIds.
        for (int row = 1; row < model.count(); ++row)
            QVERIFY2(!itemIdLess(model.card(row).first().itemId(), model.card(row - 1).first().itemId()),
                     qPrintable(model.key(row)));
        ModelSignals s(&model);
        // Reads the roles from KeyRole to AllergenItemsRole as one unbroken range of numbers. A
        // role added outside these two ends would not be compared here.
        const auto shown = [](const HomeCardModel &m) {
            QList<QVariantList> rows;
            for (int row = 0; row < m.count(); ++row) {
                QVariantList values;
                for (int role = HomeCardModel::KeyRole; role <= HomeCardModel::AllergenItemsRole; ++role)
                    values << m.data(m.index(row), role);
                rows << values;
            }
            return rows;
        };
        QList<QVariantList> before = shown(model);
        int movedOn = 0;
        for (int step = 1; step <= 70; ++step) {
            s.clear();
            now += 1000;
            QString pushed;
            // Each tenth second a push takes the place of the plain refresh, so a changed line and
            // the minutes of other cards have to arrive together. The flag is "1" at steps 10, 30,
            // 50 and 70 and "0" at the others.
            if (step % 10 == 0) {
                pushed = model.key(step);
                // Each line has one unit and so one card, whose key ends in "#0"; cutting two
                // characters leaves the itemId, whatever form it has.
                pushed.chop(2); // "#0"
                QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(
                    QStringLiteral(R"({"optType":"0","pushDTOList":[{"itemId":"%1","urgentFlag":"%2",)"
                                   R"("version":%3}]})")
                        .arg(pushed, step % 20 ? "1" : "0")
                        .arg(step + 1)
                        .toStdString()));
            } else {
                c.homeCardSourceData()->refreshCardItemListTimeoutLevel();
            }
            // This has to hold before the rows are compared below: with no row coming, leaving or
            // moving, the same row number means the same card before and after the step.
            QCOMPARE(s.inserted.count() + s.removed.count() + s.moved.count() + s.reset.count() +
                         s.layout.count(),
                     0);
            // This model has no container and is filled in one go from the whole list, so it
            // carries nothing over from earlier steps. A difference means that the followed model
            // kept something stale.
            HomeCardModel fresh;
            fresh.setCards(*c.homeCardData()->cardDataProvider(), false, c.kdsCardDisplayTemplateProvider());
            const QList<QVariantList> after = shown(model);
            QCOMPARE(after, shown(fresh));
            // Each dataChanged is spread into its single rows, so it does not matter whether
            // neighbouring rows are told in one signal or in several.
            QSet<int> told;
            for (const QList<QVariant> &args : std::as_const(s.changed))
                for (int row = args.at(0).toModelIndex().row(); row <= args.at(1).toModelIndex().row(); ++row)
                    told.insert(row);
            QSet<int> differ;
            for (int row = 0; row < after.size(); ++row)
                if (after.at(row) != before.at(row)) differ.insert(row);
            // Equality works both ways: a row missing from told would stay outdated on screen, and
            // a row only in told would be redrawn for nothing.
            QCOMPARE(told, differ);
            movedOn += int(differ.size());
            before = after;
        }
        QVERIFY(movedOn >= 300); // every card's minutes moved on at least once in 70 s
    }

    // A line's change mark, and its end, tell only the row that holds the line.
    void aChangeMarkTellsOnlyItsRow() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        QList<ItemList> lines;
        for (int i = 0; i < 5; ++i)
            lines << line({.itemId = QString::number(i),
                           .spuName = QStringLiteral("菜%1").arg(i),
                           .preparingNum = 1.0,
                           .orderSource = "1",
                           .createTime = kNow - (5 - i) * kMin,
                           .version = 1});
        c.homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        HomeCardModel model(&c);
        LineChangeTracker tracker;
        // The model asks the tracker whether a line is marked, and the connection below tells it
        // when to ask again. Both are needed: without the connection the mark would be there but
        // no row would be told.
        model.setHighlightSources(&tracker, nullptr);
        connect(&tracker, &LineChangeTracker::changed, &model, &HomeCardModel::linesChanged);
        const int row = int(keys(model).indexOf("3#0"));
        QVERIFY(row >= 0);
        ModelSignals s(&model);
        // Clears the spies at the end, so the second call counts only what the end of the mark
        // sends.
        const auto toldOnly = [&](bool marked) {
            QCOMPARE(s.changed.count(), 1);
            QCOMPARE(s.changed.first().at(0).toModelIndex().row(), row);
            QCOMPARE(s.changed.first().at(1).toModelIndex().row(), row);
            QCOMPARE(model.data(model.index(row), HomeCardModel::ChangeMarkedRole).toBool(), marked);
            s.clear();
        };
        // The tracker is told directly and the board itself is left alone, so the signal can only
        // come from the mark and not from a changed card.
        tracker.note(lines.at(3), lines.at(3).copyWith({.remark = "不要葱"}), false);
        toldOnly(true);
        tracker.acknowledge({"3"});
        toldOnly(false);
    }

    // Whatever the pushes do (units on and back, lines joining and leaving merged cards, pending calls,
    // new lines, a source filter), the rows that follow the changes are those of the whole list.
    void rowsFollowTheWholeList() {
        ProviderContainer c;
        c.homeCardData()->setClock([] { return kNow; });
        c.sideGoodsSetUp()->setApplied(
            SideGoogsModel{.mergeSameInOrder = "1", .mergeSameAcrossOrders = "0", .mergeComboItems = "0"});
        const QStringList dishes{"米饭", "宫保鸡丁", "酸辣汤"};
        QList<ItemList> lines;
        for (int i = 0; i < 40; ++i)
            lines << line({.itemId = QString::number(i),
                           .busiOrderId = QString::number(i / 4),
                           .spuName = dishes.at(i % 3),
                           .skuName = dishes.at(i % 3),
                           .preparingNum = double(i % 3),
                           .orderSource = i % 5 ? "1" : "4",
                           .createTime = kNow - (i % 7) * kMin,
                           .version = 1});
        c.homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        HomeCardModel model(&c);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The seed is fixed and the standard defines the numbers this engine gives, so a failing
        // step comes back at the same place in the next run.
        std::mt19937 random(20261218u);
        int version = 1;
        for (int step = 0; step < 400; ++step) {
            // Halfway through the view gets a source filter, so the last 200 pushes also reach
            // lines that the filter may keep out.
            if (step == 200) c.setKdsGoodsSourceTypeNotifierProvider(KdsGoodsSourceType::dine);
            const int id = int(random() % 48); // some are new lines
            const int change = int(random() % 4);
            // Setting 0 to 3 units can take a card out, bring it back or change how many there
            // are. The last case sends the line on to cooking. Only the chosen branch draws a
            // number.
            QString fields = change == 0   ? QString("\"preparingNum\":%1").arg(random() % 4)
                             : change == 1 ? QString("\"waitFlag\":\"%1\"").arg(random() % 2)
                             : change == 2 ? QString("\"urgentFlag\":\"%1\"").arg(random() % 2)
                                           : QString("\"preparingNum\":0,\"cookingNum\":1");
            // Ids 40 to 47 are not on the board at first, so their pushes carry what a new line
            // needs, repeated each time because any of them may be the first. They fall into
            // orders 10 and 11, apart from the loaded orders 0 to 9.
            if (id >= 40)
                fields += QString(",\"spuName\":\"米饭\",\"skuName\":\"米饭\",\"busiOrderId\":\"%1\","
                                  "\"orderSource\":\"1\",\"createTime\":%2")
                              .arg(id / 4)
                              .arg(kNow - kMin);
            // One version counter serves all lines and grows with each push, so a push is always
            // newer than what its line holds.
            const QString push = QString("{\"optType\":\"0\",\"pushDTOList\":[{\"itemId\":\"%1\",%2,"
                                         "\"version\":%3}]}")
                                     .arg(id)
                                     .arg(fields)
                                     .arg(++version);
            QVERIFY(c.homeCardSourceData()->optKdsItemFromJson(push.toStdString()));
            const KdsCardList whole = *c.homeCardData()->cardDataProvider();
            QCOMPARE(keys(model), HomeCardModel::keysOf(whole));
            // Equal keys are not enough, since a key names only the first line of a card: a merged
            // card could have lost or gained another line and still keep its key.
            for (int row = 0; row < model.count(); ++row)
                QCOMPARE(model.card(row), whole.at(row));
        }
    }

    // The all-day counts after each push of a sequence, as the whole list of the view counts them.
    void allDayCountsFollowPushes_data() {
        QTest::addColumn<QString>("push");
        QTest::addColumn<QString>("counts");
        QTest::newRow("as loaded") << ""
                                   << "宫保鸡丁=3 米饭=1";
        QTest::newRow("a new line") << R"({"optType":"0","pushDTOList":[{"itemId":"4","spuName":"米饭",)"
                                       R"("preparingNum":2,"createTime":1699999990000,"version":1}]})"
                                    << "宫保鸡丁=3 米饭=3";
        QTest::newRow("a partial finish")
            << R"({"optType":"1","pushDTOList":[{"itemId":"1","preparingNum":1,"cookingNum":1,"version":2}]})"
            << "米饭=3 宫保鸡丁=2";
        QTest::newRow("a refund")
            << R"({"optType":"7","pushDTOList":[{"itemId":"4","preparingNum":0,"refundNum":2,"version":2}]})"
            << "宫保鸡丁=2 米饭=1";
        QTest::newRow("the last of a dish leaves")
            << R"({"optType":"1","pushDTOList":[{"itemId":"2","preparingNum":0,"cookingNum":1,"version":2}]})"
            << "宫保鸡丁=2";
        // This line counts with its goodsNum of 2.5 and not with its one waiting unit, which puts
        // it before the dish with 2.
        QTest::newRow("a weighed dish") << R"({"optType":"0","pushDTOList":[{"itemId":"5","spuName":"鲈鱼",)"
                                           R"("itemGoodsType":"2","goodsNum":2.5,"preparingNum":1,)"
                                           R"("createTime":1699999990000,"version":1}]})"
                                        << "鲈鱼=2.5 宫保鸡丁=2";
    }
    void allDayCountsFollowPushes() {
        QFETCH(QString, push);
        QFETCH(QString, counts);
        // One board goes through the whole sequence: each row applies its push to what the rows before left.
        static ProviderContainer *c = nullptr;
        static HomeCardModel *model = nullptr;
        static AllDayState *allDay = nullptr;
        // The empty push marks the start of the sequence and builds a new board. The later rows
        // need it to have run first, in the order they are listed. The old objects go in reverse
        // order of use: the counts, the model they read, then the container.
        if (push.isEmpty()) {
            delete allDay;
            delete model;
            delete c;
            c = new ProviderContainer;
            c->homeCardData()->setClock([] { return kNow; });
            c->homeCardSourceData()->setState(KdsCardItemList(
                "D1",
                QList<ItemList>{
                    line({.itemId = "1",
                          .spuName = "宫保鸡丁",
                          .preparingNum = 2.0,
                          .createTime = kNow - kMin}),
                    line({.itemId = "2", .spuName = "米饭", .preparingNum = 1.0, .createTime = kNow - kMin}),
                    line({.itemId = "3",
                          .spuName = "宫保鸡丁",
                          .preparingNum = 1.0,
                          .createTime = kNow - kMin})}));
            model = new HomeCardModel(c);
            allDay = new AllDayState(c, model);
        } else {
            QVERIFY(c->homeCardSourceData()->optKdsItemFromJson(push.toStdString()));
        }
        // Writes the dishes in the order given, so the comparison covers the sorting as well as
        // the numbers. Inside this test it hides the helper of the same name.
        const auto text = [](const QList<AllDayCount> &dishes) {
            QStringList out;
            for (const AllDayCount &d : dishes)
                out << d.dishName + "=" + AllDayModel::unitsText(d.units);
            return out.join(' ');
        };
        QList<AllDayCount> shown;
        for (int row = 0; row < allDay->model()->count(); ++row)
            shown << allDay->model()->dish(row);
        QCOMPARE(text(shown), counts);
        // The first check reads the counts kept up to date push by push, this one counts the whole
        // list from scratch. If only the first fails, the following of changes is at fault.
        QCOMPARE(text(AllDayCounts::compute(*c->homeCardData()->cardDataProvider())), counts);
    }

    void keysNumberUnitsOfOneLine() {
        const ItemList a = line({.itemId = "7"});
        const ItemList b = line({.itemId = "8"});
        QCOMPARE(HomeCardModel::keysOf({{a}, {b}, {a, b}, {a}}), (QStringList{"7#0", "8#0", "7#1", "7#2"}));
    }

    // QML sees the typed surface: the singletons, the enums and the card model.
    void qmlSeesTheTypedSurface() {
        QQmlEngine engine;
        // The types have to be registered before the component below is compiled, because its text
        // names them.
        AppShell::registerQmlTypes(engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQml\nimport Kds\nQtObject {\n"
            "property int cards: HomeState.cards.count\n"
            "property bool cooking: HomeState.currentWorkMode === Kitchen.KdsWorkModeType.cooking\n"
            "property int badge: HomeState.cookingBadge\n"
            "property string language: Language.currentLanguage\n"
            "property string route: Navigator.currentRoute\n"
            "property string firstSource: HomeState.goodsSourceTitles[0]\n"
            "function pickCooking() { HomeState.currentWorkMode = Kitchen.KdsWorkModeType.cooking }\n"
            "}",
            QUrl());
        // A type or property name that QML does not know shows up here or in the component's error
        // text, which the next check prints. The object is destroyed before the component and the
        // engine.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // The QML singletons work on the shared container, not on one made by the test, so what is
        // set here stays set for the rest of the process.
        ProviderContainer &c = ProviderContainer::instance();
        QCOMPARE(root->property("cards").toInt(), 0);
        QCOMPARE(root->property("cooking").toBool(), false);
        QCOMPARE(root->property("language").toString(),
                 CurrentLanguageNotifier::instance().currentLanguage());
        QCOMPARE(root->property("firstSource").toString(), QStringLiteral("kds_all"));
        // Checks both directions: the write from QML has to reach the container, and the change
        // there has to come back and update the "cooking" binding.
        QMetaObject::invokeMethod(root.get(), "pickCooking");
        QCOMPARE(c.currentWorkModeProvider(), KdsWorkModeType::cooking);
        QCOMPARE(root->property("cooking").toBool(), true);
        // A count that is absent reaches QML as -1, which keeps it apart from a real count of 0.
        QCOMPARE(root->property("badge").toInt(),
                 c.homeCardData()->cookingRedDotCountProvider().value_or(-1));
        c.setKdsWorkModeCookingTypeNotifierProvider(KdsWorkModeCookingType::finished);
        QCOMPARE(root->property("badge").toInt(), -1); // absent in the finished sub-view
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code is included
// below it, where the full class is known.
QTEST_MAIN(TestHomeCardModel)
#include "test_home_card_model.moc"
