// The program's own wiring, from start-up on, against the kds-sim executable (cashier and cloud on
// loopback): nothing here builds an environment of its own.

#include "app/app_cashier_link.h"
#include "app/app_shell.h"
#include "app/app_wiring.h"
#include "app/card_dialog_bridge.h"
#include "app/global.h"
#include "cloud/base_set_up_sync.h"
#include "cloud/dio_manager.h"
#include "cloud/list_stall_sync.h"
#include "cloud/login_request_provider.h"
#include "cloud/user_info_manager.h"
#include "config/order_source_config.h"
#include "device/aes_gcm_protector.h"
#include "device/file_utils.h"
#include "device/local_repository.h"
#include "device/log_uploader.h"
#include "device/secret_box.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "device/ui_seams.h"
#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/kds_work_mode_notifier.h"
#include "link/cashier_session.h"
#include "link/web_socket_client.h"
#include "state/provider_container.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Port 0 lets the system pick an unused port. The probe stops listening when it is destroyed on
// return, which leaves the number free for the simulator to bind.
quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Compared as a whole, so a test that expects one line also fails when another line has become the
// newest. An empty itemId means that no line qualified, and createTime is in milliseconds.
struct ShownLine {
    QString itemId;
    qint64 createTime = 0;
    int level = -1;
    bool operator==(const ShownLine &) const = default;
};

// The toasts the program shows.
struct RecordedToasts : ToastSink {
    // Both kinds of toast go into one list, in the order they were shown.
    QStringList texts;
    // The sink is registered for exactly the lifetime of this object: the destructor clears it, so
    // ToastUtils keeps no pointer to a local that is gone.
    RecordedToasts() { ToastUtils::setSink(this); }
    ~RecordedToasts() override { ToastUtils::setSink(nullptr); }
    void toast(const QString &text) override { texts << text; }
    void showToastCenter(const QString &text) override { texts << text; }
};

// The newest line shown that is not held (its time counts from its creation), with its timeout level.
ShownLine newestShownLine(const ProviderContainer &providers) {
    // The search starts from createTime 0 and compares with a strict >, so a line without a
    // creation time is passed over, and of two lines created in the same millisecond the first one
    // stays. An absent list gives back this empty value.
    ShownLine newest;
    if (const auto list = providers.homeCardData()->kdsCardItemListFilterByTimeAndTimeoutProvider())
        for (const ItemList &line : list->itemList().value_or(QList<ItemList>{}))
            if (line.waitFlag() != QStringLiteral("2") && line.createTime().value_or(0) > newest.createTime)
                newest = {line.itemId().value_or(QString()), line.createTime().value_or(0),
                          line.timeoutLevel().value_or(QStringLiteral("0")).toInt()};
    return newest;
}
} // namespace

// Qt Test runs the slots in the order they are declared, and here they share one running program:
// the sign-in needs the certificate authority set before it, and the slots after it need the
// session, the cards and the configuration left by the ones before. Moving a slot or running one
// alone breaks that chain.
class TestAppWiring : public QObject {
    Q_OBJECT

private slots:
    // Redirects the storage, starts the simulator, writes the preferences and then runs the
    // program's start-up steps. The order matters, because the start-up reads the preferences that
    // point it to the simulator.
    void initTestCase() {
#ifndef KDS_SIM_EXE
        // A skip raised in initTestCase() skips all the test functions of the class, so none of
        // them runs without a simulator.
        QSKIP("kds-sim is not built");
#else
        // Preferences, the secret key and the support files are moved into the temporary directory
        // before the first use of the preferences, so that a run neither reads nor changes those
        // of the user.
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_dir.filePath(QStringLiteral("config/preferences.ini")));
        SecretBox::instance().setProtector(
            std::make_unique<AesGcmProtector>(m_dir.filePath(QStringLiteral("config/secret.key"))));
        FileUtils::instance().setSupportDirOverride(m_dir.filePath(QStringLiteral("support")));

