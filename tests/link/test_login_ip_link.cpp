#include "app/app_login_link_ports.h"
#include "device/local_repository.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"
#include "link/lan_ip_scanner.h"
#include "link/login_ip_link_controller.h"
#include "link/network_info_source.h"
#include "link/web_socket_handle.h"
#include "link_test_support.h"

#include <QTcpServer>
#include <QtTest>

namespace {
// The configuration layer of the sign-in flow, answering as each test says; dialogs, toasts, the spinner
// and routes go to the screen seams as the program sends them.
class FakePorts : public AppLinkScreens {
public:
    bool dialogLoads = true;
    std::optional<QString> kdsName = QStringLiteral("热菜档口");
    std::optional<QStringList> stalls = QStringList{QStringLiteral("S1")};
    std::optional<QList<KdsWorkModeType>> chosenModes;
    int connectDialogs = 0;
    int closedFailureDialogs = 0;
    QList<LoginViewShowType> views;
    QStringList initCodes;
    QList<KdsWorkModeType> appliedModes;

    void showConnectMianCashierDialog(std::function<void(bool)> closed) override {
        ++connectDialogs;
        closed(dialogLoads);
    }
    QList<int> closedFailureDialogIds;
    void closeLinkFailureDialog(int id) override {
        ++closedFailureDialogs;
        closedFailureDialogIds << id;
    }
    void setLoginViewIndex(LoginViewShowType index) override { views << index; }
    std::optional<QString> loadedKdsName() const override { return kdsName; }
    std::optional<QStringList> loadedStallIdList() const override { return stalls; }
    void showWorkStyleDialog(std::function<void(std::optional<QList<KdsWorkModeType>>)> chosen) override {
        chosen(chosenModes);
    }
    void initKdsAllConfig(const QStringList &codes, std::function<void(bool)> done) override {
        initCodes = codes;
        done(true);
    }
    void changeWorkMode(const QList<KdsWorkModeType> &modes) override { appliedModes = modes; }
};

class NoWifi : public NetworkInfoSource {
public:
    std::optional<QString> mask;
    std::optional<QString> wifiIp() const override { return std::nullopt; }
    std::optional<QString> wifiSubnetMask() const override { return mask; }
    QList<Interface> interfaces() const override { return {}; }
};
} // namespace

