/*
 * Checks how the device's own address is found, how two addresses are judged to share a network,
 * and how a scan finds listeners on the own address's segment. A fake network source, installed
 * for the whole run and cleared before each test, supplies the Wi-Fi address, the mask and the
 * interfaces, or throws on request. Two real loopback listeners share one port, which the scanner
 * helper passes on, so probes reach real sockets unless a test replaces them. Answers arrive
 * through callbacks, so tests with real or delayed probes run the event loop until a result is in.
 */
#include "link/device_ip_util.h"
#include "link/lan_ip_checker.h"
#include "link/lan_ip_scanner.h"
#include "link/network_info_source.h"
#include "link_test_support.h"

#include <QTcpServer>
#include <QtTest>

namespace {
// The platform's answers, as a test wants them; a query named in `failing` throws.
class FakeNetwork : public NetworkInfoSource {
public:
    // An unset value plays a platform that knows no Wi-Fi address; the mask below works the same
    // way.
    std::optional<QString> ip;
    std::optional<QString> mask;
    QList<Interface> list;
    // Holds "ip", "mask" or "list", so one query fails while the other two keep answering. The
    // throw comes before the stored value is looked at.
    QString failing;
    std::optional<QString> wifiIp() const override {
        if (failing == QLatin1String("ip")) throw std::runtime_error("no wifi service");
        return ip;
    }
    std::optional<QString> wifiSubnetMask() const override {
        if (failing == QLatin1String("mask")) throw std::runtime_error("no wifi service");
        return mask;
    }
    QList<Interface> interfaces() const override {
        if (failing == QLatin1String("list")) throw std::runtime_error("interface list unavailable");
        return list;
    }
};

// Addresses are given as text, and QHostAddress reads both IPv4 and IPv6 forms, so one interface
// can mix them.
NetworkInfoSource::Interface iface(const QString &name, const QStringList &addresses) {
    NetworkInfoSource::Interface out{name, {}};
    for (const QString &a : addresses)
        out.addresses.append(QHostAddress(a));
    return out;
}
} // namespace

class TestLanIp : public QObject {
    Q_OBJECT

    FakeNetwork m_network;
    // Members, so that both sockets keep listening across all tests.
    QTcpServer m_at30, m_at5;
    // Zero means that no shared port has been found yet; the search loop and the check after it
    // depend on that.
    quint16 m_port = 0;

    // A scanner over loopback only: own address 127.0.0.1 unless told otherwise.
    std::unique_ptr<LanIpScanner> scanner(const QString &own = QStringLiteral("127.0.0.1")) {
        // The address is captured by value because the scanner outlives this call, while the
        // default argument does not.
        auto s = std::make_unique<LanIpScanner>([own] { return std::optional<QString>(own); });
        s->setPort(m_port);
        return s;
    }
    // Turns the callback into a return value by running the event loop for up to 15 seconds. A
    // timeout gives a list holding "no result", so it cannot be mistaken for a scan that found
    // nothing.
    static QStringList scanWith(LanIpScanner &s) {
        std::optional<QStringList> result;
        s.scanLanIp([&](QStringList found) { result = found; });
        (void)QTest::qWaitFor([&] { return result.has_value(); }, 15000);
        return result.value_or(QStringList{QStringLiteral("no result")});
    }

private slots:
    void initTestCase() {
        // Sends Qt's standard paths to test locations, away from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
        NetworkInfoSource::setForTest(&m_network);
        // One port with a listener on 127.0.0.30 and on 127.0.0.5.
        for (int attempt = 0; attempt < 20 && !m_port; ++attempt) {
            // Port 0 lets the system pick a free port. The second listener needs that same number
            // on its own address; if it is taken there, the first is closed and another port is
            // tried, up to 20 attempts.
            if (!m_at30.listen(QHostAddress(QStringLiteral("127.0.0.30")), 0)) continue;
            if (m_at5.listen(QHostAddress(QStringLiteral("127.0.0.5")), m_at30.serverPort()))
                m_port = m_at30.serverPort();
            else
                m_at30.close();
        }
        // A failure here makes QtTest skip the remaining tests, which could not work without the
        // port.
        QVERIFY(m_port);
    }
    // The source is a member of this object, so the global pointer must be cleared before the
    // object goes away.
    void cleanupTestCase() { NetworkInfoSource::setForTest(nullptr); }
    // Runs before each test and each data row. It assigns into the same object, so the pointer
    // installed earlier stays valid.
    void init() { m_network = FakeNetwork(); }

