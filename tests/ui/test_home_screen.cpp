/*
 * Runs the home screen in a 1080 by 608 window and drives it with clicks and key presses, checking
 * both what is drawn and which operations are sent. Card lines go into the shared state container,
 * the screen draws them, and a tap travels through the gesture controller, by way of a dialog
 * where one is needed, into a recording link whose list the tests read. The engine, the window and
 * the container are shared by the whole run, and Qt Test runs the slots in the order they are
 * declared. A test that changes the card list, the mode or the scroll position therefore has to
 * put it back for those after it, and the logout test, which leaves the screen, has to stay last.
 */
#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/card_dialog_bridge.h"
#include "app/localization_service.h"
#include "device/global_scan_manager.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/event_bus_util.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/card_gestures.h"
#include "ui/adapters/qml_instances.h"
#include "ui/models/home_card_model.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Pulls in the statically linked QML plugin. Nothing else here refers to it by symbol, so without
// this line a static build could drop it and the screen's QML types would not be found.
Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

// Milliseconds since the epoch. The card data's clock is pinned to this value and the fixture
// times are counted back from it, so ages such as "40分钟" come out the same on any day and at any
// speed.
constexpr qint64 kNow = 1'700'000'000'000;
// One minute in milliseconds, the unit of createTime: kNow - 3 * kMin is an order three minutes
// old.
constexpr qint64 kMin = 60'000;

using ScreenTest::RecordingLink;

// Builds a line from a default ItemList with just the named fields set; the rest keep their
// defaults. The designated initialisers must follow the order in which Changes declares its
// fields, or the call does not compile.
ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

// The two merge settings matter to the fixture: lines of one dish within an order share a card,
// which is how ids 5 and 6 become a single card of two lines. The batch value is left to the
// caller.
KdsSpecialConfigList sideConfig(const QString &batch) {
    KdsSpecialConfigList r;
    r.workMode = QStringLiteral("1");
    r.batchCheckOff = batch;
    r.dishDisplayTemplate = QStringLiteral("1");
    r.mergeSameInOrder = QStringLiteral("1");
    r.mergeSameAcrossOrders = QStringLiteral("0");
    return r;
}

// Late after 10 minutes, very late after 30.
BaseSetUpModel baseConfig() {
    // Both limits are in minutes. Of the fixture's cards the chicken, at 40 minutes, is past both,
    // the soup, at 20, is past the first, and the fish, at 3, is past neither.
    BaseSetUpModel base;
    base.firstLevelTimeout = 10;
    base.secondLevelTimeout = 30;
    return base;
}

} // namespace

// The home screen loaded for real (offscreen) over the process-wide state container fed with a card list;
// taps go through the real gesture controller into a recording link.
class TestHomeScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Filled in by openHome in initTestCase and not deleted here. The lookup, click and screenshot
    // helpers below all go through it, so none of them can be used before that call.
    QQuickWindow *m_window = nullptr;
    // Both the gesture controller and the undo notices are built on this link, so a finish and its
    // undo land in the same list. init() empties the list before each test.
    RecordingLink m_link;
    CardDialogBridge m_dialogs;
    // Created in initTestCase rather than with the fixture, since it takes its inputs from the
    // container after the clock and settings are in place.
    std::unique_ptr<DishStatusTransController> m_gestures;
    // Turns a cashier push into the notice that m_dialogs then shows as the undo panel.
    std::unique_ptr<CardCountDownNotices> m_notices;
    // The clock of the cards' tap guard: a second further on at every read (deliberate taps), unless a
    // test holds it to set the times itself.
    qint64 m_tapNow = 0;
    // While true, reads of the tap clock return m_tapNow unchanged and time moves just when the
    // test adds to it. A test that sets this must clear it again, because the flag outlives the
    // test.
    bool m_tapClockHeld = false;

    static QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
        return ScreenTest::find(root, match);
    }
    // Searches the whole window and gives null when no item has the name, which is why !named(...)
    // serves throughout as the check that a dialog has closed.
    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    // Finds a card by its dish name, or gives null. The grid need not keep items for cards far out
    // of view, so tests that want a card at the end scroll there first.
    QQuickItem *card(const QString &dishName) const { return ScreenTest::card(m_window, dishName); }
    // Looks below one item only. Names such as cardMiddle and cardQuantity occur on many cards, so
    // a search of the whole window could return a part of the wrong card.
    static QQuickItem *part(QQuickItem *root, const QString &name) { return ScreenTest::part(root, name); }
    void click(QQuickItem *item) { ScreenTest::click(m_window, item); }
    void screenshot(const QString &name) { ScreenTest::screenshot(m_window, name); }
    static ProviderContainer &providers() { return ProviderContainer::instance(); }

    // Replaces the whole card list with the fixture less the given item ids. For example,
    // feedCards({"6"}) leaves one line of the merged fried rice, as if the other had been finished
    // elsewhere. Called with no ids it restores the full fixture, which is how tests clean up
    // after themselves.
    void feedCards(const QStringList &leaveOut = {}) {
        QList<ItemList> lines;
        for (const ItemList &l : fixtureLines())
            if (!leaveOut.contains(l.itemId().value_or(QString()))) lines << l;
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", lines));
    }

    // Builds the same 36 lines at each call: three special dishes, thirty fillers, one dish with
    // many details, and two lines that share a card. Later tests rely on the exact ids, tables,
    // quantities and ages, so a change here has to be followed through their expectations.
    static QList<ItemList> fixtureLines() {
        // Three units of fish make the number dialog worth asking; the single hurried chicken can
        // be finished by one tap and carries a take-away pickup number; the soup has waitFlag set
        // and refuses to be operated.
        QList<ItemList> lines{
            line({.itemId = "1",
                  .goodsNum = 3.0,
                  .spuName = "鱼香肉丝",
                  .skuName = "鱼香肉丝",
                  .preparingNum = 3.0,
                  .tableDesc = "A1",
                  .unitName = "份",
                  .orderSource = "1",
                  .createTime = kNow - 3 * kMin,
                  .version = 1,
                  .lifeCycle = "[\"1\",\"2\"]"}),
            line({.itemId = "2",
                  .spuName = "宫保鸡丁",
                  .skuName = "宫保鸡丁",
                  .preparingNum = 1.0,
                  .pickupNum = "12",
                  .orderSource = "6",
                  .createTime = kNow - 40 * kMin,
                  .version = 1,
                  .urgentFlag = "1",
                  .lifeCycle = "[\"1\"]"}),
            line({.itemId = "3",
                  .spuName = "酸辣汤",
                  .skuName = "酸辣汤",
                  .preparingNum = 1.0,
                  .tableDesc = "B2",
                  .orderSource = "1",
                  .createTime = kNow - 20 * kMin,
                  .version = 1,
                  .waitFlag = "1"}),
        };
        // Fillers aged 1 second (i = 0) to 30 seconds (i = 29), each with its own name and table.
        // They make 35 cards in all, which is six rows of about 112 units in six columns: roughly
        // 670 units, more than the 608 of the window, so there is a second page to go to.
        for (int i = 0; i < 30; ++i)
            lines << line({.itemId = QString::number(100 + i),
                           .spuName = QStringLiteral("米饭%1").arg(i),
                           .skuName = QStringLiteral("米饭%1").arg(i),
                           .preparingNum = 1.0,
                           .tableDesc = QStringLiteral("C%1").arg(i),
                           .orderSource = "1",
                           .createTime = kNow - (i + 1) * 1000,
                           .version = 1});
        // A dish whose tag line does not fit (the "details" link), and two lines of one fried rice in one
        // order (one merged card of two dish lines).
        lines << line({.itemId = "4",
                       .busiOrderId = "SO-4",
                       .goodsNum = 2.0,
                       .spuName = "水煮牛肉",
                       .skuName = "水煮牛肉",
                       .preparingNum = 2.0,
                       .tableDesc = "A3",
                       .unitName = "份",
                       .propertyValue = "大份",
                       .method = "水煮",
                       .attach = "加粉丝",
                       .orderSource = "1",
                       .isBox = "1",
                       .boxName = "餐盒",
                       .boxNum = 1.0,
                       .remark = "多放辣椒，少放盐，分开装",
                       .createTime = kNow - 5 * kMin,
                       .version = 1,
                       .lifeCycle = "[\"1\",\"2\"]"});
        // The two lines differ in nothing but itemId. Their shared order number and dish put them
        // on one card, and table B6 is what the search test types in lower case.
        for (const char *id : {"5", "6"})
            lines << line({.itemId = id,
                           .busiOrderId = "SO-5",
                           .goodsNum = 1.0,
                           .spuName = "扬州炒饭",
                           .skuName = "扬州炒饭",
                           .preparingNum = 1.0,
                           .tableDesc = "B6",
                           .unitName = "份",
                           .orderSource = "1",
                           .createTime = kNow - 6 * kMin,
                           .version = 1,
                           .lifeCycle = "[\"1\",\"2\"]"});
        return lines;
    }