        // The link port is kept in a member because cardsArriveAfterSignIn() connects to it by
        // hand. The HTTPS port is needed just for the base URL.
        m_wsPort = freePort();
        const quint16 httpsPort = freePort();
        m_sim.setProgram(QStringLiteral(KDS_SIM_EXE));
        // The tls directory passed here is also the one
        // theStoredBaseUrlIsTheOneTheHttpLayerCalls() takes ca.pem from, so the two paths have to
        // stay the same.
        m_sim.setArguments({QStringLiteral("--ws"), QStringLiteral("127.0.0.1:%1").arg(m_wsPort),
                            QStringLiteral("--https"), QStringLiteral("127.0.0.1:%1").arg(httpsPort),
                            QStringLiteral("--tls-dir"), m_dir.filePath(QStringLiteral("tls")),
                            QStringLiteral("--orders-per-minute"), QStringLiteral("0"),
                            QStringLiteral("--lines"), QStringLiteral("12")});
        m_sim.start();
        // Waits until the simulator says that it listens, since a request sent earlier would find
        // nobody on the port. The macro evaluates simOutput() again on each try, which is how new
        // output gets in.
        QTRY_VERIFY_WITH_TIMEOUT(simOutput().contains("listening https://"), 20000);

        // A base URL remembered by an earlier run of the same build.
        m_baseUrl = QStringLiteral("https://127.0.0.1:%1/").arg(httpsPort);
        // The values are written through a first init() and then unloaded, so that the start-up
        // steps load the preferences themselves. lastBuild equals the build number of this
        // program, which makes the start a repeated one of the same build.
        SpUtil::instance().init();
        SpUtil::instance().putInt(SpKeys::lastBuild, QStringLiteral(KDS_BUILD_NUMBER).toLongLong());
        SpUtil::instance().putString(SpKeys::baseUrl, m_baseUrl);
        SpUtil::instance().unload();

