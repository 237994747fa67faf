/*
 * Starts a simulated cashier as a separate process and drives complete KDS stacks against it over
 * loopback sockets. Within a stack the parts are joined by pointers, and the tests watch what
 * reaches the store, the bus, the toasts and the logs. The usual order is connect, authenticate,
 * pull and then operate, because an operation is built from a pulled line. Three tests share the
 * simulator started in initTestCase, so its output grows from one to the next; the fault tests
 * start their own with other switches.
 */
#include "app/app_cashier_link.h"
#include "device/local_repository.h"
#include "device/sp_util.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/web_socket_handle.h"
#include "link_test_support.h"
#include "sim_process.h"

#include <QtTest>

namespace bj = boost::json;

// The KDS against the kds-sim main cashier: authentication, the card list, an operation and the push
// that reaches every linked KDS.
class TestCashierSimulator : public QObject {
    Q_OBJECT

    struct Kds {
        // Declaration order matters: later members take the addresses of earlier ones, and
        // destruction runs in reverse, so the pointers stay valid until their users are gone.
        WebSocketClient client;
        WebSocketHandle handle{&client};
        HomeCardSourceDataNotifier store;
        EventBusUtil bus;
        CardSourceApplier applier{&store, &bus};
        AppCashierLink link{&handle, &applier, &store};
        QList<MqttKdsContent> cardEvents;
        EventBusSubscription subscription;

        // The id is captured by value because the source function outlives this argument.
        explicit Kds(const QString &kdsId) {
            applier.setKdsIdSource([kdsId] { return kdsId; });
            handle.setUserNameSource(
                [] { return QStringLiteral("13800000000"); }); // the cashier wants an operator
            // The callback holds this, so a Kds must stay where it was built. The subscription is
            // the last member and is therefore destroyed before the list and the bus.
            subscription = bus.listen<CardDataEvent>(
                [this](const CardDataEvent &e) { cardEvents.append(e.push.content); });
        }
        // Needs a filled store, so call it after a pull. An unknown id gives an empty line without
        // a version, which simply fails the version comparisons.
        ItemList line(const QString &id) const {
            for (const ItemList &l : store.state()->lines())
                if (l.itemId() == id) return l;
            return {};
        }
    };

    SimProcess m_sim;
    QTemporaryDir m_prefs;