private slots:
    // The order matters. Storage goes to the temporary directory before the first SpUtil write,
    // warnings are collected before any QML loads, and the clock, settings and controller are in
    // place before the screen opens. Cards are fed last, to a screen that is already listening. If
    // a check fails here, Qt Test runs none of the test functions.
    void initTestCase() {
        ScreenTest::useTemporaryStorage(m_support.path());
        ScreenTest::startCollectingQmlWarnings();
        // Each read moves the clock on by a second, 1000 and then 2000 from a start of 0, so
        // clicks the test makes within a few milliseconds look to the tap guard like separate,
        // deliberate taps.
        HomeCardModel::setTapClock([this] { return m_tapClockHeld ? m_tapNow : (m_tapNow += 1000); });
        // The operations go to a recording link, which answers at once, not to the cashier session.
        CardGestures::setRequestInFlightSource([] { return false; });

        // Freezes the time that card ages are worked out from; it is separate from the tap clock
        // above, which has to move.
        providers().homeCardData()->setClock([] { return kNow; });
        providers().sideGoodsSetUp()->changeAppliedModel(sideConfig(QStringLiteral("2")));
        providers().useBaseSetupModel()->setState(baseConfig());
        // The controller needs the dialog bridge to ask its questions, and the bridge needs the
        // controller. The bridge therefore exists first, goes in here by address, and is given the
        // controller by attach() below.
        m_gestures =
            std::make_unique<DishStatusTransController>(providers().gestureInputs(), &m_dialogs, &m_link);
        m_notices = std::make_unique<CardCountDownNotices>(&m_link);
        m_dialogs.attach(m_gestures.get(), &providers());
        // Gives the QML side this controller and this bridge before the screen is opened, so that
        // a tap on a card ends in m_link.
        QmlInstances::useCardScreenParts(m_gestures.get(), &m_dialogs);
        // These two values come back in the drawer test, where the account line joins them and
        // masks the middle four digits of the number: "+86 138****5678".
        SpUtil::instance().putString(SpKeys::selectCountry, QStringLiteral("86"));
        SpUtil::instance().putString(SpKeys::shopPhone, QStringLiteral("13812345678"));

        // Returns an error text, empty on success, so a failure to load is reported with its
        // reason. The width of 1080 is the one the card size check calculates with.
        const QString opened = ScreenTest::openHome(m_engine, m_window, {1080, 608});
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        feedCards();
    }

    // Fails if QML printed a warning at any time since initTestCase. The failure shows up here and
    // not in the test that caused it, so the joined warning texts are the clue to where it came
    // from.
    void cleanupTestCase() {
        const QStringList qmlWarnings = ScreenTest::stopCollectingQmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
    }

    // Runs before each test function. Emptying the list is what lets a test read "one operation
    // sent" as its own.
    void init() {
        m_link.sent.clear();
        // Ten seconds on, so that the last tap of the previous test is well in the past for the
        // guard, even if that test held the clock.
        m_tapNow += 10'000;
    }

    void theGridShowsTheCardsWithTheirFaces() {
        // A fed list reaches the grid through the event loop, so the first look has to wait; once
        // one card is there the other checks can be immediate.
        QTRY_VERIFY(card(QStringLiteral("宫保鸡丁")));
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        QVERIFY(grid);
        // Compared with the provider's own size and not a number, because merging makes the count
        // of cards smaller than the count of lines fed.
        QCOMPARE(grid->property("count").toInt(), providers().homeCardData()->cardDataProvider()->size());
        QVERIFY(!named(QStringLiteral("emptyView")));
        // Six columns of (window - 52) / 6 units.
        QQuickItem *fish = card(QStringLiteral("鱼香肉丝"));
        QVERIFY(fish);
        // (1080 - 52) / 6 is 171.33, which rounds to 171 wide; the next line scales that by 112 /
        // 172 to 111.57, which rounds to 112 high. Rounding both sides keeps fractions of a unit
        // from failing the test.
        QCOMPARE(qRound(fish->width()), qRound((1080.0 - 52) / 6));
        QCOMPARE(qRound(fish->height()), qRound((1080.0 - 52) / 6 * 112 / 172));
        QCOMPARE(part(fish, QStringLiteral("cardTableText"))->property("text").toString(),
                 QStringLiteral("A1"));
        QCOMPARE(part(fish, QStringLiteral("cardQuantity"))->property("text").toString(),
                 QStringLiteral("3份"));
        // The chicken's heading is made of its take-away channel and pickup number 12, where the
        // fish shows its table, and its age is the 40 minutes set in the fixture.
        QQuickItem *chicken = card(QStringLiteral("宫保鸡丁"));
        QCOMPARE(part(chicken, QStringLiteral("cardTableText"))->property("text").toString(),
                 QStringLiteral("美团外卖#12"));
        QCOMPARE(part(chicken, QStringLiteral("cardTime"))->property("text").toString(),
                 QStringLiteral("40分钟"));
        // The side-ingredients tab counts the waiting cards; the hurried chip counts one.
        const QString badge = part(named(QStringLiteral("tabSideIngredients")), QStringLiteral("tabBadge"))
                                  ->property("text")
                                  .toString();
        // A count that is not there becomes -1, which makes the comparison fail with a telling
        // value instead of matching a blank badge.
        QCOMPARE(badge, QString::number(
                            providers().homeCardData()->sideIngredientsRedDotCountProvider().value_or(-1)));
        QVERIFY(named(QStringLiteral("statusChips")));
        // The grid is still at its start, so there is no page above and at least one below.
        QCOMPARE(named(QStringLiteral("pageUp"))->isEnabled(), false);
        QCOMPARE(named(QStringLiteral("pageDown"))->isEnabled(), true);
        screenshot(QStringLiteral("home_cards.png"));
    }

    void pageDownMovesAndPageUpComesBack() {
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        click(named(QStringLiteral("pageDown")));
        QTRY_VERIFY(named(QStringLiteral("pageUp"))->isEnabled());
        // Page up is pressed only after the grid has come to rest, so that the second move does
        // not start in the middle of the first.
        QTRY_VERIFY(!grid->property("moving").toBool());
        QTest::qWait(350);
        click(named(QStringLiteral("pageUp")));
        QTRY_VERIFY(!named(QStringLiteral("pageUp"))->isEnabled());
        // The top of a grid is its originY, which Qt may shift away from 0 as items come and go,
        // so the position is compared with that. Being back at the top also matters to the next
        // test, which looks for a card there.
        QTRY_COMPARE(grid->property("contentY").toReal(), grid->property("originY").toReal());
    }

    // The chicken has a single unit, so a tap on its middle finishes it with no question asked.
    // The whole payload is compared as text, including the 1E0 form of the number and the version
    // that was fed, so a change in the format of the request shows here.
    void aMiddleTapFinishesTheWholeCard() {
        QQuickItem *chicken = card(QStringLiteral("宫保鸡丁"));
        QVERIFY(chicken);
        click(part(chicken, QStringLiteral("cardMiddle")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(
            m_link.sent.first().items,
            std::string("[{\"itemId\":\"2\",\"optNum\":1E0,\"lifeCycle\":\"[\\\"1\\\"]\",\"version\":1}]"));
    }

    // A second tap 250 ms after the first, when the first card has already gone and the next one slid into
    // its place, finishes nothing; the card that slid in takes a tap once it has been in view a moment.
    void aDoubleTapFinishesOneCard() {
        // The times, counted from the first tap: the card goes at 120 ms, the second tap at 250 ms
        // must be ignored, and the third at 750 ms must act. The new first card has by then been
        // in place for 630 ms.
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        QTRY_VERIFY(grid->property("count").toInt() > 2);
        // Held from here on, so the guard sees exactly the steps added below and not a second for
        // each read.
        m_tapClockHeld = true;
        // Looks the card up afresh at each call, since a different item may be at index 0 after
        // the list changes. The cardOpacity property tells a card from the grid's other children.
        const auto firstMiddle = [&] {
            QQuickItem *first = find(grid, [](QQuickItem *i) {
                return i->property("cardOpacity").isValid() && i->property("index").toInt() == 0;
            });
            return first ? part(first, QStringLiteral("cardMiddle")) : nullptr;
        };
        // Row 0 is read from the model to learn which id to take away; the wait for more than two
        // cards above makes card(0) valid and leaves another to slide in.
        auto *model = qvariant_cast<HomeCardModel *>(grid->property("model"));
        QVERIFY(model);
        const QString firstId = model->card(0).first().itemId().value_or(QString());
        const QString firstName = model->card(0).first().spuName().value_or(QString());
        click(firstMiddle());
        QTRY_COMPARE(m_link.sent.size(), 1);
        // The answer comes 120 ms later and takes the card off the grid.
        m_tapNow += 120;
        // Plays the part of the cashier's answer: the list comes back without the finished line,
        // and the next card moves up under the finger.
        feedCards({firstId});
        QTRY_VERIFY(card(firstName) == nullptr);
        m_tapNow += 130;
        click(firstMiddle());
        // Leaves time for an unwanted operation to arrive. Without the wait the check could pass
        // simply because it looked too early.
        QTest::qWait(50);
        QCOMPARE(m_link.sent.size(), 1);
        // Half a second after it slid in, the new first card is the cook's to tap.
        m_tapNow += 500;
        click(firstMiddle());
        // It acts: a finish, or the number dialog of a card of several units.
        QTRY_VERIFY(m_link.sent.size() == 2 || named(QStringLiteral("numField")));
        // Different items prove that the third tap reached the card that slid in and did not send
        // the first one again.
        if (m_link.sent.size() == 2) QVERIFY(m_link.sent.at(1).items != m_link.sent.at(0).items);
        // If the new first card has several units, its tap opened the number dialog instead; it is
        // closed so that it does not cover the screen for the next test.
        if (named(QStringLiteral("numField"))) QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("numField")));
        // Lets the clock run again and brings back the card that was taken off; the tests below
        // need both.
        m_tapClockHeld = false;
        feedCards();
    }

    void aPendingCallCardSendsNothing() {
        // The pending-call card is the last one.
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtEnd"));
        QTRY_VERIFY(card(QStringLiteral("酸辣汤")));
        QQuickItem *soup = card(QStringLiteral("酸辣汤"));
        // The card's lower edge must lie inside the window, or a click aimed at its middle might
        // not land on it.
        QVERIFY(soup->mapToScene(QPointF(0, soup->height())).y() <= m_window->height());
        QCOMPARE(soup->property("cardOpacity").toReal(), 0.5);
        click(part(soup, QStringLiteral("cardMiddle")));
        // The condition is evaluated again and again until the toast appears, so it has to cope
        // with there being no toast item yet; an empty text stands for that case.
        QTRY_COMPARE(named(QStringLiteral("toastText"))
                         ? named(QStringLiteral("toastText"))->property("text").toString()
                         : QString(),
                     qtTrId("kds_wait_dish_cannot_operate_tips"));
        QVERIFY(m_link.sent.isEmpty());
        // Back to the top, where the following tests look for their cards.
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtBeginning"));
    }

    // The bottom area asks for a quantity, unlike the middle. The dialog opens with all 3 units
    // offered, and nothing may be sent until it is confirmed.
    void aBottomTapAsksHowManyAndTwoMovesTwo() {
        QQuickItem *fish = card(QStringLiteral("鱼香肉丝"));
        click(part(fish, QStringLiteral("cardBottom")));
        QTRY_VERIFY(named(QStringLiteral("numField")));
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("3"));
        QVERIFY(m_link.sent.isEmpty());
        screenshot(QStringLiteral("number_dialog.png"));
        // The first digit replaces the offered number instead of being added to it: 3 becomes 2,
        // not 32.
        click(named(QStringLiteral("key2")));
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("2"));
        QTest::keyClick(m_window, Qt::Key_9); // over the maximum: refused
        // The refused 9 leaves the entry as it was, neither 9 nor 29, so the confirmation sends 2
        // of the 3 units.
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("2"));
        click(named(QStringLiteral("keyConfirm")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(
            m_link.sent.first().items,
            std::string(
                "[{\"itemId\":\"1\",\"optNum\":2E0,\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\",\"version\":1}]"));
        QTRY_VERIFY(!named(QStringLiteral("numField")));
        // The controller's question has been answered and none is left waiting in the bridge.
        QCOMPARE(m_dialogs.pendingRequests(), 0);
    }

    // A push that reports a finish is turned into a notice and shown as the undo panel. The dish
    // text joins spuName and totalNum, and pressing undo sends the operation that takes the line
    // back to side ingredients, through the same recording link.
    void theUndoPanelSendsTheReverseOperation() {
        const auto content = MqttKdsContent::fromJsonText(
            "{\"optType\":\"1\",\"spuName\":\"宫保鸡丁\",\"totalNum\":1,\"pushDTOList\":[{\"itemId\":\"2\","
            "\"optNum\":1,"
            "\"orderSource\":\"6\",\"pickupNum\":\"12\",\"lifeCycle\":\"[\\\"1\\\"]\",\"version\":2}]}");
        // The parsed content may be absent, so it is checked before being dereferenced.
        QVERIFY(content);
        m_dialogs.showCountDownTimerDialog(m_notices->show(CashierPush::fromContent(*content)));
        QTRY_VERIFY(named(QStringLiteral("undoButton")));
        QCOMPARE(named(QStringLiteral("undoDishText"))->property("text").toString(),
                 QStringLiteral("宫保鸡丁 x1"));
        screenshot(QStringLiteral("undo_panel.png"));
        click(named(QStringLiteral("undoButton")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::recoverToSideIngredients);
        QTRY_VERIFY(!named(QStringLiteral("undoButton")));
    }

    // The refund content is handed straight to the dialog bridge. The title has to name the table
    // of the refunded line, A1, so that the cook knows whose dish is meant.
    void theRefundNoticeListsTheLines() {
        const auto content = MqttKdsContent::fromJsonText(
            R"({"optType":"7","pushDTOList":[{"itemId":"1","spuName":"鱼香肉丝","propertyValue":"微辣","optNum":1,)"
            R"("unitName":"份","orderSource":"1","tableDesc":"A1"}]})");
        QVERIFY(content);
        m_dialogs.showRefundDialog(*content);
        QTRY_VERIFY(named(QStringLiteral("refundOk")));
        QVERIFY(
            named(QStringLiteral("refundTitle"))->property("text").toString().contains(QStringLiteral("A1")));
        screenshot(QStringLiteral("refund_dialog.png"));
        click(named(QStringLiteral("refundOk")));
        QTRY_VERIFY(!named(QStringLiteral("refundOk")));
    }

    // Three refunds in a burst: three notices, one after the other, each with its dish, "1/3" to "3/3".
    void refundNoticesQueueUp() {
        // All three are raised before the first is dismissed; that is why the total already reads
        // 3 on the first notice.
        for (const char *dish : {"鱼香肉丝", "宫保鸡丁", "酸辣汤"}) {
            const auto content = MqttKdsContent::fromJsonText(
                QStringLiteral(R"({"optType":"7","pushDTOList":[{"itemId":"1","spuName":"%1","optNum":1,)"
                               R"("unitName":"份","orderSource":"1","tableDesc":"A1"}]})")
                    .arg(QString::fromUtf8(dish))
                    .toStdString());
            QVERIFY(content);
            m_dialogs.showRefundDialog(*content);
        }
        int position = 0;
        for (const char *dish : {"鱼香肉丝", "宫保鸡丁", "酸辣汤"}) {
            ++position;
            QQuickItem *rows = nullptr;
            // The rows item is looked up inside the condition, so rows ends up pointing at the
            // item of the notice now on screen and not at one that has just been replaced.
            QTRY_VERIFY((rows = named(QStringLiteral("refundRows"))) && rows->property("count").toInt() == 1);
            // Waiting for the dish name makes sure that the next notice has taken over before its
            // position is read and its button pressed; otherwise one notice could be dismissed for
            // another.
            QTRY_VERIFY(find(rows, [&](QQuickItem *i) {
                return i->property("modelData").toString().startsWith(QString::fromUtf8(dish));
            }));
            QCOMPARE(named(QStringLiteral("refundPosition"))->property("text").toString(),
                     QStringLiteral("%1/3").arg(position));
            if (position == 2) screenshot(QStringLiteral("refund_dialog_queue.png"));
            // The second is dismissed with Escape, the others with "I know".
            if (position == 2)
                QTest::keyClick(m_window, Qt::Key_Escape);
            else
                click(named(QStringLiteral("refundOk")));
        }
        QTRY_VERIFY(!named(QStringLiteral("refundOk")));
        // The bridge must agree with the screen that no notice is up.
        QVERIFY(!m_dialogs.refundShown());
    }

    // A toast raised inside a dialog is drawn above the dialog's barrier: its white text stays white.
    void aToastShowsAboveADialogsBarrier() {
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("toastBox")), 6000); // an earlier toast
        QQuickItem *fish = card(QStringLiteral("鱼香肉丝"));
        QVERIFY(fish);
        click(part(fish, QStringLiteral("cardBottom")));
        QTRY_VERIFY(named(QStringLiteral("numField")));
        QTest::keyClick(m_window, Qt::Key_9); // over the maximum of 3: refused with a toast
        QQuickItem *text = nullptr;
        // Waits for the fade-in to end, since a half transparent toast would look dim for a reason
        // that has nothing to do with the barrier. The text is tested first, so toastBox is not
        // asked for its opacity before there is a toast.
        QTRY_VERIFY((text = named(QStringLiteral("toastText"))) &&
                    named(QStringLiteral("toastBox"))->opacity() >= 1.0);
        // The message names the maximum, 3, so it is the refusal of the 9 and not some other
        // toast.
        QVERIFY(text->property("text").toString().contains(QLatin1Char('3')));
        QTest::qWait(50);
        const QImage picture = m_window->grabWindow();
        const QRect box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toRect();
        // Takes the brightest grey value inside the text's rectangle. White text drawn on top
        // reaches about 255; under a half black barrier, for instance, it would stop near 128,
        // below the limit of 0xE0 (224). The peak is used because most pixels there are
        // background.
        int brightest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (picture.rect().contains(x, y)) brightest = qMax(brightest, qGray(picture.pixel(x, y)));
        screenshot(QStringLiteral("toast_over_number_dialog.png"));
        QVERIFY2(brightest >= 0xE0, qPrintable(QStringLiteral("brightest toast pixel %1").arg(brightest)));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("numField")));
        QVERIFY(m_link.sent.isEmpty());
    }

    // Escape closes the all-day panel, and the keys go back to the cards.
    void escapeClosesTheAllDayPanel() {
        click(named(QStringLiteral("allDayButton")));
        QTRY_VERIFY(named(QStringLiteral("allDayList")));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("allDayList")));
        QTRY_VERIFY(named(QStringLiteral("homeKeys"))->hasActiveFocus());
    }

    // None of the fixture's lines is finished, so this view is empty: the empty picture replaces
    // the grid, and the page buttons are absent and not merely disabled. The unfinished view is
    // put back at the end.
    void theFinishedViewHidesTheStatusChips() {
        providers().setKdsWorkModeSideIngredientsTypeNotifierProvider(
            KdsWorkModeSideIngredientsType::finished);
        QTRY_VERIFY(!named(QStringLiteral("statusChips")));
        QTRY_VERIFY(named(QStringLiteral("emptyView")));
        QVERIFY(!named(QStringLiteral("pageUp")));
        screenshot(QStringLiteral("home_empty_finished.png"));
        providers().setKdsWorkModeSideIngredientsTypeNotifierProvider(
            KdsWorkModeSideIngredientsType::unFinish);
        QTRY_VERIFY(named(QStringLiteral("statusChips")));
    }

    // The beef is a single line, so its details link opens the dialog for one dish. The action
    // there finishes the whole card, both units (2E0), without asking for a number.
    void theDetailDialogShowsTheRowsAndFinishes() {
        QTRY_VERIFY(card(QStringLiteral("水煮牛肉")));
        QQuickItem *beef = card(QStringLiteral("水煮牛肉"));
        QTRY_VERIFY(part(beef, QStringLiteral("cardDetails")));
        click(part(beef, QStringLiteral("cardDetails")));
        QTRY_VERIFY(named(QStringLiteral("detailAction")));
        QCOMPARE(named(QStringLiteral("detailTableText"))->property("text").toString(), QStringLiteral("A3"));
        QCOMPARE(named(QStringLiteral("detailAction"))->property("label").toString(),
                 qtTrId("kds_card_detail_sideIngredients_finish_title"));
        // Property, method, add-ons, package and remark (the rows' rules are table-tested in C++).
        QCOMPARE(named(QStringLiteral("detailRows"))->childItems().size() - 1, 5); // and the repeater
        QTRY_VERIFY_WITH_TIMEOUT(!named(QStringLiteral("toastBox")), 6000);        // an earlier toast
        screenshot(QStringLiteral("card_detail_dialog.png"));
        click(named(QStringLiteral("detailAction")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::sideIngredientsFinish);
        QVERIFY(m_link.sent.first().items.find("\"itemId\":\"4\",\"optNum\":2E0") != std::string::npos);
        QTRY_VERIFY(!named(QStringLiteral("detailAction")));
        QCOMPARE(m_dialogs.pendingRequests(), 0);
    }

    // The same details link opens the merge dialog here, because the card stands for two lines.
    // The total of 2 is one unit from each. The dialog stays tied to its card: it shrinks with it,
    // and closes when the last line goes.
    void theMergeDialogFollowsTheGridAndClosesWhenTheCardGoes() {
        QTRY_VERIFY(card(QStringLiteral("扬州炒饭")));
        QQuickItem *rice = card(QStringLiteral("扬州炒饭"));
        click(part(rice, QStringLiteral("cardDetails")));
        QTRY_VERIFY(named(QStringLiteral("mergeFinishAll")));
        QQuickItem *grid = named(QStringLiteral("mergeGrid"));
        QTRY_COMPARE(grid->property("count").toInt(), 2);
        QCOMPARE(named(QStringLiteral("mergeTotal"))->property("text").toString(),
                 qtTrId("kds_card_merge_goods_num_title").arg(2));
        screenshot(QStringLiteral("card_merge_detail_dialog.png"));
        // One of its lines is done elsewhere: the dialog shows what is left.
        feedCards({QStringLiteral("6")});
        QTRY_COMPARE(grid->property("count").toInt(), 1);
        QVERIFY(named(QStringLiteral("mergeFinishAll")));
        // The card leaves the grid: the dialog closes by itself and nothing was sent.
        feedCards({QStringLiteral("5"), QStringLiteral("6")});
        QTRY_VERIFY(!named(QStringLiteral("mergeFinishAll")));
        QCOMPARE(m_dialogs.pendingRequests(), 0);
        QVERIFY(m_link.sent.isEmpty());
        feedCards();
    }

    void theSearchFindsByTableInAnyCase() {
        click(named(QStringLiteral("searchButton")));
        QTRY_VERIFY(named(QStringLiteral("searchField")));
        QQuickItem *field = named(QStringLiteral("searchField"));
        QTRY_VERIFY(field->hasActiveFocus());
        // The home grid is still in the window behind the search, so the lookups below start from
        // the search's own grid.
        QQuickItem *grid = named(QStringLiteral("searchGrid"));
        // An empty search shows nothing, not every card.
        QVERIFY(part(grid, QStringLiteral("emptyView")));
        QTest::keyClick(m_window, 'b');
        QTest::keyClick(m_window, '6');
        // "b6" matches table B6 despite the case. Its two lines count as one card, and the soup at
        // B2 is not found.
        QTRY_COMPARE(part(grid, QStringLiteral("cardGrid"))->property("count").toInt(), 1);
        QTRY_VERIFY(part(grid, QStringLiteral("cardMiddle")));
        screenshot(QStringLiteral("search.png"));
        // The found card works as on the home screen: its lines are those of the search result.
        click(part(grid, QStringLiteral("cardDetails")));
        QTRY_VERIFY(named(QStringLiteral("mergeFinishAll")));
        click(named(QStringLiteral("mergeClose")));
        QTRY_VERIFY(!named(QStringLiteral("mergeFinishAll")));
        click(named(QStringLiteral("searchClear")));
        QTRY_VERIFY(part(grid, QStringLiteral("emptyView")));
        click(named(QStringLiteral("searchCancel")));
        QTRY_VERIFY(!named(QStringLiteral("searchField")));
        QVERIFY(m_link.sent.isEmpty());
    }

    // Exactly one callback is registered, even after the dialogs and the search have been opened
    // and closed. The logout test checks that the count drops to 0.
    void theScanCallbackLivesWithTheScreen() { QCOMPARE(GlobalScanManager::instance().callbackCount(), 1); }

    void screenshotsOfTheWorkModesAndALateCard() {
        // Late after 2 minutes, very late after 30: the fish is late, the hurried chicken very late.
        BaseSetUpModel base = baseConfig();
        // With the first limit at 2 minutes the fish, 3 minutes old, becomes late; with the usual
        // 10 it would not.
        base.firstLevelTimeout = 2;
        providers().useBaseSetupModel()->setState(base);
        // Works out the levels of the cards already loaded, and so has to come after the new
        // limits are set.
        providers().homeCardSourceData()->refreshCardItemListTimeoutLevel();
        // The value is in alpha, red, green, blue order: fully opaque, then FF9900, the orange of
        // a late card's header.
        QTRY_COMPARE(card(QStringLiteral("鱼香肉丝"))->property("headerColor").value<QColor>(),
                     QColor::fromRgba(0xFFFF9900));
        screenshot(QStringLiteral("home_late_hurried.png"));
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtEnd"));
        QTRY_VERIFY(card(QStringLiteral("酸辣汤")));
        screenshot(QStringLiteral("home_pending_call_last.png"));
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtBeginning"));
        providers().kdsWorkMode()->changeWorkMode(
            {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery});
        QList<ItemList> lines = fixtureLines();
        // The fixture's dishes all have units in preparingNum. These two have theirs in cookingNum
        // and deliveringNum instead, so that the other two modes have a card to show as well.
        lines << line({.itemId = "70",
                       .goodsNum = 2.0,
                       .spuName = "红烧肉",
                       .skuName = "红烧肉",
                       .cookingNum = 2.0,
                       .tableDesc = "D1",
                       .unitName = "份",
                       .orderSource = "1",
                       .createTime = kNow - 12 * kMin,
                       .version = 1,
                       .lifeCycle = "[\"2\",\"3\"]"})
              << line({.itemId = "71",
                       .spuName = "清蒸鲈鱼",
                       .skuName = "清蒸鲈鱼",
                       .deliveringNum = 1.0,
                       .tableDesc = "D2",
                       .unitName = "条",
                       .orderSource = "1",
                       .createTime = kNow - 35 * kMin,
                       .version = 1,
                       .lifeCycle = "[\"2\",\"3\"]"});
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", lines));
        const QList<std::pair<KdsWorkModeType, QString>> modes{
            {KdsWorkModeType::sideIngredients, QStringLiteral("home_side_ingredients.png")},
            {KdsWorkModeType::cooking, QStringLiteral("home_cooking.png")},
            {KdsWorkModeType::foodDelivery, QStringLiteral("home_food_delivery.png")}};
        // Food delivery is last in the list, and the check for the perch after the loop depends on
        // still being in that mode.
        for (const auto &[mode, file] : modes) {
            providers().setCurrentWorkModeNotifierProvider(mode);
            QTRY_VERIFY(named(QStringLiteral("cardGrid")));
            screenshot(file);
        }
        QVERIFY(card(QStringLiteral("清蒸鲈鱼")));
        providers().setCurrentWorkModeNotifierProvider(KdsWorkModeType::cooking);
        providers().setKdsWorkModeCookingTypeNotifierProvider(KdsWorkModeCookingType::finished);
        screenshot(QStringLiteral("home_cooking_finished.png"));
        providers().setKdsWorkModeCookingTypeNotifierProvider(KdsWorkModeCookingType::unFinish);
        // From here the view, the limits and the card list are put back for the tests below.
        providers().setCurrentWorkModeNotifierProvider(KdsWorkModeType::sideIngredients);
        providers().useBaseSetupModel()->setState(baseConfig());
        feedCards();
    }

    // The all-day panel lists the waiting dishes of the view; a tap on one leaves only its cards.
    void theAllDayPanelFiltersTheGrid() {
        // Starts from the full fixture in the side-ingredients view, so that the count taken
        // before filtering covers all of its cards.
        feedCards();
        providers().setCurrentWorkModeNotifierProvider(KdsWorkModeType::sideIngredients);
        click(named(QStringLiteral("allDayButton")));
        QQuickItem *list = nullptr;
        QTRY_VERIFY((list = named(QStringLiteral("allDayList"))) && list->property("count").toInt() > 0);
        QTest::qWait(100);
        screenshot(QStringLiteral("all_day_panel.png"));
        const int before = named(QStringLiteral("cardGrid"))->property("count").toInt();
        // The chosen property marks a dish row among the list's children.
        QQuickItem *first = find(list, [](QQuickItem *i) { return i->property("chosen").isValid(); });
        click(first);
        QTRY_VERIFY(named(QStringLiteral("cardGrid"))->property("count").toInt() < before);
        QTRY_VERIFY(named(QStringLiteral("dishFilterBanner"))->isVisible());
        // The panel is closed first, then the click on the banner lifts the filter, after which
        // the grid must show as many cards as before.
        QTest::keyClick(m_window, Qt::Key_Escape);
        click(named(QStringLiteral("dishFilterBanner")));
        QTRY_COMPARE(named(QStringLiteral("cardGrid"))->property("count").toInt(), before);
    }

    // Eight dishes past side ingredients (3 to 10 minutes after their order), six of them cooked, three
    // of those passed to the floor.
    static QList<ItemList> finishedLines() {
        QList<ItemList> lines;
        for (int i = 0; i < 8; ++i) {
            // Orders are 40 to 68 minutes old. For i = 0: ordered 40 minutes before kNow, prepared
            // 3 minutes later, cooked 6 after that and delivered 2 after cooking. The stages
            // follow one another and end before kNow, so no duration is negative.
            const qint64 ordered = kNow - (40 + 4 * i) * kMin;
            const qint64 prepared = ordered + (3 + i) * kMin;
            // Dishes 6 and 7 are still being cooked: they have one unit in cookingNum and no
            // cooked time. Dishes 0 to 5 have theirs in completedNum.
            const bool cooked = i < 6;
            lines << line(
                {.itemId = QString::number(500 + i),
                 .spuName = QStringLiteral("回锅肉"),
                 .skuName = QStringLiteral("回锅肉"),
                 .preparingNum = 0.0,
                 .cookingNum = cooked ? 0.0 : 1.0,
                 .completedNum = cooked ? 1.0 : 0.0,
                 .tableDesc = QStringLiteral("D%1").arg(i),
                 .orderSource = "1",
                 .createTime = ordered,
                 .version = 2,
                 .lifeCycle = "[\"1\",\"2\"]",
                 .preparedTime = prepared,
                 .cookedTime = cooked ? std::optional<qint64>(prepared + (6 + 2 * i) * kMin) : std::nullopt,
                 .deliveredTime =
                     i < 3 ? std::optional<qint64>(prepared + (8 + 3 * i) * kMin) : std::nullopt});
        }
        return lines;
    }

    // The kitchen's own data, which stays as the cashier sent it in every language.
    static QStringList kitchenData() {
        // Collects the texts from the lines loaded at the moment of the call, so it follows
        // whatever list is on screen. With no state there are no lines, and fields that are not
        // set add empty strings.
        QStringList data;
        const CardSourceState state = providers().homeCardSourceData()->state();
        for (const ItemList &l : state ? state->lines() : QList<ItemList>())
            for (const auto &field : {l.spuName(), l.skuName(), l.unitName(), l.propertyValue(), l.method(),
                                      l.attach(), l.remark(), l.boxName(), l.tableDesc()})
                data << field.value_or(QString());
        // Longest first, so that a name comes before a shorter one it contains, as 米饭10 before
        // 米饭1.
        std::sort(data.begin(), data.end(),
                  [](const QString &a, const QString &b) { return a.size() > b.size(); });
        return data;
    }

    // In English every text of the home screen and the drawer is English but the kitchen's data; a card
    // formatted before the switch names its take-away channel in English too.
    void everyTextIsEnglishInEnglish() {
        // The header read afresh each time: the grid may lay its cards out again meanwhile.
        const auto header = [this] {
            // Gives an empty text while the card or its heading is missing, so the waiting
            // comparisons below try again instead of using a null item.
            QQuickItem *chicken = card(QStringLiteral("宫保鸡丁"));
            QQuickItem *text = chicken ? part(chicken, QStringLiteral("cardTableText")) : nullptr;
            return text ? text->property("text").toString() : QString();
        };
        // The language service calls this after a change, and the engine then evaluates its
        // translated texts again. It has to be set before the language is changed.
        LocalizationService::instance().setRetranslate([this] { m_engine->retranslate(); });
        LocalizationService::instance().changeLanguage(QStringLiteral("en_US"));
        QTRY_COMPARE(header(), QStringLiteral("Meituan#12"));
        // Taken once with the drawer closed and once with it open. The findings are gathered and
        // judged after Chinese is back, so a text left untranslated does not leave the later test
        // running in English.
        QStringList untranslated = ScreenTest::untranslatedTexts(m_window->contentItem(), kitchenData());
        click(named(QStringLiteral("personalCentreButton")));
        QTRY_VERIFY(named(QStringLiteral("logoutButton")));
        QTest::qWait(400); // the drawer slides in
        screenshot(QStringLiteral("home_english_drawer.png"));
        untranslated << ScreenTest::untranslatedTexts(m_window->contentItem(), kitchenData());
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("logoutButton")));
        LocalizationService::instance().changeLanguage(QStringLiteral("zh_CN"));
        QTRY_COMPARE(header(), QStringLiteral("美团外卖#12"));
        // The home screen is still there behind the drawer, so its texts can be found in both
        // passes.
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // The drawer: the account, the device, and the making-time figures over the dishes finished so far.
    void theDrawerShowsTheAccountAndLogsOut() {
        // The finished dishes are added to the fixture because the making-time figures need dishes
        // with stage times, which the fixture has none of.
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", fixtureLines() + finishedLines()));
        click(named(QStringLiteral("personalCentreButton")));
        QTRY_VERIFY(named(QStringLiteral("logoutButton")));
        // Side ingredients took 3 to 10 minutes: the median (nearest rank) is 6, the 90th percentile 10.
        QQuickItem *side = nullptr;
        QTRY_VERIFY(side = find(m_window->contentItem(), [](QQuickItem *i) {
                        return i->property("icon").isValid() &&
                               i->property("label").toString() == qtTrId("kds_side_ingredients_title");
                    }));
        QVERIFY(side);
        // Arguments in order: median, 90th percentile, number of dishes. Of the eight sorted times
        // 3 to 10, rank 4 (half of 8) is 6, and rank 8 (7.2 rounded up) is 10.
        QCOMPARE(side->property("value").toString(), qtTrId("kds_making_time_value").arg(6).arg(10).arg(8));
        QTRY_COMPARE(named(QStringLiteral("accountPhone"))->property("text").toString(),
                     QStringLiteral("+86 138****5678"));
        // The rows are compared as a whole list, so their order counts, and a row that is added or
        // removed has to be entered here too.
        QStringList labels;
        for (QQuickItem *row : named(QStringLiteral("userInfoRows"))->childItems())
            labels << row->property("label").toString();
        QCOMPARE(labels,
                 (QStringList{qtTrId("kds_login_shop_code_title"), qtTrId("kds_set_shop_name_title"),
                              qtTrId("kds_set_device_name_title"), qtTrId("kds_board_verified_title"),
                              qtTrId("kds_set_kds_info_title"), qtTrId("kds_set_software_version_title"),
                              qtTrId("kds_log_report_title")}));
        // Just the label is checked, since the address after it depends on the machine.
        QVERIFY(named(QStringLiteral("ipRow"))
                    ->property("value")
                    .toString()
                    .startsWith(QStringLiteral("本机IP：")));
        QTest::qWait(400); // the drawer slides in
        screenshot(QStringLiteral("user_info_drawer.png"));
        // The figures at the drawer's end, for the README.
        QQuickItem *scroll = named(QStringLiteral("drawerScroll"));
        // The largest scroll position is the content height less the visible height, which brings
        // the end of the drawer into view.
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        screenshot(QStringLiteral("making_time_drawer.png"));
        scroll->setProperty("contentY", 0);
        click(named(QStringLiteral("logoutButton")));
        QTRY_VERIFY(named(QStringLiteral("dialogConfirm")));
        screenshot(QStringLiteral("logout_confirmation.png"));
        // Cancelling must leave the app on the home route; the same button is then pressed again
        // and confirmed, which leads to the login route.
        click(named(QStringLiteral("dialogCancel")));
        QTRY_VERIFY(!named(QStringLiteral("dialogConfirm")));
        QCOMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/home"));
        click(named(QStringLiteral("logoutButton")));
        QTRY_VERIFY(named(QStringLiteral("dialogConfirm")));
        click(named(QStringLiteral("dialogConfirm")));
        QTRY_COMPARE(AppNavigator::instance().currentRoute(), QStringLiteral("/login"));
        QTRY_VERIFY(!named(QStringLiteral("HomeScreen")));
        // The screen is gone, and with it its scan callback.
        QTRY_COMPARE(GlobalScanManager::instance().callbackCount(), 0);
    }
};

// Provides main(): it creates the application object and runs the slots, initTestCase first and
// cleanupTestCase last. The moc output is included below because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