class TestLoginIpLink : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefs;
    NoWifi m_network;
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<FakeScreens> m_screens;
    std::unique_ptr<WebSocketClient> m_client;
    std::unique_ptr<WebSocketHandle> m_handle;
    std::unique_ptr<LanIpScanner> m_scanner;
    std::unique_ptr<FakePorts> m_ports;
    std::unique_ptr<LoginIpLinkController> m_controller;
    quint16 m_port = 0;

    // Two cashiers on one port: 127.0.0.30 refuses this KDS, 127.0.0.5 accepts it.
    std::unique_ptr<TestCashier> m_refusing, m_accepting;

    bool listenPair() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            m_refusing = std::make_unique<TestCashier>();
            m_accepting = std::make_unique<TestCashier>();
            m_refusing->authStatus = QStringLiteral("01");
            if (!m_refusing->listen(0, QStringLiteral("127.0.0.30"))) continue;
            if (m_accepting->listen(m_refusing->port(), QStringLiteral("127.0.0.5"))) {
                m_port = m_refusing->port();
                return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
        NetworkInfoSource::setForTest(&m_network);
    }
    void cleanupTestCase() { NetworkInfoSource::setForTest(nullptr); }
    void init() {
        LocalRepository::instance().cleanShopData(); // forgets a saved cashier address
        LocalRepository::instance().saveCashierId(QStringLiteral("42"));
        m_network.mask.reset();
        m_logs = std::make_unique<LogCapture>();
        m_screens = std::make_unique<FakeScreens>();
        QVERIFY(listenPair());
        m_client = std::make_unique<WebSocketClient>();
        m_handle = std::make_unique<WebSocketHandle>(m_client.get());
        // Loopback only: the scan covers 127.0.0.1-254, and 127.0.0.5 answers after 127.0.0.30.
        m_scanner = std::make_unique<LanIpScanner>(
            [] { return std::optional<QString>(QStringLiteral("127.0.0.1")); });
        m_scanner->setPort(m_port);
        LanIpScanner *scanner = m_scanner.get();
        m_scanner->setProbe([scanner](const QString &ip, std::function<void(bool)> answered) {
            if (ip == QLatin1String("127.0.0.5"))
                QTimer::singleShot(100, scanner,
                                   [scanner, ip, answered] { scanner->checkTcpPort(ip, answered); });
            else
                scanner->checkTcpPort(ip, std::move(answered));
        });
        m_ports = std::make_unique<FakePorts>();
        m_controller =
            std::make_unique<LoginIpLinkController>(m_handle.get(), m_scanner.get(), m_ports.get());
        m_controller->setCashierPort(m_port);
        m_controller->setRetryMs(50);
        m_controller->setRescanMs(50);
    }
    void cleanup() {
        m_controller.reset();
        m_handle.reset();
        m_client.reset();
        m_scanner.reset();
        m_refusing.reset();
        m_accepting.reset();
        m_screens.reset();
        m_logs.reset();
    }

    // Found hosts are tried in answer order; a refusal moves on; the one that accepts is saved.
    void scanTriesCandidatesInOrder() {
        m_controller->start();
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/home")});
        const QStringList lines = m_logs->lines();
        QVERIFY(lines.contains(QStringLiteral("lanIpList: [127.0.0.30, 127.0.0.5]")));
        QVERIFY(lines.contains(QStringLiteral("自动连接主收银ip失败，主收银ip：127.0.0.30")));
        QVERIFY(lines.contains(QStringLiteral("本次连接是通过自动获取ip连接成功，主收银ip：127.0.0.5")));
        QCOMPARE(m_handle->getIpAndPort()->value(QStringLiteral("ip")).toString(),
                 QStringLiteral("127.0.0.5"));
        QCOMPARE(m_ports->views, QList<LoginViewShowType>{LoginViewShowType::loginView});
        QVERIFY(m_controller->candidates().isEmpty());
    }

    // Nobody answers the first scan; the rescan finds the cashier.
    void rescanAfterAnEmptyScan() {
        int scans = 0;
        LanIpScanner *scanner = m_scanner.get();
        m_scanner->setProbe([&scans, scanner](const QString &ip, std::function<void(bool)> answered) {
            if (ip == QLatin1String("127.0.0.2")) ++scans;
            if (scans < 2)
                answered(false);
            else if (ip == QLatin1String("127.0.0.5"))
                scanner->checkTcpPort(ip, std::move(answered));
            else
                answered(false);
        });
        m_controller->start();
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/home")});
        QVERIFY(m_logs->contains(QStringLiteral("lanIpList，非首次获取ip成功：[127.0.0.5]")));
    }

    void twoEmptyScansEndTheSearch() {
        m_scanner->setProbe([](const QString &, std::function<void(bool)> answered) { answered(false); });
        QSignalSpy ended(m_controller.get(), &LoginIpLinkController::automaticSearchEnded);
        m_controller->start();
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(m_screens->routes.isEmpty());
    }

    // A saved address is used without any scan; while it does not answer it is retried and the failure
    // dialog shows once; when the cashier comes back the link is made and the dialog closed.
    void savedAddressIsRetried() {
        int probes = 0;
        m_scanner->setProbe([&](const QString &, std::function<void(bool)> answered) {
            ++probes;
            answered(false);
        });
        // A port the system gives (the saved address is {"ip", "port"} in the preferences); nothing
        // listens there until the cashier "comes back" below.
        TestCashier saved;
        QVERIFY(saved.listen(0, QStringLiteral("127.0.0.9")));
        const quint16 port = saved.port();
        saved.close();
        QVERIFY(SpUtil::instance().putString(SpKeys::kdsIpPort,
                                             QStringLiteral(R"({"ip":"127.0.0.9","port":%1})").arg(port)));
        m_controller->start();
        QTRY_VERIFY(m_logs->lines().filter(QStringLiteral("Connection error")).size() >= 2);
        QCOMPARE(m_screens->dialogs.size(), 1);
        QCOMPARE(m_screens->dialogs.first().content, QStringLiteral("kds_main_cashier_login_tips"));
        QVERIFY(saved.listen(port, QStringLiteral("127.0.0.9")));
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/home")});
        QCOMPARE(m_ports->closedFailureDialogs, 1);
        QCOMPARE(m_ports->closedFailureDialogIds, QList<int>{1}); // the dialog the link opened
        QCOMPARE(probes, 0);
    }

    // The saved address is still opening (a host that takes the connection and never answers) when the
    // user turns to the keypad: that attempt is dropped, its end restarts nothing, and the typed address
    // links instead of being refused as "already connecting".
    void manualEntryWhileTheSavedAddressOpens() {
        QTcpServer mute;
        QVERIFY(mute.listen(QHostAddress(QStringLiteral("127.0.0.9")), 0));
        QVERIFY(SpUtil::instance().putString(
            SpKeys::kdsIpPort, QStringLiteral(R"({"ip":"127.0.0.9","port":%1})").arg(mute.serverPort())));
        m_controller->start();
        QTRY_VERIFY(mute.hasPendingConnections());
        QCOMPARE(m_client->status(), SocketStatus::connecting);

        m_controller->switchToManual();
        QCOMPARE(m_client->status(), SocketStatus::disconnected);
        mute.close();
        m_controller->handleConnect({"127", "0", "0", "5"}, QString());
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/home")});
        QTest::qWait(200); // several retry periods of the saved address
        QVERIFY(m_screens->dialogs.isEmpty());
        QCOMPARE(m_handle->getIpAndPort()->value(QStringLiteral("ip")).toString(),
                 QStringLiteral("127.0.0.5"));
    }

    void validAddress_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<bool>("valid");
        QTest::newRow("address") << QStringList{"192", "168", "1", "30"} << true;
        QTest::newRow("leading zeros") << QStringList{"192", "168", "001", "030"} << true;
        QTest::newRow("empty segment") << QStringList{"192", "", "1", "30"} << false;
        QTest::newRow("above 255") << QStringList{"192", "168", "1", "300"} << false;
        QTest::newRow("negative") << QStringList{"192", "168", "1", "-1"} << false;
        QTest::newRow("three segments") << QStringList{"192", "168", "1"} << false;
    }
    void validAddress() {
        QFETCH(QStringList, segments);
        QFETCH(bool, valid);
        QCOMPARE(LoginIpLinkController::isValidIP(segments), valid);
    }

    // A typed address outside the own subnet only warns; the link is made and a device without
    // saved stalls goes to the settings first.
    void typedAddressOutsideTheSubnet() {
        m_network.mask = QStringLiteral("255.255.255.0");
        m_screens->confirmDialogs = true;
        m_ports->stalls.reset();
        m_controller->switchToManual();
        m_controller->handleConnect({"127", "0", "0", "5"}, QStringLiteral("192.168.1.20"));
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/setUpMainView")});
        QCOMPARE(m_screens->routeExtras.first().toMap().value(QStringLiteral("fromLogin")), QVariant(true));
        QCOMPARE(m_screens->dialogs.first().content,
                 QStringLiteral("当前设备与主收银不在同一个WIFI或局域网内"));
        QVERIFY(m_logs->contains(QStringLiteral("输入IP地址和当前设备不在同一个局域网内")));
        QCOMPARE(m_ports->views.first(), LoginViewShowType::loginIpView);
        // The spinner of a typed address cannot be tapped away while the connection opens.
        QCOMPARE(m_screens->loadingDismissible, QList<bool>{false});
        QCOMPARE(m_handle->getIpAndPort()->value(QStringLiteral("ip")).toString(),
                 QStringLiteral("127.0.0.5"));
    }

    void typedAddressRefused() {
        m_controller->handleConnect({"127", "0", "0", "30"}, QString());
        QTRY_COMPARE(m_screens->centerToasts, QStringList{QStringLiteral("该KDS未绑定")});
        QVERIFY(!m_handle->getIpAndPort());
        QVERIFY(m_screens->routes.isEmpty());
    }

    // A device without a name chooses its work modes, creates its configuration and goes to the settings;
    // a cancelled connecting dialog drops the link.
    void configurationStep() {
        m_ports->kdsName.reset();
        m_ports->chosenModes =
            QList<KdsWorkModeType>{KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery};
        m_controller->handleConnect({"127", "0", "0", "5"}, QString());
        QTRY_COMPARE(m_screens->routes, QStringList{QStringLiteral("/setUpMainView")});
        QCOMPARE(m_ports->initCodes,
                 (QStringList{value(KdsWorkModeType::cooking), value(KdsWorkModeType::foodDelivery)}));
        QCOMPARE(m_ports->appliedModes, *m_ports->chosenModes);

        m_ports->dialogLoads = false;
        m_controller->handleConnect({"127", "0", "0", "5"}, QString());
        QTRY_COMPARE(m_ports->connectDialogs, 2);
        QCOMPARE(m_client->status(), SocketStatus::disconnected);
        QCOMPARE(m_screens->routes.size(), 1);
    }
};

QTEST_MAIN(TestLoginIpLink)
#include "test_login_ip_link.moc"
