/*
 * Checks how a link status is derived from socket state, a waiting retry, the attempt count and a
 * flag for an unreadable card list. The table-driven and blocked-pull tests feed `update` and
 * `setPullBlocked` by hand under a simulated clock, so the expected offline times are exact. The
 * last test follows a real client against a local cashier on the system clock. All of them compare
 * through one text form, which joins the state with the attempt number or the time the link went
 * down.
 */
#include "link/link_status.h"
#include "link_test_support.h"

#include <QtTest>

namespace {

const QDateTime kStart(QDate(2026, 12, 15), QTime(11, 0));

// The arguments of one `LinkStatus::update` call; `pending` says that a reconnect is scheduled
// while the socket is down.
struct Step {
    SocketStatus status;
    bool pending;
    int attempts;
};

QString stateText(const LinkStatus &s) {
    switch (s.state()) {
    case LinkStatus::State::linked:
        return QStringLiteral("linked");
    case LinkStatus::State::connecting:
        return QStringLiteral("connecting %1").arg(s.attempt());
    case LinkStatus::State::offline:
        return QStringLiteral("offline %1").arg(s.downSince().toString(QStringLiteral("HH:mm")));
    case LinkStatus::State::unreadable:
        return QStringLiteral("unreadable");
    }
    // The switch has no default, so this empty text is reached only by a value outside the four
    // states and matches no expected string.
    return {};
}

} // namespace

// Lets the test table carry the steps through Qt's meta-type system; the macro has to stand at
// global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestLinkStatus : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the standard paths at test locations, away from the user's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each step is one minute after the previous; the expected text is the state after the last step.
    void followsTheClient_data() {
        using S = SocketStatus;
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("before any link") << QList<Step>{} << "offline 11:00";
        QTest::newRow("first connect") << QList<Step>{{S::connecting, false, 0}} << "connecting 0";
        QTest::newRow("linked") << QList<Step>{{S::connecting, false, 0}, {S::connected, false, 0}}
                                << "linked";
        // A closed socket with a retry scheduled counts as connecting, not offline.
        QTest::newRow("dropped, retry waits")
            << QList<Step>{{S::connected, false, 0}, {S::disconnected, false, 0}, {S::disconnected, true, 1}}
            << "connecting 1";
        QTest::newRow("second retry opens")
            << QList<Step>{{S::connected, false, 0}, {S::disconnected, true, 1}, {S::connecting, false, 2}}
            << "connecting 2";
        // The steps run at 11:01, 11:02, 11:03 and 11:04. The link is lost at 11:02, and neither
        // the failed retry nor giving up at 11:04 moves that time.
        QTest::newRow("gave up: offline since the drop") << QList<Step>{{S::connected, false, 0},
                                                                        {S::disconnected, true, 1},
                                                                        {S::connecting, false, 3},
                                                                        {S::disconnected, false, 3}}
                                                         << "offline 11:02";
        QTest::newRow("back after retries")
            << QList<Step>{{S::connected, false, 0}, {S::disconnected, true, 1}, {S::connected, false, 0}}
            << "linked";
    }
    void followsTheClient() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, expected);
        QDateTime now = kStart;
        // The clock captures `now` by reference, so moving the variable moves the time the status
        // sees.
        LinkStatus status([&] { return now; });
        for (const Step &s : steps) {
            // The clock advances before the update, so the first step falls at 11:01 and 11:00
            // stays the construction time.
            now = now.addSecs(60);
            status.update(s.status, s.pending, s.attempts);
        }
        QCOMPARE(stateText(status), expected);
    }

    // While the cashier's card list cannot be read the status says so, whatever the socket does; once it
    // can be read again the socket's own state shows.
    void pullBlockedWinsOverTheSocket() {
        using S = SocketStatus;
        QDateTime now = kStart;
        LinkStatus status([&] { return now; });
        status.update(S::connected, false, 0);
        status.setPullBlocked(true);
        QCOMPARE(stateText(status), QStringLiteral("unreadable"));
        for (const Step &s : QList<Step>{{S::disconnected, false, 0},
                                         {S::connecting, false, 0},
                                         {S::connected, false, 0},
                                         {S::disconnected, true, 1}}) {
            status.update(s.status, s.pending, s.attempts);
            QCOMPARE(stateText(status), QStringLiteral("unreadable"));
        }
        status.update(S::connected, false, 0);
        status.setPullBlocked(false);
        QCOMPARE(stateText(status), QStringLiteral("linked"));
        status.setPullBlocked(true);
        // The pull was blocked at 11:00 and the socket drops at 11:02. Once unblocked, the status
        // reports 11:00, because the outage counts from when the display stopped being linked.
        now = now.addSecs(120);
        status.update(S::disconnected, false, 0);
        status.setPullBlocked(false);
        QCOMPARE(stateText(status), QStringLiteral("offline 11:00"));
    }

    // Against a real peer: a drop shows the retry within its delay and the reconnect shows linked again;
    // a peer that stays away ends offline, after the dialog the program shows when the client gives up.
    void dropReconnectAndGiveUp() {
        LogCapture logs;
        FakeScreens screens;
        auto cashier = std::make_unique<TestCashier>();
        QVERIFY(cashier->listen());
        WebSocketClient client;
        WebSocketClient::Timing fast;
        // Short reconnect delays let all the attempts run out within the 5 s wait below.
        fast.reconnectUnitMs = 30;
        client.setTiming(fast);
        client.configure(QStringLiteral("127.0.0.1"), cashier->port());
        WiredLink wired(&client);
        LinkStatus status;
        status.follow(&client);
        QStringList seen;
        connect(&status, &LinkStatus::changed, this, [&] { seen << stateText(status).section(' ', 0, 1); });
        client.connect(true);
        QTRY_COMPARE(status.state(), LinkStatus::State::linked);

        // Forgets the first connection, so the single "linked" counted below belongs to the
        // reconnect.
        seen.clear();
        cashier->dropAll();
        // Looks in the recorded changes because the retry state may pass too quickly for polling
        // to catch it.
        QTRY_VERIFY2(seen.contains(QStringLiteral("connecting 1")), qPrintable(seen.join(QLatin1Char(','))));
        QTRY_COMPARE(status.state(), LinkStatus::State::linked);
        QCOMPARE(seen.count(QStringLiteral("linked")), 1);

        // Stops listening before dropping the peers, so that no retry can get back in; the earlier
        // drop left the server open.
        cashier->close();
        cashier->dropAll();
        QTRY_COMPARE_WITH_TIMEOUT(screens.dialogs.size(), 1, 5000);
        QCOMPARE(status.state(), LinkStatus::State::offline);
        QVERIFY(status.downSince().secsTo(QDateTime::currentDateTime()) < 60);
        client.dispose();
    }
};

// Runs on a core application, so no display is needed.
QTEST_GUILESS_MAIN(TestLinkStatus)
#include "test_link_status.moc"
