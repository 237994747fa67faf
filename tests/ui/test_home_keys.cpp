#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/card_dialog_bridge.h"
#include "device/manual_gap_timer.h"
#include "device/qr_scanner_listener.h"
#include "device/scan_event_bus.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/mqtt_kds_content.h"
#include "screen_test_support.h"
#include "state/provider_container.h"
#include "ui/adapters/card_gestures.h"
#include "ui/adapters/dialog_cards.h"
#include "ui/adapters/home_keys.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"

#include "ui/adapters/card_gestures.h"
#include "ui/models/home_card_model.h"
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <QtTest>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

constexpr qint64 kNow = 1'700'000'000'000;

using ScreenTest::RecordingLink;

KdsSpecialConfigList sideConfig() {
    KdsSpecialConfigList r;
    r.workMode = QStringLiteral("1");
    r.batchCheckOff = QStringLiteral("2");
    r.dishDisplayTemplate = QStringLiteral("1");
    r.mergeSameInOrder = QStringLiteral("1");
    r.mergeSameAcrossOrders = QStringLiteral("0");
    return r;
}

// 40 cards of two units each, oldest first, so that the grid scrolls; the newest card merges two lines
// of one fried rice in one order.
QList<ItemList> dishes() {
    QList<ItemList> lines;
    for (int i = 0; i < 40; ++i)
        lines << ItemList().copyWith({.itemId = QString::number(100 + i),
                                      .goodsNum = 2.0,
                                      .spuName = QStringLiteral("菜%1").arg(i),
                                      .skuName = QStringLiteral("菜%1").arg(i),
                                      .preparingNum = 2.0,
                                      .tableDesc = QStringLiteral("T%1").arg(i),
                                      .unitName = QStringLiteral("份"),
                                      .orderSource = "1",
                                      .createTime = kNow - (40 - i) * 60'000,
                                      .version = 1,
                                      .lifeCycle = "[\"1\",\"2\"]"});
    for (const char *id : {"900", "901"})
        lines << ItemList().copyWith({.itemId = id,
                                      .busiOrderId = "SO-9",
                                      .goodsNum = 1.0,
                                      .spuName = QStringLiteral("炒饭"),
                                      .skuName = QStringLiteral("炒饭"),
                                      .preparingNum = 1.0,
                                      .tableDesc = QStringLiteral("M9"),
                                      .unitName = QStringLiteral("份"),
                                      .orderSource = "1",
                                      .createTime = kNow - 1000,
                                      .version = 1,
                                      .lifeCycle = "[\"1\",\"2\"]"});
    return lines;
}

} // namespace

// The home screen run from the keyboard alone (offscreen): the ring follows the keys, and each key sends
// exactly the gesture a tap on the selected card sends; a scanner's burst does nothing.
class TestHomeKeys : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    RecordingLink m_link;
    CardDialogBridge m_dialogs;
    std::unique_ptr<DishStatusTransController> m_gestures;
    std::unique_ptr<CardCountDownNotices> m_notices;
    ScanEventBus m_scanBus;
    ManualGapTimer *m_gap = nullptr;
    std::unique_ptr<QrScannerListener> m_scanner;

    static QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
        return ScreenTest::find(root, match);
    }
    QQuickItem *named(const QString &name) const { return ScreenTest::named(m_window, name); }
    QQuickItem *card(const QString &dishName) const { return ScreenTest::card(m_window, dishName); }
    static HomeKeys &keys() { return *HomeKeys::create(nullptr, nullptr); }
    static HomeCardModel &cards() { return *HomeState::create(nullptr, nullptr)->cards(); }
    QString selectedDish() const {
        const int row = keys().selectedRow();
        return row < 0 ? QString() : cards().card(row).first().spuName().value_or(QString());
    }
    // A key pressed by hand: the scanner's gap passes after it.
    void press(Qt::Key key) {
        QTest::keyClick(m_window, key);
        m_gap->elapse();
    }
    // A scanner's burst: the keys come within the gap and end with Enter.
    void scan(const QList<Qt::Key> &keys) {
        for (Qt::Key k : keys)
            QTest::keyClick(m_window, k);
        QTest::keyClick(m_window, Qt::Key_Return);
    }
    bool focused(const QString &name) const {
        QQuickItem *item = named(name);
        return item && item->hasActiveFocus();
    }
    bool ringOn(const QString &name) const {
        QQuickItem *ring = ScreenTest::find(
            named(name), [](QQuickItem *i) { return i->objectName() == QLatin1String("focusRing"); });
        return ring && ring->isVisible();
    }
    void showUndoPanel() {
        const auto content = MqttKdsContent::fromJsonText(
            "{\"optType\":\"1\",\"spuName\":\"菜1\",\"totalNum\":2,\"pushDTOList\":[{\"itemId\":\"101\","
            "\"optNum\":2,\"orderSource\":\"1\",\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\",\"version\":2}]}");
        QVERIFY(content);
        m_dialogs.showCountDownTimerDialog(m_notices->show(CashierPush::fromContent(*content)));
        QTRY_VERIFY(named(QStringLiteral("undoButton")));
    }
    void screenshot(const QString &name) { ScreenTest::screenshot(m_window, name); }

