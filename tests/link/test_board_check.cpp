#include "device/sp_util.h"
#include "link/board_check_timer.h"
#include "link/cashier_messages.h"
#include "link/link_status.h"
#include "link_test_support.h"

#include <QtTest>

namespace bj = boost::json;
using CashierMessages::pullApi;

namespace {
QString cardList() {
    QFile file(QStringLiteral(KDS_FIXTURES_DIR "/link/two_lines.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).simplified();
}

QString answer(const bj::object &request) {
    const bj::value *api = request.at("data").as_object().at("message").as_object().if_contains("api");
    const QString name = api && api->is_string() ? QString::fromUtf8(api->as_string().c_str()) : QString();
    if (name == pullApi)
        return TestCashier::frame(
            QStringLiteral("response"), QStringLiteral("cid-1"),
            QStringLiteral("\"api\":\"%1\",\"retCode\":\"00\",\"message\":%2").arg(name, cardList()));
    return TestCashier::frame(QStringLiteral("response"), QStringLiteral("cid-1"),
                              QStringLiteral("\"api\":\"%1\",\"retCode\":\"01\",\"retMsg\":\"x\"").arg(name));
}

DishStatusTrans oneUnit() {
    return {KdsDishStatusTransType::cookingFinish,
            {{QStringLiteral("101"), 1.0, QStringLiteral("[\"2\"]"), 5}}};
}
} // namespace

// The quiet board check: a reconnect's pull and the timer's pull show nothing and never take the slot
// from a cook's tap; the link status tells what a check corrected for a few seconds.
class TestBoardCheck : public QObject {
    Q_OBJECT

    struct Kds {
        WebSocketClient client;
        WiredLink wired{&client};
        CashierSession &session = wired.session;
        explicit Kds(quint16 port) {
            WebSocketClient::Timing t;
            t.heartbeatMs = 60000;
            client.setTiming(t);
            client.configure(QStringLiteral("127.0.0.1"), port);
        }
    };

    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<FakeScreens> m_screens;
    std::unique_ptr<TestCashier> m_cashier;
    QTemporaryDir m_prefs;
    // Requests the cashier holds instead of answering, with their peers.
    QList<std::pair<QWebSocket *, bj::object>> m_held;
    bool m_hold = false;

    int requestsFor(const QString &api) const {
        int n = 0;
        for (const QString &text : std::as_const(m_cashier->received))
            if (text.contains(QStringLiteral("\"type\":\"request\"")) && text.contains(api)) ++n;
        return n;
    }
    void releaseHeld() {
        const auto held = std::exchange(m_held, {});
        for (const auto &[peer, request] : held)
            peer->sendTextMessage(answer(request));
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
        m_hold = false;
        m_held.clear();
        m_cashier->onRequest = [this](QWebSocket *peer, const bj::object &request) {
            if (m_hold)
                m_held.append({peer, request});
            else
                peer->sendTextMessage(answer(request));
        };
    }
    void cleanup() {
        m_cashier.reset();
        m_screens.reset();
        m_logs.reset();
    }

    // A reconnect pulls by itself, quietly: busy for the one-at-a-time rule, but nothing held on screen.
    void reconnectPullIsQuiet() {
        Kds kds(m_cashier->port());
        QList<std::pair<bool, bool>> seen; // (busy, holds taps)
        QObject watching;
        connect(&kds.session, &CashierSession::busyChanged, &watching, [&] {
            seen.append({kds.session.isBusy(), kds.session.holdsTaps()});
        });
        kds.client.connect(true);
        QTRY_VERIFY(kds.wired.store.state().has_value());
        QVERIFY(seen.contains(std::pair{true, false}));
        QVERIFY(!seen.contains(std::pair{true, true}));
        QVERIFY(!kds.session.isBusy());
    }

    // A tap during a quiet pull is not refused: it waits, holding the screen, and goes out after the answer.
    void tapDuringQuietPullWaitsForIt() {
        Kds kds(m_cashier->port());
        kds.client.connect(true);
        QTRY_VERIFY(kds.wired.store.state().has_value());
        m_hold = true;
        kds.session.pullQuietly();
        QTRY_COMPARE(m_held.size(), 1);
        QVERIFY(kds.session.isQuiet());
        std::optional<bool> operated;
        kds.session.dishStatusTrans(oneUnit(), [&](bool ok) { operated = ok; });
        QVERIFY(kds.session.holdsTaps());
        QVERIFY(!operated.has_value());
        // A second tap meanwhile is one too many, as with any request in flight.
        std::optional<bool> second;
        kds.session.dishStatusTrans(oneUnit(), [&](bool ok) { second = ok; });
        QCOMPARE(second, std::optional<bool>(false));
        QTest::qWait(100);
        QCOMPARE(requestsFor(CashierMessages::optApi), 0);

        releaseHeld();
        QTRY_COMPARE(requestsFor(CashierMessages::optApi), 1);
        QVERIFY(kds.session.holdsTaps());
        releaseHeld();
        QTRY_VERIFY(operated.has_value()); // answered (the cashier refused it; what matters is it went out)
        QVERIFY(!kds.session.isBusy());
    }

    // A check that falls due while a request runs waits until the link has been idle for the grace time.
    void checkWaitsForAnIdleLink() {
        Kds kds(m_cashier->port());
        BoardCheckTimer check(&kds.session);
        check.setIntervalMs(150);
        check.setIdleGraceMs(200);
        kds.client.connect(true); // the authentication starts the interval
        QTRY_VERIFY(kds.wired.store.state().has_value());
        const int pullsBefore = requestsFor(pullApi);

        m_hold = true;
        kds.session.dishStatusTrans(oneUnit());
        QTRY_COMPARE(m_held.size(), 1);
        QTRY_VERIFY(check.deferred());
        QTest::qWait(400);
        QCOMPARE(requestsFor(pullApi), pullsBefore); // never beside the tap

        m_hold = false;
        releaseHeld();
        QTRY_VERIFY(requestsFor(pullApi) > pullsBefore);
        QTRY_VERIFY(!kds.session.isBusy());
    }

    void correctionIsShownForAWhile() {
        QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-18T12:34:00"), Qt::ISODate);
        LinkStatus status([&now] { return now; });
        status.setCorrectionShownMs(100);
        QVERIFY(!status.verifiedAt().isValid());
        status.noteVerified(0);
        QCOMPARE(status.verifiedAt(), now);
        QCOMPARE(status.correctionShown(), 0);
        now = now.addSecs(60);
        status.noteVerified(3);
        QCOMPARE(status.verifiedAt(), now);
        QCOMPARE(status.correctionShown(), 3);
        QTRY_COMPARE(status.correctionShown(), 0);
    }
};

QTEST_MAIN(TestBoardCheck)
#include "test_board_check.moc"