        // The steps report their end through the callback, possibly after runSteps() has returned,
        // so the flag is polled while the event loop runs.
        bool started = false;
        Global::runSteps(AppShell::startUpSteps(), [&] { started = true; });
        QTRY_VERIFY_WITH_TIMEOUT(started, 15000);
        QVERIFY(AppWiring::instance().isWired());
#endif
    }

    // terminate() just asks the process to end. The wait of up to 5 seconds gives it time to go
    // before the members are destroyed.
    void cleanupTestCase() {
        m_sim.terminate();
        m_sim.waitForFinished(5000);
    }

    // Has to come before the sign-in: the certificate authority set at the end is what lets the
    // following HTTPS requests accept the simulator's certificate.
    void theStoredBaseUrlIsTheOneTheHttpLayerCalls() {
        QCOMPARE(DioManager::instance().baseUrl(), m_baseUrl);
        // The simulator's own certificate authority; the address is the wiring's.
        DioManager::instance().setExtraCaFile(m_dir.filePath(QStringLiteral("tls/ca.pem")));
    }

    // Walks the chain a device goes through: sign in, bind the device, open the link,
    // authenticate, pull the cards. Each step waits for the answer to the one before.
    void cardsArriveAfterSignIn() {
        // The outer optional tells that the callback has run, the inner one whether it brought a
        // user. A failed login therefore ends the wait at once and fails at the second check,
        // instead of using up the 15 seconds.
        std::optional<std::optional<LoginResponseEntity>> signedIn;
        LoginRequestProvider::instance().login(
            false, QStringLiteral("13800000000"), QStringLiteral("1"), QStringLiteral("kds123456"),
            QStringLiteral("10001"), [&](std::optional<LoginResponseEntity> user) { signedIn = user; });
        QTRY_VERIFY_WITH_TIMEOUT(signedIn.has_value(), 15000);
        QVERIFY(signedIn->has_value());
        // Unset means not answered yet and false means refused, so a refusal is told apart from a
        // timeout. linked and authed work the same way.
        std::optional<bool> bound;
        LoginRequestProvider::instance().addDevice([&](bool ok) { bound = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(bound.has_value(), 15000);
        QVERIFY(*bound);

        CashierSession &cashier = AppWiring::instance().cashier();
        std::optional<bool> linked;
        cashier.connect(QStringLiteral("127.0.0.1"), m_wsPort, [&](bool up) { linked = up; });
        QTRY_VERIFY_WITH_TIMEOUT(linked.has_value(), 10000);
        QVERIFY(*linked);
        std::optional<bool> authed;
        // Failure and success have separate callbacks; both set the same flag, so one wait covers
        // the two outcomes.
        cashier.authenticate([&](const QString &) { authed = false; }, [&] { authed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(authed.has_value(), 10000);
        QVERIFY(*authed);

        // The pull has no callback here, so its result is watched for in the store. The provider
        // pointer is tested before it is used, because the condition is also evaluated while there
        // may be no data yet.
        AppWiring::instance().cashierLink().pullKdsCardData();
        ProviderContainer &providers = AppWiring::instance().providers();
        QTRY_VERIFY_WITH_TIMEOUT(providers.homeCardSourceDataProvider() &&
                                     providers.homeCardSourceDataProvider()->hasLines(),
                                 10000);
    }

    void aBaseSaveReachesTheWorkModesAndPullsAgain() {
        AppWiring &wiring = AppWiring::instance();
        BaseSetUpSync &base = wiring.baseSetUpSync();
        bool stalls = false;
        // The stalls have to be there first, because the save below selects the first one of the
        // list.
        ListStallSync::fetchListStall(wiring.setupTargets().stalls, [&] { stalls = true; });
        QTRY_VERIFY_WITH_TIMEOUT(stalls, 15000);
        std::optional<bool> created;
        // The configuration is created with side ingredients as its one mode. That makes the check
        // for foodDelivery below a real starting point: the mode can come just from the save.
        base.initKdsAllConfig({KdsWorkModeType::sideIngredients}, [&](bool ok) { created = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(created.has_value(), 15000);
        QVERIFY(*created);
        bool loaded = false;
        base.listKdsAllConfig([&] { loaded = true; });
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 15000);
        const QList<KdsWorkModeType> modes{KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery};
        QVERIFY(!wiring.providers().kdsWorkMode()->workModes().contains(KdsWorkModeType::foodDelivery));
        base.changeworkStyleList(modes);
        base.changeKdsName(QStringLiteral("配菜间"));
        base.changeSelectStallInfoList({wiring.providers().getListStallProvider().value(0)});
        base.changeSelectSourceItemList(OrderSourceConfig::getSourceItemListByValues({QStringLiteral("1")}));
        // simOutput() keeps everything printed so far, so this count never falls, and a larger one
        // later proves a pull that came after the save.
        const qsizetype pullsBefore = simOutput().count("pullKDSItemList");
        bool saved = false;
        // The return value is the immediate objection, empty when there is none; the end of the
        // save is told by the callback.
        QCOMPARE(base.saveFromPage([&] { saved = true; }), QString());
        QTRY_VERIFY_WITH_TIMEOUT(saved, 15000);
        // The saved modes come back with done added at the end: cooking and foodDelivery become
        // cooking, foodDelivery, done.
        QCOMPARE(wiring.providers().kdsWorkMode()->workModes(), modes + QList{KdsWorkModeType::done});
        // The cloud names the device with the id the cashier knows it by.
        QCOMPARE(wiring.providers().kdsIdProvider(), LocalRepository::instance().getCashierId());
        QTRY_VERIFY_WITH_TIMEOUT(simOutput().count("pullKDSItemList") > pullsBefore, 10000);
    }

    void anOperationCarriesTheSignedInUser() {
        // Checked first, because with an empty name the text searched for below would also match
        // an operation that carries no user.
        const QString user = AppWiring::signedInUserName();
        QVERIFY(!user.isEmpty());
        std::optional<ItemList> cooking;
        // The test on !cooking keeps the first matching line; later matches do not replace it.
        for (const ItemList &line : AppWiring::instance().providers().homeCardSourceDataProvider()->lines())
            if (line.cookingNum().value_or(0) > 0 && !cooking) cooking = line;
        QVERIFY(cooking);
        // The save of the slot before has caused a pull, so the session may still be occupied. The
        // operation is sent once it is free.
        QTRY_VERIFY(!AppWiring::instance().cashier().isBusy());
        AppWiring::instance().cashierLink().dishStatusTrans(
            {KdsDishStatusTransType::cookingFinish, DishStatusTransController::requestItems({*cooking})});
        // Two different proofs: this text shows the user as a field of the operation, the next one
        // shows that the simulator booked the finish under this device and user.
        QTRY_VERIFY_WITH_TIMEOUT(
            simOutput().contains(QStringLiteral("\"optKdsUser\":\"%1\"").arg(user).toUtf8()), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(simOutput().contains(QStringLiteral("by KDS0001 (%1)").arg(user).toUtf8()),
                                 10000);
        // The cashier's push names this device, so the own finish opens the undo notice.
        QTRY_VERIFY_WITH_TIMEOUT(AppWiring::instance().cardDialogs().countDownNotice(), 10000);
    }

    // The clock is replaced, so no real time has to pass: one minute and then 35 minutes after the
    // creation are set by hand, and the heartbeats are emitted directly.
    void theMinuteRefreshAdvancesLateLevels() {
        ProviderContainer &providers = AppWiring::instance().providers();
        HomeCardDataProviders *home = providers.homeCardData();
        WebSocketClient &client = WebSocketClient::instance();
        ShownLine line = newestShownLine(providers);
        QVERIFY(!line.itemId.isEmpty());
        // The configuration's timeouts are 15 and 30 minutes: one minute after its creation the line is on
        // time.
        const qint64 created = line.createTime;
        // The creation time is captured by value, because the clock stays installed after this
        // slot has returned.
        home->setClock([created] { return created + 60'000; });
        minuteOfHeartbeats(client);
        line.level = 0;
        // Waits, because the new level need not be there when the last heartbeat returns.
        QTRY_COMPARE(newestShownLine(providers), line);
        // 35 minutes on, the level computed earlier stays until the next minute refresh.
        home->setClock([created] { return created + 35 * 60'000; });
        // Deliberately compared without waiting: moving the clock alone must not change the level.
        QCOMPARE(newestShownLine(providers), line);
        minuteOfHeartbeats(client);
        // 35 minutes are past both limits, 15 and 30, hence level 2.
        line.level = 2;
        QTRY_COMPARE(newestShownLine(providers), line);
    }

    // Relies on the earlier sign-in: 10001 is the value that cardsArriveAfterSignIn() passed to
    // login().
    void theLogMailNamesTheShop() {
        const LogUploadFacts facts = LogUploader::instance().facts();
        QCOMPARE(facts.shopName, std::optional<QString>(QStringLiteral("演示餐厅")));
        QCOMPARE(facts.shopId, QStringLiteral("10001"));
    }

    // One finish of this KDS through the program's wiring, from the session's typed answer on: the store
    // moves the units, the card event opens the undo notice and no toast shows; the answered undo is told
    // by a toast and opens nothing; a refused operation shows the cashier's reason.
    void anAnsweredFinishOpensTheUndoNotice() {
        AppWiring &wiring = AppWiring::instance();
        RecordedToasts toasts;
        std::optional<ItemList> cooking;
        // The finish below takes one unit off the line, so it needs at least one in cooking. The
        // copy kept here holds the numbers from before the operation, and the later checks compare
        // with it.
        for (const ItemList &line : wiring.providers().homeCardSourceDataProvider()->lines())
            if (line.cookingNum().value_or(0) >= 1 && line.itemGoodsType() != QLatin1String("2") && !cooking)
                cooking = line;
        QVERIFY(cooking);
        QList<CashierPush> events;
        const EventBusSubscription subscription =
            EventBusUtil::instance().listen<CardDataEvent>([&](const CardDataEvent &e) {
                // Card events without an operation are left out, so that other card traffic does
                // not disturb the counts below.
                if (e.push.operation) events << e.push;
            });
        // The slot before may have left a notice open. Remembering it makes a new notice
        // recognisable by its different pointer.
        const CardCountDownTimerModel *before = wiring.countDownNotices().current();

        const DishStatusTrans finish{KdsDishStatusTransType::cookingFinish,
                                     DishStatusTransController::requestItems({*cooking})};
        // Emitting the signal plays the answer of the cashier without sending anything, so the
        // simulator's own numbers stay as they are.
        emit wiring.cashier().answered({CashierApi::dishStatusTrans, true, {}, std::nullopt, finish});
        // Reads the store afresh on each call. A line that has gone gives an empty ItemList, so
        // the comparison fails in the ordinary way.
        const auto storeLine = [&] {
            for (const ItemList &line : wiring.providers().homeCardSourceDataProvider()->lines())
                if (line.itemId() == cooking->itemId()) return line;
            return ItemList();
        };
        // No wait is needed: the store has moved the unit by the time the emit returns, for
        // example from 3 in cooking to 2. The event comes through the bus and is waited for.
        QCOMPARE(storeLine().cookingNum(), std::optional<double>(*cooking->cookingNum() - 1));
        QTRY_COMPARE(events.size(), 1);
        QCOMPARE(events.first().operation, std::optional(KdsDishStatusTransType::cookingFinish));
        QCOMPARE(events.first().content.pushDTOList()->first().itemId(), cooking->itemId());
        QTRY_VERIFY(wiring.countDownNotices().current() != before);
        CardCountDownTimerModel *notice = wiring.countDownNotices().current();
        QCOMPARE(notice->finish(), KdsDishStatusTransType::cookingFinish);
        QCOMPARE(wiring.cardDialogs().countDownNotice(), notice);
        QVERIFY(toasts.texts.isEmpty());

        // The undo names the same items as the finish, so the unit goes back and cookingNum is
        // again the one remembered at the start.
        const DishStatusTrans undo{KdsDishStatusTransType::recoverToCooking, finish.items};
        emit wiring.cashier().answered({CashierApi::dishStatusTrans, true, {}, std::nullopt, undo});
        QCOMPARE(toasts.texts, QStringList{QStringLiteral("kds_dish_recover_success_tips")});
        QCOMPARE(storeLine().cookingNum(), cooking->cookingNum());

        // The false marks the operation as refused and the text is the reason. The store must keep
        // its numbers, although the answer carries the same finish as before.
        emit wiring.cashier().answered(
            {CashierApi::dishStatusTrans, false, QStringLiteral("菜品已变更"), std::nullopt, finish});
        QCOMPARE(toasts.texts.last(), QStringLiteral("菜品已变更"));
        QCOMPARE(storeLine().cookingNum(), cooking->cookingNum());
        // The bus has delivered everything fired before this sentinel: no further event, the same notice.
        bool drained = false;
        // Proving that nothing more arrives needs an end point. Without this one the last two
        // checks could run before a late event was delivered and pass by accident.
        const EventBusSubscription sentinel =
            EventBusUtil::instance().listen<CardSourceDataTimeoutLevelRefreshEvent>(
                [&](const auto &) { drained = true; });
        EventBusUtil::instance().refreshCardSourceDataTimeoutLevelEvent();
        QTRY_VERIFY(drained);
        QCOMPARE(events.size(), 1);
        QCOMPARE(wiring.countDownNotices().current(), notice);
    }

private:
    // Six heartbeats of the link make the minute that refreshes the timeout levels.
    static void minuteOfHeartbeats(WebSocketClient &client) {
        // The loop takes its length from the applier's own constant, so it follows a change of the
        // refresh interval.
        for (int tick = 0; tick < CardSourceApplier::heartbeatsPerRefresh; ++tick)
            emit client.heartbeatTicked();
    }

    // The process hands over each piece of output once, so it is collected here; otherwise text
    // read by one check would be lost to the next.
    QByteArray simOutput() {
        m_simOutput += m_sim.readAllStandardOutput();
        return m_simOutput;
    }

    // Declared before the process and therefore destroyed after it, so the directory outlives the
    // simulator that uses it.
    QTemporaryDir m_dir;
    QProcess m_sim;
    QByteArray m_simOutput;
    quint16 m_wsPort = 0;
    QString m_baseUrl;
};

QTEST_MAIN(TestAppWiring)
#include "test_app_wiring.moc"
