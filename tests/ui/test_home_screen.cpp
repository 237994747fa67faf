#include "app/app_navigator.h"
#include "app/app_shell.h"
#include "app/card_dialog_bridge.h"
#include "app/localization_service.h"
#include "device/file_utils.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/dish_status_trans_controller.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <boost/json/serialize.hpp>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {

constexpr qint64 kNow = 1'700'000'000'000;
constexpr qint64 kMin = 60'000;

// The operations the gestures send, instead of the link to the main cashier.
struct RecordingLink : DishStatusTransLink {
    struct Sent {
        std::string items;
        KdsDishStatusTransType operation;
    };
    QList<Sent> sent;
    void dishStatusTrans(const boost::json::array &items, KdsDishStatusTransType operation) override {
        sent.append({boost::json::serialize(items), operation});
    }
};

// QML warnings while the screen runs are faults.
QStringList g_qmlWarnings;
QtMessageHandler g_previous = nullptr;
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg &&
        (message.contains(QLatin1String(".qml")) || message.contains(QLatin1String("qrc:"))))
        g_qmlWarnings << message;
    if (g_previous) g_previous(type, context, message);
}

ItemList line(const ItemList::Changes &c) {
    return ItemList().copyWith(c);
}

KdsSpecialConfigList sideConfig(const QString &batch) {
    KdsSpecialConfigList r;
    r.workMode = QStringLiteral("1");
    r.batchCheckOff = batch;
    r.dishDisplayTemplate = QStringLiteral("1");
    r.mergeSameInOrder = QStringLiteral("1");
    r.mergeSameAcrossOrders = QStringLiteral("0");
    return r;
}

} // namespace

