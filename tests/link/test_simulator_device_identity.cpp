#include "cloud/base_setup_sync.h"
#include "cloud/dio_manager.h"
#include "cloud/login_request_provider.h"
#include "cloud/network_repository.h"
#include "cloud/user_info_manager.h"
#include "device/file_utils.h"
#include "device/local_repository.h"
#include "device/sp_util.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/store_cashier_link_environment.h"
#include "link/web_socket_handle.h"
#include "link_test_support.h"
#include "sim_process.h"
#include "state/provider_container.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

namespace bj = boost::json;

// The program's own link wiring (the process-wide handle, card store, event bus and configuration
// cells) against both simulators of kds-sim: the device is bound and named in the simulated cloud, links
// to the simulated cashier under the id the cloud gave it, and recognises its own operation in the
// cashier's push, which is what opens the undo notice.
class TestSimulatorDeviceIdentity : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    SimProcess m_sim;

    template <class T> static std::optional<T> await(std::function<void(std::function<void(T)>)> call) {
        std::optional<T> result;
        call([&](T value) { result = std::move(value); });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000)) return std::nullopt;
        return result;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_dir.filePath(QStringLiteral("prefs.ini")));
        FileUtils::instance().setSupportDirOverride(m_dir.filePath(QStringLiteral("support")));
#ifndef KDS_SIM_EXE
        QSKIP("kds-sim is not built");
#endif
        const QString tls = m_dir.filePath(QStringLiteral("tls"));
        QVERIFY(m_sim.start({QStringLiteral("--https"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--tls-dir"), tls,
                             QStringLiteral("--orders-per-minute"), QStringLiteral("0"), QStringLiteral("--lines"),
                             QStringLiteral("20")}));
        QTRY_VERIFY(m_sim.output().contains("listening https://"));
        const QRegularExpressionMatch https =
            QRegularExpression(QStringLiteral("listening https://127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(m_sim.output()));
        QVERIFY(https.hasMatch());
        DioManager::instance().setBaseUrl(QStringLiteral("https://127.0.0.1:%1/").arg(https.captured(1)));
        DioManager::instance().setExtraCaFile(QDir(tls).filePath(QStringLiteral("ca.pem")));
    }
    void cleanupTestCase() { WebSocketHandle::instance().disconnect(); }

    void ownOperationIsRecognisedInThePush() {
        FakeScreens screens;
        // Sign in and bind this device: the cloud's device id becomes the cashier id.
        const auto user = await<std::optional<LoginResponseEntity>>([](auto done) {
            NetworkRepository::instance().login(false, QStringLiteral("13800000000"), QStringLiteral("1"),
                                                QStringLiteral("kds123456"), QStringLiteral("10001"),
                                                QStringLiteral("kds123456"), done);
        });
        QVERIFY(user && user->has_value());
        UserInfoManager::instance().setUser(*user);
        QVERIFY(await<bool>([](auto done) { LoginRequestProvider::instance().addDevice(done); }).value_or(false));
        const QString cashierId = LocalRepository::instance().getCashierId();
        QVERIFY(!cashierId.isEmpty());

        // The program's link: the process-wide handle over its card store, event bus and cells.
        WebSocketHandle &handle = WebSocketHandle::instance();
        StoreCashierLinkEnvironment &environment = WebSocketHandle::processEnvironment();
        // The sign-in layer names the operator (the cashier refuses operations without one).
        environment.userNameSource = [] {
            const auto &u = UserInfoManager::instance().user();
            return u && u->userName ? *u->userName : QString();
        };
        QVERIFY(await<bool>([&](auto done) { handle.connect(QStringLiteral("127.0.0.1"), m_sim.port(), done); }).value_or(false));
        bool authed = false;
        handle.authenticate([](const QString &) {}, [&] { authed = true; });
        QTRY_VERIFY(authed);

        // Configure and name the device in the cloud, then load its configuration into the program's cells.
        ProviderContainer &cells = ProviderContainer::instance();
        BaseSetupSync sync(SetupTargets::fromContainer(cells, &environment));
        QVERIFY(await<bool>([&](auto done) { sync.initKdsAllConfig({KdsWorkModeType::sideIngredients}, done); }).value_or(false));
        bool loaded = false;
        sync.listKdsAllConfig([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        sync.changeKdsName(QStringLiteral("配菜间"));
        QVERIFY(await<bool>([&](auto done) { sync.setKdsBaseConfig(done); }).value_or(false));
        loaded = false;
        sync.listKdsAllConfig([&] { loaded = true; });
        QTRY_VERIFY(loaded);
        QCOMPARE(cells.kdsIdProvider(), cashierId);

        // The save pulled the cards through the link.
        HomeCardSourceDataNotifier &store = *cells.homeCardSourceData();
        QTRY_VERIFY(store.state() && !handle.isBusy());
        std::optional<ItemList> target;
        for (const ItemList &l : store.state()->lines())
            if (l.preparingNum().value_or(0) >= 1 && l.itemGoodsType() != QLatin1String("2")) target = l;
        QVERIFY(target);

        QList<MqttKdsContent> events;
        const EventBusSubscription subscription = EventBusUtil::instance().listen<CardDataEvent>(
            [&](const CardDataEvent &e) { events << e.message; });
        const bj::array items{bj::object{{"itemId", target->itemId()->toStdString()}, {"optNum", 1.0},
                                         {"lifeCycle", target->lifeCycle()->toStdString()},
                                         {"version", *target->version()}}};
        handle.dishStatusTrans(items, KdsDishStatusTransType::sideIngredientsFinish);
        // One notice from the answer, one from the cashier's push naming this device.
        QTRY_VERIFY(std::any_of(events.cbegin(), events.cend(), [&](const MqttKdsContent &c) {
            return c.msgId() && c.optKdsDeviceId() == cashierId;
        }));
        QCOMPARE(screens.centerToasts, QStringList{QStringLiteral("kds_set_save_success")}); // the operation was not refused
    }
};

QTEST_MAIN(TestSimulatorDeviceIdentity)
#include "test_simulator_device_identity.moc"