private slots:
    void initTestCase() {
        ScreenTest::useTemporaryStorage(m_support.path());
        // These keys are a cook's deliberate presses; the operations go to a recording link.
        ScreenTest::useDeliberateTaps();
        ScreenTest::startCollectingQmlWarnings();

        ProviderContainer &providers = ProviderContainer::instance();
        providers.homeCardData()->setClock([] { return kNow; });
        providers.sideGoodsSetUp()->changeAppliedModel(sideConfig());
        m_gestures =
            std::make_unique<DishStatusTransController>(providers.gestureInputs(), &m_dialogs, &m_link);
        m_notices = std::make_unique<CardCountDownNotices>(&m_link);
        m_dialogs.attach(m_gestures.get(), &providers);
        QmlInstances::useCardScreenParts(m_gestures.get(), &m_dialogs);
        auto gap = std::make_unique<ManualGapTimer>();
        m_gap = gap.get();
        m_scanner = std::make_unique<QrScannerListener>(m_scanBus, std::move(gap));
        keys().setScanner(m_scanner.get());

        const QString opened = ScreenTest::openHome(m_engine, m_window, {1080, 608}, [this](QQuickWindow &w) {
            AppShell::gateDialogKeys(w, m_scanner.get());
        });
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        providers.homeCardSourceData()->setState(KdsCardItemList("D1", dishes()));
        QTRY_VERIFY(card(QStringLiteral("菜0")));
    }

    void cleanupTestCase() {
        const QStringList qmlWarnings = ScreenTest::stopCollectingQmlWarnings();
        QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join(QLatin1Char('\n'))));
    }

    void init() { m_link.sent.clear(); }

    // The first arrow shows the ring on the first card; the arrows then walk the 6-column grid, and the
    // grid scrolls the selected card into view.
    void arrowsMoveTheRing() {
        QQuickItem *ring = named(QStringLiteral("selectionRing"));
        QVERIFY(!ring);
        press(Qt::Key_Right);
        QCOMPARE(selectedDish(), QStringLiteral("菜0"));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(selectedDish(), QStringLiteral("菜2"));
        ring = named(QStringLiteral("selectionRing"));
        QVERIFY(ring);
        // The ring lies around the third card.
        QQuickItem *third = card(QStringLiteral("菜2"));
        const QRectF cardRect = third->mapRectToScene(QRectF(0, 0, third->width(), third->height()));
        const QRectF ringRect = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        QVERIFY2(ringRect.contains(cardRect),
                 qPrintable(QStringLiteral("%1,%2").arg(ringRect.x()).arg(cardRect.x())));
        QVERIFY(ringRect.width() - cardRect.width() <= 12);
        screenshot(QStringLiteral("home_focus_ring.png"));

        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        QCOMPARE(selectedDish(), QStringLiteral("菜32"));
        QTRY_VERIFY(grid->property("contentY").toReal() > 0);
        QQuickItem *selected = card(QStringLiteral("菜32"));
        QVERIFY(selected);
        const QRectF shown = selected->mapRectToScene(QRectF(0, 0, selected->width(), selected->height()));
        const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
        QVERIFY(view.adjusted(-1, -1, 1, 1).contains(shown));
        press(Qt::Key_PageUp);
        QCOMPARE(selectedDish(), QStringLiteral("菜%1").arg(32 - 6 * keys().pageRows()));
        QTRY_COMPARE(grid->property("contentY").toReal(), grid->property("originY").toReal());
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        QCOMPARE(selectedDish(), QStringLiteral("菜1"));
    }

    // A scanner's burst ending in Enter sends nothing and leaves the selection; Enter by hand finishes
    // the selected card, exactly as a tap on its middle area.
    void enterFinishesButAScanDoesNot() {
        QCOMPARE(selectedDish(), QStringLiteral("菜1"));
        for (Qt::Key k : {Qt::Key_6, Qt::Key_9, Qt::Key_0, Qt::Key_1, Qt::Key_Return})
            QTest::keyClick(m_window, k);
        QVERIFY(m_link.sent.isEmpty());
        QCOMPARE(selectedDish(), QStringLiteral("菜1"));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::sideIngredientsFinish);
        QCOMPARE(m_link.sent.first().items,
                 std::string("[{\"itemId\":\"101\",\"optNum\":2E0,\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\","
                             "\"version\":1}]"));
    }

    // Space asks how many; digits and Enter answer; the count goes out for the selected card.
    void spaceAsksHowMany() {
        press(Qt::Key_Space);
        QTRY_VERIFY(named(QStringLiteral("numField")));
        QVERIFY(m_link.sent.isEmpty());
        press(Qt::Key_1);
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(m_link.sent.size(), 1);
        QVERIFY(m_link.sent.first().items.find("\"itemId\":\"101\",\"optNum\":1E0") != std::string::npos);
        QTRY_VERIFY(!named(QStringLiteral("numField")));
    }

    // D opens the selected card's detail: Tab walks its buttons, Escape closes it and the keys come back
    // to the grid.
    void detailsOpenAndEscapeCloses() {
        const QString dish = selectedDish();
        press(Qt::Key_D);
        QTRY_VERIFY(named(QStringLiteral("detailAction")));
        QTRY_VERIFY(named(QStringLiteral("detailAction"))->hasActiveFocus());
        screenshot(QStringLiteral("detail_keys.png"));
        press(Qt::Key_Tab);
        QTRY_VERIFY(named(QStringLiteral("detailCancel"))->hasActiveFocus());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("detailAction")));
        QVERIFY(m_link.sent.isEmpty());
        press(Qt::Key_Right);
        QVERIFY(selectedDish() != dish);
    }

    // U undoes this device's last finish while its undo panel is up, and does nothing without it.
    void undoWhileThePanelIsUp() {
        press(Qt::Key_U);
        QVERIFY(m_link.sent.isEmpty());
        showUndoPanel();
        press(Qt::Key_U);
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::recoverToSideIngredients);
        QTRY_VERIFY(!named(QStringLiteral("undoButton")));
    }

    // The panel key gives the keys to the undo panel's buttons (undo first, with a ring): Tab goes between
    // them, Enter or Space presses, the undo key undoes there too. Escape, or the panel going away, gives
    // the keys back to the cards.
    void theUndoPanelsButtonsTakeTheKeys_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<bool>("undone");
        QTest::newRow("Tab to close, Enter") << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Return} << false;
        QTest::newRow("Tab round to undo, Enter")
            << QList<Qt::Key>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Space on undo") << QList<Qt::Key>{Qt::Key_Space} << true;
        QTest::newRow("the undo key") << QList<Qt::Key>{Qt::Key_U} << true;
        QTest::newRow("Escape") << QList<Qt::Key>{Qt::Key_Escape} << false;
    }
    void theUndoPanelsButtonsTakeTheKeys() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(bool, undone);
        showUndoPanel();
        press(Qt::Key_F6);
        QTRY_VERIFY(focused(QStringLiteral("undoButton")));
        QVERIFY(ringOn(QStringLiteral("undoButton")));
        QVERIFY(!ringOn(QStringLiteral("undoClose")));
        if (QTest::currentDataTag() == QLatin1String("Escape"))
            screenshot(QStringLiteral("undo_panel_keys.png"));
        for (Qt::Key key : keys) {
            const QString next = focused(QStringLiteral("undoClose")) ? QStringLiteral("undoButton")
                                                                      : QStringLiteral("undoClose");
            press(key);
            if (key == Qt::Key_Tab) QVERIFY(focused(next) && ringOn(next));
        }
        if (undone) {
            QTRY_COMPARE(m_link.sent.size(), 1);
            QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::recoverToSideIngredients);
        } else {
            QVERIFY(m_link.sent.isEmpty());
        }
        if (keys.last() == Qt::Key_Escape) {
            QTRY_VERIFY(focused(QStringLiteral("homeKeys")));
            QVERIFY(named(QStringLiteral("undoButton")));
            m_dialogs.countDownNotice()->close();
        }
        QTRY_VERIFY(!named(QStringLiteral("undoButton")));
        QTRY_VERIFY(focused(QStringLiteral("homeKeys")));
    }

    // The refund notice's button has the keys, with a ring: a scan ending in Enter leaves the notice up,
    // Space by hand closes it and the keys are the cards' again.
    void theRefundNoticeTakesKeysButNotAScan() {
        const auto content = MqttKdsContent::fromJsonText(
            R"({"optType":"7","pushDTOList":[{"itemId":"101","spuName":"菜1","optNum":1,)"
            R"("unitName":"份","orderSource":"1","tableDesc":"T1"}]})");
        QVERIFY(content);
        m_dialogs.showRefundDialog(*content);
        QTRY_VERIFY(focused(QStringLiteral("refundOk")));
        QVERIFY(ringOn(QStringLiteral("refundOk")));
        screenshot(QStringLiteral("refund_keys.png"));
        scan({Qt::Key_4, Qt::Key_2});
        QVERIFY(named(QStringLiteral("refundOk")));
        press(Qt::Key_Space);
        QTRY_VERIFY(!named(QStringLiteral("refundOk")));
        QTRY_VERIFY(focused(QStringLiteral("homeKeys")));
    }

    // The merge detail's cards take the keys as the grid's do: the first arrow shows the ring on the first
    // card, Enter finishes the selected card's line, D opens its detail; a scan does nothing; Escape closes.
    void theMergeDetailsCardsTakeTheKeys() {
        const int merged = cards().count() - 1;
        QCOMPARE(cards().card(merged).size(), 2);
        CardGestures::create(nullptr, nullptr)->tapDetails(&cards(), merged);
        QTRY_VERIFY(focused(QStringLiteral("mergeGrid")));
        const CardKeys &mergeKeys = *DialogCards::create(nullptr, nullptr)->mergeKeys();
        QCOMPARE(mergeKeys.selectedRow(), -1);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(mergeKeys.selectedRow(), 1);
        QQuickItem *ring = find(named(QStringLiteral("mergeGrid")), [](QQuickItem *i) {
            return i->objectName() == QLatin1String("selectionRing");
        });
        QVERIFY(ring);
        screenshot(QStringLiteral("merge_detail_keys.png"));
        const QString second = mergeKeys.cards()->card(1).first().itemId().value_or(QString());

        scan({Qt::Key_D, Qt::Key_7});
        QVERIFY(m_link.sent.isEmpty());
        QVERIFY(!named(QStringLiteral("detailAction")));
        QTest::keyClick(m_window, Qt::Key_Return);
        QTRY_COMPARE(m_link.sent.size(), 1);
        QVERIFY2(m_link.sent.first().items.find("\"itemId\":\"" + second.toStdString() + "\"") !=
                     std::string::npos,
                 m_link.sent.first().items.c_str());

        press(Qt::Key_D);
        QTRY_VERIFY(focused(QStringLiteral("detailAction")));
        QCOMPARE(named(QStringLiteral("detailDishName"))->property("text").toString(),
                 QStringLiteral("炒饭"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("detailAction")));
        QTRY_VERIFY(focused(QStringLiteral("mergeGrid")));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!named(QStringLiteral("mergeGrid")));
        QTRY_VERIFY(focused(QStringLiteral("homeKeys")));
    }

    // A popup that closes on Escape (the settings drop-downs) closes at the first Escape, gap or not.
    void escapeClosesAPopupAtOnce() {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick.Controls\n"
                          "Popup { closePolicy: Popup.CloseOnEscape; focus: true\n"
                          "  Button { objectName: \"popupButton\"; focus: true } }",
                          QUrl());
        std::unique_ptr<QObject> popup(component.createWithInitialProperties(
            {{QStringLiteral("parent"), QVariant::fromValue(m_window->contentItem())}}));
        QVERIFY2(popup, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(popup.get(), "open");
        QTRY_VERIFY(focused(QStringLiteral("popupButton")));
        QTest::keyClick(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        m_gap->elapse();
    }

    // The number keys pick the work-mode tabs on screen; S opens the search.
    void workModeAndSearch() {
        HomeState *state = HomeState::create(nullptr, nullptr);
        QCOMPARE(state->currentWorkMode(), KdsWorkModeType::sideIngredients);
        QVERIFY(state->cookingShown() && state->foodDeliveryShown());
        press(Qt::Key_2); // side ingredients, cooking, food delivery and done are the tabs on screen
        QCOMPARE(state->currentWorkMode(), KdsWorkModeType::cooking);
        press(Qt::Key_4);
        QCOMPARE(state->currentWorkMode(), KdsWorkModeType::done);
        press(Qt::Key_3);
        QCOMPARE(state->currentWorkMode(), KdsWorkModeType::foodDelivery);
        press(Qt::Key_1);
        QCOMPARE(state->currentWorkMode(), KdsWorkModeType::sideIngredients);
        press(Qt::Key_S);
        QTRY_VERIFY(named(QStringLiteral("searchField")));
    }
};

QTEST_MAIN(TestHomeKeys)
#include "test_home_keys.moc"