    // Links `kds` under `cashierId`; gives the refusal reason, or a null text on success.
    QString link(Kds &kds, const QString &cashierId, quint16 port = 0) {
        // The repository is one instance for the whole process, so the id is saved just before
        // connecting; linking a second Kds overwrites the id of the first.
        LocalRepository::instance().saveCashierId(cashierId);
        bool up = false;
        // Port 0 stands for the shared simulator; the fault tests pass the port of their own.
        kds.handle.connect(QStringLiteral("127.0.0.1"), port ? port : m_sim.port(),
                           [&](bool ok) { up = ok; });
        if (!QTest::qWaitFor([&] { return up; }, 5000)) return QStringLiteral("no link");
        // Has no value until one of the two callbacks runs, which is what the wait below looks
        // for.
        std::optional<QString> outcome;
        kds.handle.authenticate(
            [&](const QString &reason) { outcome = reason.isNull() ? QString("") : reason; },
            [&] { outcome = QString(); });
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 5000)) return QStringLiteral("no answer");
        return *outcome;
    }
    static bool pull(Kds &kds) {
        std::optional<bool> result;
        kds.handle.pullKdsCardData(false, [&](bool ok) { result = ok; });
        // True takes three things: an answer within 5 seconds, a successful one, and a store that
        // now holds a state.
        return QTest::qWaitFor([&] { return result.has_value(); }, 5000) && *result && kds.store.state();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Redirects the settings to a temporary directory before any test saves a cashier id.
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
#ifndef KDS_SIM_EXE
        // A skip in initTestCase skips the whole class, so the tests do not fail for want of the
        // program.
        QSKIP("kds-sim is not built");
#endif
        // Zero orders per minute keeps the board still, so the line count of 30 and the exact
        // version steps below can be relied on.
        QVERIFY(m_sim.start({QStringLiteral("--accept-cashier"), QStringLiteral("42"),
                             QStringLiteral("--accept-cashier"), QStringLiteral("43"),
                             QStringLiteral("--orders-per-minute"), QStringLiteral("0"),
                             QStringLiteral("--lines"), QStringLiteral("30")}));
    }
    void cleanupTestCase() {
        m_sim.stop();
        // A simulator that crashed or ended with an error code fails the run here, even if the
        // tests themselves passed.
        QCOMPARE(m_sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_sim.exitCode(), 0);
    }

    void unknownCashierIsRefused() {
        LogCapture logs;
        Kds kds(QStringLiteral("7"));
        const QString reason = link(kds, QStringLiteral("7"));
        // The cashier's own refusal, not this helper's "no link" / "no answer".
        QVERIFY(!reason.isEmpty());
        QCOMPARE_NE(reason, QStringLiteral("no link"));
        QCOMPARE_NE(reason, QStringLiteral("no answer"));
        // The output comes from another process and may lag behind the socket's answer, so it is
        // polled instead of checked once.
        QTRY_VERIFY(m_sim.output().contains("auth of cashierId \"7\" refused"));
        QCOMPARE(kds.client.status(), SocketStatus::disconnected);
    }

    void operationReachesEveryKds() {
        LogCapture logs;
        FakeScreens screens;
        Kds a(QStringLiteral("42")), b(QStringLiteral("43"));
        QCOMPARE(link(a, QStringLiteral("42")), QString());
        QCOMPARE(link(b, QStringLiteral("43")), QString());
        QVERIFY(pull(a));
        QVERIFY(pull(b));
        QCOMPARE(a.store.state()->lines().size(), 30);
        // Both stations must start from the same board, or the later comparison of their counts
        // would prove nothing.
        QCOMPARE(a.store.state()->toJson(), b.store.state()->toJson());

        // A line with a unit waiting at side ingredients.
        std::optional<ItemList> target;
        // There is no break, so the last matching line is taken. The search includes the quotes,
        // so "1" cannot match inside a longer number such as "12".
        for (const ItemList &l : a.store.state()->lines())
            if (l.preparingNum().value_or(0) >= 1 && l.lifeCycle()->contains(QStringLiteral("\"1\"")))
                target = l;
        QVERIFY(target);
        const QString id = *target->itemId();
        const qint64 version = *target->version();
        const DishStatusTrans operation{KdsDishStatusTransType::sideIngredientsFinish,
                                        {{id, 1.0, target->lifeCycle(), version}}};
        std::optional<bool> result;
        a.handle.dishStatusTrans(operation, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(*result);
        // For b the change can come only by push, as it sent nothing. From version 5 with 2 units
        // preparing, both boards must reach version 6 with 1 unit.
        QTRY_COMPARE(b.line(id).version(), std::optional<qint64>(version + 1));
        QTRY_COMPARE(a.line(id).version(), std::optional<qint64>(version + 1));
        QCOMPARE(a.line(id).preparingNum(), std::optional<double>(*target->preparingNum() - 1));
        QCOMPARE(b.line(id).preparingNum(), a.line(id).preparingNum());
        // The operating KDS hears of its finish twice (its answer and its own push); the other not at all.
        QTRY_COMPARE(a.cardEvents.size(), 2);
        QCOMPARE(a.cardEvents.last().optKdsDeviceId(), std::optional<QString>(QStringLiteral("42")));
        // b has applied the push (its version rose above); its bus has delivered whatever that fired.
        bool drained = false;
        // An event that must not come cannot be waited for. This one is fired after the push was
        // applied, so once it arrives, events queued before it have been delivered too.
        const EventBusSubscription sentinel =
            b.bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { drained = true; });
        b.bus.refreshCardSourceDataTimeoutLevelEvent();
        QTRY_VERIFY(drained);
        QVERIFY(b.cardEvents.isEmpty());

        // The same operation again carries a stale version: refused with the cashier's reason.
        result.reset();
        // The operation still holds the version from before the first finish, while the board is
        // one ahead. A single toast and an unchanged version show that nothing moved twice.
        a.handle.dishStatusTrans(operation, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(screens.centerToasts.size(), 1);
        QCOMPARE(a.line(id).version(), std::optional<qint64>(version + 1));
        QVERIFY(m_sim.output().contains("optKdsItem"));
    }

    // A dish gesture while the link is down is refused aloud, not dropped with only a log line.
    void operationWithoutLinkIsRefusedAloud() {
        LogCapture logs;
        FakeScreens screens;
        Kds kds(QStringLiteral("42"));
        QCOMPARE(link(kds, QStringLiteral("42")), QString());
        QVERIFY(pull(kds));
        const ItemList target = kds.store.state()->lines().first();
        const DishStatusTrans operation{KdsDishStatusTransType::sideIngredientsFinish,
                                        {{target.itemId(), 1.0, std::nullopt, std::nullopt}}};
        // Cut after the pull, so the store still shows lines to operate on while there is no link.
        kds.client.dispose();
        // Earlier tests have already left this word in the shared output, so the count is compared
        // with a baseline instead of zero.
        const qsizetype sentBefore = m_sim.output().count("optKdsItem");
        // Goes through the app's link object, as a gesture would, not straight to the handle as in
        // the test above.
        kds.link.dishStatusTrans(operation);
        QCOMPARE(screens.centerToasts, QStringList{QStringLiteral("kds_link_down_operation_refused")});
        QVERIFY(logs.contains(QStringLiteral("dish operation 1 refused: no link to the main cashier")));
        // Gives an operation sent by mistake time to show up in the simulator's output before the
        // count is compared.
        QTest::qWait(100);
        QCOMPARE(m_sim.output().count("optKdsItem"), sentBefore);
    }

    // The simulator's fault switches, as the KDS experiences them.
    void silentCashierIsDetected() {
        LogCapture logs;
        SimProcess silent;
        QVERIFY(silent.start(
            {QStringLiteral("--silent"), QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds(QStringLiteral("42"));
        WebSocketClient::Timing t;
        // Shortened so that the missing heartbeat answer is noticed within the 5 seconds
        // QTRY_VERIFY waits by default.
        t.heartbeatMs = 50;
        t.heartbeatAnswerMs = 120;
        kds.client.setTiming(t);
        bool up = false;
        // Connects without link(), whose authentication would wait in vain for a cashier that does
        // not answer.
        kds.handle.connect(QStringLiteral("127.0.0.1"), silent.port(), [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        QTRY_VERIFY(logs.contains(QStringLiteral("client heartbeat timeout, disconnecting")));
        kds.client.dispose();
    }

    void droppedLinkIsReported() {
        FakeScreens screens;
        SimProcess dropping;
        QVERIFY(dropping.start({QStringLiteral("--drop-after"), QStringLiteral("1"),
                                QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds(QStringLiteral("42"));
        QCOMPARE(link(kds, QStringLiteral("42"), dropping.port()), QString());
        QTRY_COMPARE_WITH_TIMEOUT(screens.centerToasts, QStringList{QStringLiteral("socket连接已关闭")},
                                  5000);
        // Either a reconnect is scheduled or one is already under way or done; both show that the
        // client did not just stay down.
        QVERIFY(kds.client.hasPendingReconnect() || kds.client.status() != SocketStatus::disconnected);
        kds.client.dispose();
    }

    void lateAnswerExpiresAndPullsAgain() {
        SimProcess slow;
        QVERIFY(slow.start({QStringLiteral("--delay-answers"), QStringLiteral("1"),
                            QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds(QStringLiteral("42"));
        // Much shorter than the delay asked of the simulator, so the pull expires first and
        // reports false before its answer arrives.
        kds.handle.setRequestTimeoutMs(200);
        QCOMPARE(link(kds, QStringLiteral("42"), slow.port()), QString());
        std::optional<bool> result;
        kds.handle.pullKdsCardData(false, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QVERIFY(kds.handle.isBusy()); // the fresh pull is on its way
        // The delayed answer of the first pull still fills the store (answers carry no request id).
        QTRY_VERIFY_WITH_TIMEOUT(kds.store.state().has_value(), 5000);
        kds.client.dispose();
    }
};

QTEST_MAIN(TestCashierSimulator)
#include "test_cashier_simulator.moc"