    // The expected prefix keeps its final dot. An empty expectation stands for no value.
    void lanSegment_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("segment");
        QTest::newRow("address") << "192.168.1.20"
                                 << "192.168.1.";
        QTest::newRow("three parts") << "192.168.1" << QString();
        QTest::newRow("five parts") << "1.2.3.4.5" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void lanSegment() {
        QFETCH(QString, ip);
        QFETCH(QString, segment);
        QCOMPARE(LanIpScanner::getLanSegment(ip).value_or(QString()), segment);
    }

    void ipToInt_data() {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<qint64>("value"); // -1: none
        // The first part is the highest byte: 192, 168, 1, 20 are C0, A8, 01, 14.
        QTest::newRow("address") << "192.168.1.20" << qint64(0xC0A80114);
        // Parts are read as decimal despite the zeros: 010 is ten (0A), not octal eight.
        QTest::newRow("leading zeros") << "010.0.0.001" << qint64(0x0A000001);
        QTest::newRow("part above 255") << "10.0.0.256" << qint64(-1);
        QTest::newRow("three parts") << "1.2.3" << qint64(-1);
        QTest::newRow("letters") << "a.b.c.d" << qint64(-1);
        // The sign is refused although 4 itself is in range.
        QTest::newRow("sign") << "1.2.3.+4" << qint64(-1);
        QTest::newRow("empty part") << "1..3.4" << qint64(-1);
    }
    void ipToInt() {
        QFETCH(QString, ip);
        QFETCH(qint64, value);
        const auto got = LanIpChecker::ipToInt(ip);
        // The 64-bit type keeps values above 0x7FFFFFFF positive, so -1 cannot clash with a real
        // address.
        QCOMPARE(got ? qint64(*got) : qint64(-1), value);
    }

