#include "device/sp_util.h"
#include "link/cashier_messages.h"
#include "link/link_status.h"
#include "link_test_support.h"

#include <QElapsedTimer>
#include <QtTest>

namespace bj = boost::json;
using CashierMessages::pullApi;

namespace {
QString cardList(int version = 5) {
    QFile file(QStringLiteral(KDS_FIXTURES_DIR "/link/two_lines.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll())
        .simplified()
        .replace(QStringLiteral("\"version\":5"), QStringLiteral("\"version\":%1").arg(version));
}

QString pullAnswer(int version) {
    return TestCashier::frame(
        QStringLiteral("response"), QStringLiteral("cid-1"),
        QStringLiteral("\"api\":\"%1\",\"retCode\":\"00\",\"message\":%2").arg(pullApi, cardList(version)));
}

std::optional<qint64> versionOf(const HomeCardSourceDataNotifier &store, const QString &itemId) {
    if (!store.state()) return std::nullopt;
    for (const ItemList &line : store.state()->lines())
        if (line.itemId() == itemId) return line.version();
    return std::nullopt;
}
} // namespace

// The link to a cashier that goes away during service and comes back: the display heals without a sign-in,
// a late refusal does not end it for good, and a pull that keeps failing the same way is not retried in a
// silent loop.
class TestLinkHealing : public QObject {
    Q_OBJECT

    // A KDS wired as the program wires it, with every wait shrunk to milliseconds.
    struct Kds {
        WebSocketClient client;
        WiredLink wired{&client};
        LinkStatus status;
        CashierSession &session = wired.session;

        explicit Kds(quint16 port) {
            WebSocketClient::Timing t;
            t.heartbeatMs = 60000;
            t.reconnectUnitMs = 20;
            client.setTiming(t);
            client.configure(QStringLiteral("127.0.0.1"), port);
            session.setRequestTimeoutMs(5000);
            session.healer()->setSchedule(ReconnectSchedule({40, 120, 2.0, 0.0}));
            session.healer()->setSlowIntervalMs(400);
            status.follow(&session);
        }
    };

    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<FakeScreens> m_screens;
    std::unique_ptr<TestCashier> m_cashier;
    QTemporaryDir m_prefs;
    int m_pullVersion = 5;

    void answerPulls() {
        m_cashier->onRequest = [this](QWebSocket *peer, const bj::object &) {
            peer->sendTextMessage(pullAnswer(m_pullVersion));
        };
    }
    // Connected as a reconnect connects: authenticated by itself, then the card list pulled.
    bool linkedAndLoaded(Kds &kds) {
        kds.client.connect(true);
        return QTest::qWaitFor([&] { return kds.wired.store.state().has_value(); }, 5000) &&
               kds.status.state() == LinkStatus::State::linked;
    }
    // The cashier goes away until the disconnection dialog shows.
    bool cashierGoneUntilTheDialog() {
        m_cashier->close();
        m_cashier->dropAll();
        return QTest::qWaitFor([&] { return m_screens->dialogs.size() == 1; }, 5000);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
    }
    void init() {
        m_logs = std::make_unique<LogCapture>();
        m_screens = std::make_unique<FakeScreens>();
        m_cashier = std::make_unique<TestCashier>();
        QVERIFY(m_cashier->listen());
        m_pullVersion = 5;
        answerPulls();
    }
    void cleanup() {
        m_cashier.reset();
        m_screens.reset();
        m_logs.reset();
    }

    // The cashier restarts: the three quick attempts fail, the dialog shows, attempts go on behind it
    // without stacking more dialogs, and when the cashier is back the display authenticates, pulls the
    // board as it now is and closes the dialog by itself. Nobody signs in.
    void cashierBackAfterTheDialog() {
        Kds kds(m_cashier->port());
        QVERIFY(linkedAndLoaded(kds));
        const quint16 port = m_cashier->port();

        QVERIFY(cashierGoneUntilTheDialog());
        QCOMPARE(m_screens->dialogs.first().content, QStringLiteral("kds_main_cashier_login_tips"));
        QVERIFY(kds.session.healer()->active());
        QTRY_VERIFY(kds.session.healer()->attempts() >= 3);
        QCOMPARE(m_screens->dialogs.size(), 1);
        QVERIFY(kds.status.state() != LinkStatus::State::linked);
        QCOMPARE(versionOf(kds.wired.store, QStringLiteral("100")), std::optional<qint64>(5)); // cards kept

        m_pullVersion = 6; // the board moved on while the display was away
        const int authsBefore = m_cashier->countReceived(QStringLiteral("auth"));
        QVERIFY(m_cashier->listen(port));
        QTRY_COMPARE_WITH_TIMEOUT(versionOf(kds.wired.store, QStringLiteral("100")), std::optional<qint64>(6),
                                  5000);
        QCOMPARE(m_screens->closedDialogs, QList<int>{1});
        QCOMPARE(m_cashier->countReceived(QStringLiteral("auth")), authsBefore + 1);
        QCOMPARE(kds.client.status(), SocketStatus::connected);
        QCOMPARE(kds.status.state(), LinkStatus::State::linked);
        QVERIFY(!kds.session.healer()->active());
        QVERIFY(m_screens->routes.isEmpty());
        // The background attempts logged at most one line a minute.
        QCOMPARE(m_logs->lines().filter(QStringLiteral("in the background")).size(), 1);
    }

    // The dialog's button still leads to the sign-in, and nothing reconnects behind the sign-in's back.
    void confirmingTheDialogStopsHealing() {
        Kds kds(m_cashier->port());
        QVERIFY(linkedAndLoaded(kds));
        const quint16 port = m_cashier->port();
        QVERIFY(cashierGoneUntilTheDialog());
        QTRY_VERIFY(kds.session.healer()->attempts() >= 1);

        m_screens->dialogs.first().onConfirm();
        QCOMPARE(m_screens->routes, QStringList{QStringLiteral("/login")});
        QVERIFY(!kds.session.healer()->active());
        QVERIFY(m_cashier->listen(port));
        QTest::qWait(400); // several backoff delays: an attempt would have come
        QVERIFY(m_cashier->peers.isEmpty());
        QCOMPARE(kds.client.status(), SocketStatus::disconnected);
    }

    // One "auth" refusal on a good link: the reason is shown and logged as a refusal is, and the link heals
    // as a lost one does: authenticated, pulled, dialog closed.
    void lateAuthRefusalHeals() {
        Kds kds(m_cashier->port());
        QVERIFY(linkedAndLoaded(kds));
        m_cashier->sendToAll(
            TestCashier::frame(QStringLiteral("auth"), QStringLiteral("cid-1"),
                               QStringLiteral(R"("message":{"status":"01","message":"该KDS已在别处登录"})")));
        QTRY_COMPARE(m_screens->dialogs.size(), 1);
        QCOMPARE(m_screens->dialogs.first().content, QStringLiteral("该KDS已在别处登录"));
        QVERIFY(m_logs->contains(QStringLiteral("Auth failed. Client ID: cid-1")));

        QTRY_COMPARE_WITH_TIMEOUT(m_screens->closedDialogs, QList<int>{1}, 5000);
        QTRY_COMPARE(m_cashier->countReceived(QStringLiteral("request")), 2);
        QCOMPARE(m_cashier->countReceived(QStringLiteral("auth")), 2);
        QTRY_COMPARE(kds.status.state(), LinkStatus::State::linked);
        QVERIFY(!kds.session.healer()->active());
        QVERIFY(m_screens->routes.isEmpty());
    }

    // A refusal of the sign-in's own authentication stays the sign-in's: no background reconnects.
    void signInRefusalDoesNotHeal() {
        Kds kds(m_cashier->port());
        m_cashier->authStatus = QStringLiteral("01");
        bool up = false;
        kds.session.connect(QStringLiteral("127.0.0.1"), m_cashier->port(), [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        QStringList reasons;
        kds.session.authenticate([&](const QString &r) { reasons << r; }, [] {});
        QTRY_COMPARE(reasons.size(), 1);
        QVERIFY(!kds.session.healer()->active());
        QVERIFY(m_screens->dialogs.isEmpty());
    }

    void repeatedPullFailure_data() {
        QTest::addColumn<QString>("answer"); // sent before the cashier closes the link; none when empty
        QTest::addColumn<QString>("cause");
        // The transport's own words for the close follow.
        QTest::newRow("the link closes on every pull") << QString() << "the link closed: ";
        QTest::newRow("every pull refused") << R"("retCode":"01","retMsg":"系统繁忙")"
                                            << "the cashier refused it: 系统繁忙";
        QTest::newRow("every answer unreadable") << R"("retCode":"00","message":{"itemList":"x"})"
                                                 << "unreadable answer: ";
    }
    // The same automatic pull failing the same way three times in a row: reconnecting stops, one line says
    // why, the link status shows it, and the pull is retried on the slow schedule until it works again.
    void repeatedPullFailure() {
        QFETCH(QString, answer);
        QFETCH(QString, cause);
        Kds kds(m_cashier->port());
        m_cashier->onRequest = [answer](QWebSocket *peer, const bj::object &) {
            if (!answer.isEmpty())
                peer->sendTextMessage(
                    TestCashier::frame(QStringLiteral("response"), QStringLiteral("cid-1"),
                                       QStringLiteral("\"api\":\"%1\",").arg(pullApi) + answer));
            peer->close();
        };
        QElapsedTimer clock;
        qint64 blockedAt = -1;
        connect(&kds.session, &CashierSession::pullBlockedChanged, this, [&] {
            if (kds.session.isPullBlocked()) blockedAt = clock.elapsed();
        });
        QList<qint64> authsAt;
        connect(&kds.client, &WebSocketClient::statusChanged, this, [&](SocketStatus s) {
            if (s == SocketStatus::connected) authsAt << clock.elapsed();
        });
        clock.start();
        kds.client.connect(true);
        QTRY_VERIFY_WITH_TIMEOUT(kds.session.isPullBlocked(), 5000);

        QCOMPARE(m_cashier->countReceived(QStringLiteral("request")), 3);
        QCOMPARE(kds.status.state(), LinkStatus::State::unreadable);
        QTRY_COMPARE(kds.client.status(), SocketStatus::disconnected);
        QVERIFY(!kds.client.hasPendingReconnect());
        const QStringList lines =
            m_logs->lines().filter(QStringLiteral("The card list could not be read 3 times in a row ("));
        QCOMPARE(lines.size(), 1);
        const QString line = lines.first();
        QVERIFY2(line.contains(QStringLiteral("(") + cause), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("; reconnecting stopped, retrying every 0.4 s")),
                 qPrintable(line));

        // Still failing on the first slow retry: no second line, still shown, retried again.
        const int linksBefore = int(authsAt.size());
        QTRY_VERIFY_WITH_TIMEOUT(authsAt.size() > linksBefore, 5000);
        QVERIFY2(authsAt.at(linksBefore) - blockedAt >= 380,
                 qPrintable(QString::number(authsAt.at(linksBefore) - blockedAt)));
        QTRY_VERIFY_WITH_TIMEOUT(m_cashier->countReceived(QStringLiteral("request")) >= 4, 5000);
        QTRY_COMPARE(kds.client.status(), SocketStatus::disconnected);
        QVERIFY(kds.session.isPullBlocked());

        // The cashier's data can be read again: the next slow retry brings the board back.
        answerPulls();
        QTRY_VERIFY_WITH_TIMEOUT(!kds.session.isPullBlocked(), 5000);
        QTRY_VERIFY(kds.wired.store.state().has_value());
        QTRY_COMPARE(kds.status.state(), LinkStatus::State::linked);
        QVERIFY(m_logs->contains(QStringLiteral("The card list can be read again")));
        QCOMPARE(m_logs->lines().count(line), 1);
        QVERIFY(m_screens->dialogs.isEmpty());
    }
};

QTEST_MAIN(TestLinkHealing)
#include "test_link_healing.moc"