// The home screen loaded for real (offscreen) over the process-wide state container fed with a card list;
// taps go through the real gesture controller into a recording link.
class TestHomeScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_support;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    RecordingLink m_link;
    CardDialogBridge m_dialogs;
    std::unique_ptr<DishStatusTransController> m_gestures;
    std::unique_ptr<CardCountDownNotices> m_notices;

    static QQuickItem *find(QQuickItem *root, const std::function<bool(QQuickItem *)> &match) {
        if (!root || !root->isVisible()) return nullptr;
        if (match(root)) return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *hit = find(child, match)) return hit;
        return nullptr;
    }
    QQuickItem *named(const QString &name) const {
        return find(m_window->contentItem(), [&](QQuickItem *i) { return i->objectName() == name; });
    }
    // The visible card whose dish name is given.
    QQuickItem *card(const QString &dishName) const {
        return find(m_window->contentItem(), [&](QQuickItem *i) {
            return i->property("cardOpacity").isValid() && i->property("dishName").toString() == dishName;
        });
    }
    QQuickItem *part(QQuickItem *root, const QString &name) const {
        return find(root, [&](QQuickItem *i) { return i->objectName() == name; });
    }
    void click(QQuickItem *item) {
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }
    void screenshot(const QString &name) {
        QTest::qWait(50); // let the frame render
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        QVERIFY(m_window->grabWindow().save(dir + QLatin1Char('/') + name));
    }
    static ProviderContainer &providers() { return ProviderContainer::instance(); }

    void feedCards() {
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
        for (int i = 0; i < 30; ++i)
            lines << line({.itemId = QString::number(100 + i),
                           .spuName = QStringLiteral("米饭%1").arg(i),
                           .skuName = QStringLiteral("米饭%1").arg(i),
                           .preparingNum = 1.0,
                           .tableDesc = QStringLiteral("C%1").arg(i),
                           .orderSource = "1",
                           .createTime = kNow - (i + 1) * 1000,
                           .version = 1});
        providers().homeCardSourceData()->setState(KdsCardItemList("D1", lines));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        FileUtils::instance().setSupportDirOverride(m_support.path());
        LocalizationService::instance().setStorePathOverride(m_support.path() +
                                                             QStringLiteral("/localization.ini"));
        LocalizationService::instance().init();
        LocalizationService::instance().setScreenAvailable(true);
        g_previous = qInstallMessageHandler(collect);

        providers().homeCardData()->setClock([] { return kNow; });
        providers().sideGoodsSetUp()->changeAppliedModel(sideConfig(QStringLiteral("2")));
        m_gestures =
            std::make_unique<DishStatusTransController>(providers().gestureInputs(), &m_dialogs, &m_link);
        m_notices = std::make_unique<CardCountDownNotices>(&m_link);
        QmlInstances::useCardScreenParts(m_gestures.get(), &m_dialogs);

        AppShell::installScreenSinks();
        m_engine = std::make_unique<QQmlApplicationEngine>();
        AppShell::registerQmlTypes(*m_engine);
        m_engine->load(QUrl(QStringLiteral("qrc:/Kds/qml/Main.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        m_window->resize(1080, 608);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        AppNavigator::instance().replaceRoute(QStringLiteral("/home"));
        QTRY_VERIFY(named(QStringLiteral("HomeScreen")));
        feedCards();
    }

    void cleanupTestCase() {
        QVERIFY2(g_qmlWarnings.isEmpty(), qPrintable(g_qmlWarnings.join(QLatin1Char('\n'))));
        qInstallMessageHandler(g_previous);
    }

    void init() { m_link.sent.clear(); }

    void theGridShowsTheCardsWithTheirFaces() {
        QTRY_VERIFY(card(QStringLiteral("宫保鸡丁")));
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->property("count").toInt(), providers().homeCardData()->cardDataProvider()->size());
        QVERIFY(!named(QStringLiteral("emptyView")));
        // Six columns of (window - 52) / 6 units.
        QQuickItem *fish = card(QStringLiteral("鱼香肉丝"));
        QVERIFY(fish);
        QCOMPARE(qRound(fish->width()), qRound((1080.0 - 52) / 6));
        QCOMPARE(qRound(fish->height()), qRound((1080.0 - 52) / 6 * 112 / 172));
        QCOMPARE(part(fish, QStringLiteral("cardTableText"))->property("text").toString(),
                 QStringLiteral("A1"));
        QCOMPARE(part(fish, QStringLiteral("cardQuantity"))->property("text").toString(),
                 QStringLiteral("3份"));
        QQuickItem *chicken = card(QStringLiteral("宫保鸡丁"));
        QCOMPARE(part(chicken, QStringLiteral("cardTableText"))->property("text").toString(),
                 QStringLiteral("美团外卖#12"));
        QCOMPARE(part(chicken, QStringLiteral("cardTime"))->property("text").toString(),
                 QStringLiteral("40分钟"));
        // The side-ingredients tab counts the waiting cards; the hurried chip counts one.
        const QString badge = part(named(QStringLiteral("tabSideIngredients")), QStringLiteral("tabBadge"))
                                  ->property("text")
                                  .toString();
        QCOMPARE(badge, QString::number(
                            providers().homeCardData()->sideIngredientsRedDotCountProvider().value_or(-1)));
        QVERIFY(named(QStringLiteral("statusChips")));
        QCOMPARE(named(QStringLiteral("pageUp"))->isEnabled(), false);
        QCOMPARE(named(QStringLiteral("pageDown"))->isEnabled(), true);
        screenshot(QStringLiteral("home_cards.png"));
    }

    void pageDownMovesAndPageUpComesBack() {
        QQuickItem *grid = named(QStringLiteral("cardGrid"));
        click(named(QStringLiteral("pageDown")));
        QTRY_VERIFY(named(QStringLiteral("pageUp"))->isEnabled());
        QTRY_VERIFY(!grid->property("moving").toBool());
        QTest::qWait(350);
        click(named(QStringLiteral("pageUp")));
        QTRY_VERIFY(!named(QStringLiteral("pageUp"))->isEnabled());
        QTRY_COMPARE(grid->property("contentY").toReal(), grid->property("originY").toReal());
    }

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

    void aPendingCallCardSendsNothing() {
        // The pending-call card is the last one.
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtEnd"));
        QTRY_VERIFY(card(QStringLiteral("酸辣汤")));
        QQuickItem *soup = card(QStringLiteral("酸辣汤"));
        QVERIFY(soup->mapToScene(QPointF(0, soup->height())).y() <= m_window->height());
        QCOMPARE(soup->property("cardOpacity").toReal(), 0.5);
        click(part(soup, QStringLiteral("cardMiddle")));
        QTRY_COMPARE(named(QStringLiteral("toastText"))
                         ? named(QStringLiteral("toastText"))->property("text").toString()
                         : QString(),
                     qtTrId("kds_wait_dish_cannot_operate_tips"));
        QVERIFY(m_link.sent.isEmpty());
        QVERIFY(QMetaObject::invokeMethod(named(QStringLiteral("cardGrid")), "positionViewAtBeginning"));
    }

    void aBottomTapAsksHowManyAndTwoMovesTwo() {
        QQuickItem *fish = card(QStringLiteral("鱼香肉丝"));
        click(part(fish, QStringLiteral("cardBottom")));
        QTRY_VERIFY(named(QStringLiteral("numField")));
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("3"));
        QVERIFY(m_link.sent.isEmpty());
        screenshot(QStringLiteral("number_dialog.png"));
        click(named(QStringLiteral("key2")));
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("2"));
        QTest::keyClick(m_window, Qt::Key_9); // over the maximum: refused
        QCOMPARE(named(QStringLiteral("numValue"))->property("text").toString(), QStringLiteral("2"));
        click(named(QStringLiteral("keyConfirm")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(
            m_link.sent.first().items,
            std::string(
                "[{\"itemId\":\"1\",\"optNum\":2E0,\"lifeCycle\":\"[\\\"1\\\",\\\"2\\\"]\",\"version\":1}]"));
        QTRY_VERIFY(!named(QStringLiteral("numField")));
        QCOMPARE(m_dialogs.pendingRequests(), 0);
    }

    void theUndoPanelSendsTheReverseOperation() {
        const auto content = MqttKdsContent::fromJsonText(
            "{\"optType\":\"1\",\"spuName\":\"宫保鸡丁\",\"totalNum\":1,\"pushDTOList\":[{\"itemId\":\"2\","
            "\"optNum\":1,"
            "\"orderSource\":\"6\",\"pickupNum\":\"12\",\"lifeCycle\":\"[\\\"1\\\"]\",\"version\":2}]}");
        QVERIFY(content);
        m_dialogs.showCountDownTimerDialog(m_notices->show(*content));
        QTRY_VERIFY(named(QStringLiteral("undoButton")));
        QCOMPARE(named(QStringLiteral("undoDishText"))->property("text").toString(),
                 QStringLiteral("宫保鸡丁 x1"));
        screenshot(QStringLiteral("undo_panel.png"));
        click(named(QStringLiteral("undoButton")));
        QTRY_COMPARE(m_link.sent.size(), 1);
        QCOMPARE(m_link.sent.first().operation, KdsDishStatusTransType::recoverToSideIngredients);
        QTRY_VERIFY(!named(QStringLiteral("undoButton")));
    }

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
};

QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