    void sameLan_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("same");
        QTest::newRow("same /24") << "192.168.1.20"
                                  << "192.168.1.30"
                                  << "255.255.255.0" << true;
        QTest::newRow("other /24") << "192.168.1.20"
                                   << "192.168.2.30"
                                   << "255.255.255.0" << false;
        QTest::newRow("same /16") << "192.168.1.20"
                                  << "192.168.2.30"
                                  << "255.255.0.0" << true;
        // Input that cannot be read counts as a different network.
        QTest::newRow("unreadable address") << "192.168.1.20"
                                            << "10.0.0.256"
                                            << "255.255.255.0" << false;
        QTest::newRow("unreadable mask") << "192.168.1.20"
                                         << "192.168.1.30"
                                         << "a.b.c.d" << false;
    }
    void sameLan() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, mask);
        QFETCH(bool, same);
        QCOMPARE(LanIpChecker::isSameLan(a, b, mask), same);
    }

    void currentSubnet() {
        // Must exist before the calls whose log lines are checked at the end.
        LogCapture logs;
        // No mask known (a wired PC): the two count as the same network.
        QVERIFY(
            LanIpChecker::checkWithCurrentSubnet(QStringLiteral("192.168.1.20"), QStringLiteral("10.1.1.1")));
        m_network.mask = QStringLiteral("255.255.255.0");
        QVERIFY(!LanIpChecker::checkWithCurrentSubnet(QStringLiteral("192.168.1.20"),
                                                      QStringLiteral("10.1.1.1")));
        QVERIFY(LanIpChecker::checkWithCurrentSubnet(QStringLiteral("192.168.1.20"),
                                                     QStringLiteral("192.168.1.99")));
        // The mask is still set, but its query now throws. The result falls back to the same
        // answer as with no mask, and the error text goes to the log.
        m_network.failing = QStringLiteral("mask");
        QVERIFY(
            LanIpChecker::checkWithCurrentSubnet(QStringLiteral("192.168.1.20"), QStringLiteral("10.1.1.1")));
        QVERIFY(logs.contains(QStringLiteral("获取子网掩码失败: no wifi service")));
    }

    // An empty wifi entry becomes an unset address, an empty expectation means no address is
    // returned, and an empty log entry skips the log check.
    void connectedIp_data() {
        QTest::addColumn<QString>("wifi");
        QTest::addColumn<QList<NetworkInfoSource::Interface>>("list");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("log");
        const auto lo = iface(QStringLiteral("lo"), {QStringLiteral("127.0.0.1")});
        const auto named = iface(QStringLiteral("Loopback Pseudo-Interface 1"), {QStringLiteral("10.9.9.9")});
        // Neither address may be chosen: one starts with 0, the other is IPv6.
        const auto zero =
            iface(QStringLiteral("eth0"), {QStringLiteral("0.0.0.7"), QStringLiteral("fe80::1")});
        // The IPv6 address comes first, so the search has to go on within the same interface to
        // reach 192.168.3.7.
        const auto eth1 =
            iface(QStringLiteral("eth1"), {QStringLiteral("fe80::2"), QStringLiteral("192.168.3.7")});
        const auto empty = iface(QStringLiteral("tun0"), {});
        QTest::newRow("wifi first") << "192.168.1.20" << QList{eth1} << ""
                                    << "192.168.1.20"
                                    << "";
        // Four unusable interfaces stand before eth1, including one without addresses, and none of
        // them may end the search.
        QTest::newRow("first usable interface") << "" << QList{lo, named, empty, zero, eth1} << ""
                                                << "192.168.3.7"
                                                << "";
        QTest::newRow("nothing usable") << "" << QList{lo, zero} << ""
                                        << ""
                                        << "未找到有有效IP的网络接口";
        // eth1 would be usable, but a throwing Wi-Fi query ends the lookup without trying the
        // interfaces. A merely missing Wi-Fi address does lead on to them.
        QTest::newRow("wifi query fails") << "" << QList{eth1} << "ip"
                                          << ""
                                          << "获取 IP 失败: no wifi service";
        QTest::newRow("list fails") << "" << QList<NetworkInfoSource::Interface>{} << "list"
                                    << ""
                                    << "_getFirstNonLoopbackIp: 获取 IP 失败: interface list unavailable";
    }
    void connectedIp() {
        QFETCH(QString, wifi);
        QFETCH(QList<NetworkInfoSource::Interface>, list);
        QFETCH(QString, failing);
        QFETCH(QString, expected);
        QFETCH(QString, log);
        LogCapture logs;
        m_network.ip = wifi.isEmpty() ? std::nullopt : std::optional<QString>(wifi);
        m_network.list = list;
        m_network.failing = failing;
        QCOMPARE(DeviceIpUtil::getConnectedIp().value_or(QString()), expected);
        // On failure the captured lines are printed, joined by a bar, to show what was logged
        // instead.
        if (!log.isEmpty()) QVERIFY2(logs.contains(log), qPrintable(logs.lines().join(QLatin1Char('|'))));
    }

    void tcpProbe() {
        auto s = scanner();
        std::optional<bool> open, closed;
        s->checkTcpPort(QStringLiteral("127.0.0.30"), [&](bool ok) { open = ok; });
        s->checkTcpPort(QStringLiteral("127.0.0.31"), [&](bool ok) { closed = ok; });
        QTRY_VERIFY(open.has_value() && closed.has_value());
        QVERIFY(*open);
        QVERIFY(!*closed);
    }

    // Both listeners are found, in the order in which they answered (127.0.0.5 is made to answer late).
    void scanFindsListenersInAnswerOrder() {
        auto s = scanner();
        // The replacement still calls checkTcpPort, so real sockets decide what is open and just
        // the timing of one address changes. The timer's lambda copies the callback because it
        // runs after this function has returned.
        s->setProbe([&s](const QString &ip, std::function<void(bool)> answered) {
            if (ip == QLatin1String("127.0.0.5"))
                QTimer::singleShot(150, s.get(), [&s, ip, answered] { s->checkTcpPort(ip, answered); });
            else
                s->checkTcpPort(ip, std::move(answered));
        });
        // This is the reverse of numeric order, so a result sorted by address would fail.
        QCOMPARE(scanWith(*s), (QStringList{QStringLiteral("127.0.0.30"), QStringLiteral("127.0.0.5")}));
    }

    void scanSkipsTheOwnAddress() {
        // The own address has a listener here, so it would turn up in the result if it were
        // probed.
        auto s = scanner(QStringLiteral("127.0.0.30"));
        QStringList probed;
        s->setProbe([&](const QString &ip, std::function<void(bool)> answered) {
            probed << ip;
            s->checkTcpPort(ip, std::move(answered));
        });
        QCOMPARE(scanWith(*s), QStringList{QStringLiteral("127.0.0.5")});
        // Hosts 1 to 254 less the own address leave 253; .0 and .255 are not probed.
        QCOMPARE(probed.size(), 253);
        QVERIFY(!probed.contains(QStringLiteral("127.0.0.30")));
        QCOMPARE(probed.first(), QStringLiteral("127.0.0.1"));
        QCOMPARE(probed.last(), QStringLiteral("127.0.0.254"));
    }

    // A probe that never ends cannot hold the scan past its overall limit; later answers are ignored.
    // The other probes answer at once (no real connections), so the limit alone decides when it ends.
    void overallLimitEndsTheScan() {
        auto s = scanner();
        s->setScanTimeoutMs(1000);
        // Declared outside the probe so that the unanswered callback survives the scan and can be
        // called late.
        std::function<void(bool)> stuck;
        s->setProbe([&](const QString &ip, std::function<void(bool)> answered) {
            if (ip == QLatin1String("127.0.0.77")) {
                stuck = std::move(answered);
                return;
            }
            const bool open = ip == QLatin1String("127.0.0.30") || ip == QLatin1String("127.0.0.5");
            // Answers from the event loop, after the probe call has returned, as a real connection
            // would.
            QTimer::singleShot(0, s.get(), [answered, open] { answered(open); });
        });
        int results = 0;
        QStringList found;
        s->scanLanIp([&](QStringList f) {
            ++results;
            found = f;
        });
        QTRY_COMPARE_WITH_TIMEOUT(results, 1, 15000);
        // Compared as sets, since the order of answers is not the point here.
        QCOMPARE(QSet<QString>(found.begin(), found.end()),
                 (QSet<QString>{QStringLiteral("127.0.0.30"), QStringLiteral("127.0.0.5")}));
        // Shows that .77 really was probed; calling an empty std::function would throw.
        QVERIFY(stuck);
        stuck(true); // too late: the scan has ended and reports nothing more
        // Gives a wrongly queued second result the chance to arrive before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(results, 1);
        QVERIFY(!found.contains(QStringLiteral("127.0.0.77")));
    }

    void noOwnAddressScansNothing_data() {
        QTest::addColumn<QString>("own");
        QTest::newRow("none") << QString();
        QTest::newRow("not an address") << "kitchen.local";
        // Has four dotted parts, so counting parts is not enough to refuse it.
        QTest::newRow("not dotted") << "a.b.c.d";
    }
    void noOwnAddressScansNothing() {
        QFETCH(QString, own);
        // A null string becomes an unset address; the other rows pass their text through
        // unchanged.
        LanIpScanner s([own] { return own.isNull() ? std::nullopt : std::optional<QString>(own); });
        int probes = 0;
        // Counts without answering, so a scan that did start probing would show up in the count.
        s.setProbe([&](const QString &, std::function<void(bool)>) { ++probes; });
        std::optional<QStringList> result;
        s.scanLanIp([&](QStringList found) { result = found; });
        // There is no wait, so the callback must already have run inside scanLanIp, with an empty
        // list and not left uncalled.
        QCOMPARE(result, std::optional<QStringList>(QStringList()));
        QCOMPARE(probes, 0);
    }
};

// Creates the application object that the sockets and timers in these tests need.
QTEST_MAIN(TestLanIp)
#include "test_lan_ip.moc"
