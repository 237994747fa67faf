#include "app/app_cashier_link.h"
#include "device/local_repository.h"
#include "device/sp_util.h"
#include "kitchen/board_difference.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/web_socket_handle.h"
#include "link_test_support.h"
#include "sim_process.h"

#include <QSet>
#include <QTcpSocket>
#include <QtTest>
#include <csignal>
#include <sys/types.h>

namespace bj = boost::json;

// The KDS against kds-sim's fault switches and its checks of what a KDS sends: unreadable frames while a
// request waits, a link cut while orders keep coming, the push of an operation before its answer, and
// the refusals that keep a wrong client from passing.
class TestCashierSimulatorFaults : public QObject {
    Q_OBJECT

    struct Kds {
        WebSocketClient client;
        WebSocketHandle handle{&client};
        HomeCardSourceDataNotifier store;
        EventBusUtil bus;
        CardSourceApplier applier{&store, &bus};
        AppCashierLink link{&handle, &applier, &store};

        explicit Kds(const QString &userName = QStringLiteral("13800000000")) {
            applier.setKdsIdSource([] { return QStringLiteral("1001"); });
            handle.setUserNameSource([userName] { return userName; });
        }
        ~Kds() { client.dispose(); }
        std::optional<ItemList> line(const QString &id) const {
            if (!store.state()) return std::nullopt;
            for (const ItemList &l : store.state()->lines())
                if (l.itemId() == id) return l;
            return std::nullopt;
        }
        QSet<QString> ids() const {
            QSet<QString> out;
            if (store.state())
                for (const ItemList &l : store.state()->lines())
                    out.insert(l.itemId().value_or(QString()));
            return out;
        }
    };

    QTemporaryDir m_prefs;

    // Links and authenticates `kds` as cashier 1001.
    static bool link(Kds &kds, quint16 port) {
        LocalRepository::instance().saveCashierId(QStringLiteral("1001"));
        bool up = false;
        kds.handle.connect(QStringLiteral("127.0.0.1"), port, [&](bool ok) { up = ok; });
        if (!QTest::qWaitFor([&] { return up; }, 5000)) return false;
        bool authed = false;
        kds.handle.authenticate([](const QString &) {}, [&] { authed = true; });
        return QTest::qWaitFor([&] { return authed; }, 5000);
    }
    static bool pull(Kds &kds) {
        std::optional<bool> result;
        kds.handle.pullKdsCardData(false, [&](bool ok) { result = ok; });
        return QTest::qWaitFor([&] { return result.has_value(); }, 5000) && *result && kds.store.state();
    }
    // A line with a unit waiting at side ingredients and a next stage.
    static std::optional<ItemList> preparingLine(const Kds &kds) {
        for (const ItemList &l : kds.store.state()->lines())
            if (l.preparingNum().value_or(0) >= 1 && l.itemGoodsType() != QLatin1String("2") &&
                l.lifeCycle()->contains(QStringLiteral("\"2\"")))
                return l;
        return std::nullopt;
    }
    static DishStatusTrans oneUnitOf(const ItemList &l) {
        return {KdsDishStatusTransType::sideIngredientsFinish,
                {{l.itemId(), 1.0, l.lifeCycle(), l.version()}}};
    }
    static bool startSim(SimProcess &sim, QStringList arguments) {
        return sim.start(arguments << QStringLiteral("--lines") << QStringLiteral("20"));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
#ifndef KDS_SIM_EXE
        QSKIP("kds-sim is not built");
#endif
    }

    // An unreadable answer ends the request it answers (nothing applied, logged), so the next operation
    // goes out at once; an unreadable push is logged like every push before it is dropped.
    void unreadableAnswerEndsItsRequest() {
        LogCapture logs;
        FakeScreens screens;
        SimProcess sim;
        // Real answers come after the test has ended: only the broken ones arrive.
        QVERIFY(startSim(sim, {QStringLiteral("--malformed-every"), QStringLiteral("1"),
                               QStringLiteral("--delay-answers"), QStringLiteral("60"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds;
        kds.handle.setRequestTimeoutMs(120000);
        QList<bool> busy;
        // The context of the watching connections ends before what they capture: the link's dispose
        // still emits on the way out.
        QObject watching;
        connect(&kds.handle, &WebSocketHandle::busyChanged, &watching, [&] { busy << kds.handle.isBusy(); });
        QVERIFY(link(kds, sim.port()));

        std::optional<bool> pulled;
        kds.handle.pullKdsCardData(false, [&](bool ok) { pulled = ok; });
        QVERIFY(kds.handle.isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(pulled.has_value(), 15000);
        QCOMPARE(*pulled, false);
        QVERIFY(!kds.handle.isBusy());
        QCOMPARE(busy.first(), true);
        QCOMPARE(busy.last(), false);
        QVERIFY(!kds.store.state());
        QVERIFY(!logs.lines(QStringLiteral("kdsData"))
                     .filter(QStringLiteral("unreadable answer, nothing applied: "))
                     .isEmpty());
        QCOMPARE(kds.client.status(), SocketStatus::connected);

        // The next operation is sent, not refused as busy.
        ItemList::Data data;
        data.itemId = QStringLiteral("7");
        data.lifeCycle = QStringLiteral("[\"1\",\"2\"]");
        data.version = 1;
        const ItemList line(data);
        std::optional<bool> operated;
        kds.handle.dishStatusTrans(oneUnitOf(line), [&](bool ok) { operated = ok; });
        QVERIFY(!operated.has_value());
        QVERIFY(kds.handle.isBusy());
        QTRY_VERIFY(sim.output().contains("optKdsItem"));

        QTRY_VERIFY_WITH_TIMEOUT(!logs.lines(QStringLiteral("kdsData"))
                                      .filter(QStringLiteral("unreadable push, nothing applied: "))
                                      .isEmpty(),
                                 15000);
        const QStringList pushes =
            logs.lines(QStringLiteral("kdsData")).filter(QStringLiteral("mqttResponse:"));
        QVERIFY(std::any_of(pushes.begin(), pushes.end(), [](const QString &l) {
            return l.contains(QStringLiteral("\"pushDTOList\":\"x\""));
        }));
        QVERIFY(!kds.store.state());
    }

    // Orders pushed while the link was down reach the screen once the automatic reconnect is authenticated.
    void reconnectBringsWhatWasPushedMeanwhile() {
        FakeScreens screens;
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--drop-after"), QStringLiteral("2"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("60")}));
        Kds kds;
        WebSocketClient::Timing timing;
        timing.reconnectUnitMs = 2500; // the link stays down long enough for new orders
        kds.client.setTiming(timing);
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));

        // Every line this KDS heard of while linked.
        QSet<QString> heard = kds.ids();
        bool reconnected = false;
        QObject watching; // ends before what its connections capture
        connect(&kds.client, &WebSocketClient::messageReceived, &watching, [&](const bj::object &m) {
            const bj::value *data = m.if_contains("data");
            const bj::value *message =
                data && data->is_object() ? data->as_object().if_contains("message") : nullptr;
            const bj::value *lines =
                message && message->is_object() ? message->as_object().if_contains("pushDTOList") : nullptr;
            if (!lines || !lines->is_array()) return;
            for (const bj::value &l : lines->as_array())
                heard.insert(QString::fromStdString(std::string(l.as_object().at("itemId").as_string())));
        });
        connect(&kds.client, &WebSocketClient::statusChanged, &watching, [&](SocketStatus s) {
            if (s == SocketStatus::disconnected) reconnected = false;
            if (s == SocketStatus::connected) reconnected = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(kds.client.hasPendingReconnect(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(reconnected, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!(kds.ids() - heard).isEmpty(), 10000);
    }

    // A KDS that names no operator is refused with the cashier's reason, and nothing moves.
    void operationWithoutUserIsRefused() {
        FakeScreens screens;
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds(QString{});
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));
        const std::optional<ItemList> target = preparingLine(kds);
        QVERIFY(target);
        std::optional<bool> result;
        kds.handle.dishStatusTrans(oneUnitOf(*target), [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(screens.centerToasts, QStringList{QStringLiteral("操作人不能为空")});
        QCOMPARE(kds.line(*target->itemId())->version(), target->version());
        QVERIFY(sim.output().contains("optKdsItem refused: no optKdsUser"));
    }

    // The push of an operation arrives before its answer: the store takes the pushed counts, and the
    // answer, whose version is now old, moves nothing a second time.
    void pushBeforeAnswerMovesUnitsOnce() {
        LogCapture logs;
        FakeScreens screens;
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--push-first"), QStringLiteral("--orders-per-minute"),
                               QStringLiteral("0")}));
        Kds kds;
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));
        const std::optional<ItemList> target = preparingLine(kds);
        QVERIFY(target);
        const QString id = *target->itemId();
        std::optional<bool> result;
        kds.handle.dishStatusTrans(oneUnitOf(*target), [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.value_or(false));
        const ItemList after = *kds.line(id);
        QCOMPARE(after.version(), std::optional<qint64>(*target->version() + 1));
        QCOMPARE(after.preparingNum().value_or(0), target->preparingNum().value_or(0) - 1);
        QCOMPARE(after.cookingNum().value_or(0), target->cookingNum().value_or(0) + 1);
        QVERIFY(!logs.lines(QStringLiteral("kdsData"))
                     .filter(QStringLiteral("更新版本数据源版本号不一致"))
                     .isEmpty());
    }

    // Every frame a KDS sends must carry the envelope exactly; a frame that does not is refused (logged,
    // not answered), while the same ping in its proper envelope is answered.
    void envelopeIsChecked_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("reason");
        const QString ok = QStringLiteral(R"({"type":"ping","data":{"message":null,"clientId":"%1"}})");
        QTest::newRow("no line feed") << ok << "no line feed at the end";
        QTest::newRow("no clientId") << R"({"type":"ping","data":{"message":null}})"
                                        "\n"
                                     << "data members are not";
        QTest::newRow("null clientId") << R"({"type":"ping","data":{"message":null,"clientId":null}})"
                                          "\n"
                                       << "no clientId on an authenticated link";
        QTest::newRow("another clientId") << R"({"type":"ping","data":{"message":null,"clientId":"other"}})"
                                             "\n"
                                          << "clientId \"other\" is not this link's";
        QTest::newRow("no data") << R"({"type":"ping"})"
                                    "\n"
                                 << "members are not";
        QTest::newRow("data not object") << R"({"type":"ping","data":"x"})"
                                            "\n"
                                         << "\"data\" is not an object";
        QTest::newRow("members swapped") << R"({"data":{"message":null,"clientId":"%1"},"type":"ping"})"
                                            "\n"
                                         << "members are not";
    }
    void envelopeIsChecked() {
        QFETCH(QString, frame);
        QFETCH(QString, reason);
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        QWebSocket socket;
        QStringList received;
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString &t) { received << t; });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(sim.port())));
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
        socket.sendTextMessage(QStringLiteral(
            R"({"type":"auth","data":{"message":{"cashierId":"1001","shopId":"","uuid":"u"},"clientId":null}})"
            "\n"));
        QTRY_COMPARE(received.size(), 1);
        const QString clientId = QString::fromStdString(
            std::string(bj::parse(received.first().toStdString()).at("data").at("clientId").as_string()));

        socket.sendTextMessage(frame.contains(QStringLiteral("%1")) ? frame.arg(clientId) : frame);
        socket.sendTextMessage(
            QStringLiteral(R"({"type":"request","data":{"message":{"api":"x"},"clientId":"%1"}})"
                           "\n")
                .arg(clientId));
        // Frames are handled in order: a pong for the refused frame would come before this answer.
        QTRY_VERIFY(received.last().contains(QStringLiteral("\"type\":\"response\"")));
        QCOMPARE(received.size(), 2);
        const QByteArray output = sim.output();
        QVERIFY2(output.contains("envelope refused: " + reason.toUtf8()), output.right(600).constData());
        socket.close();
    }

    // Every N-th push never leaves the simulator (whatever its kind); a pull then brings what was lost, and
    // the board check counts it.
    void everyNthPushIsDropped() {
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--drop-push-every"), QStringLiteral("2"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds;
        QSignalSpy pushed(&kds.handle, &WebSocketHandle::pushed);
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));
        for (int order = 1; order <= 4; ++order) { // USR1: one new order now (and a hurry every third push)
            ::kill(pid_t(sim.pid()), SIGUSR1);
            QTRY_COMPARE(sim.output().count("-> new order pushed"), order);
        }
        QTest::qWait(300); // the last frames on their way
        const QByteArray out = sim.output();
        const qsizetype made = out.count(" pushed"), dropped = out.count("dropped as asked");
        QVERIFY(out.contains("-> push #2 dropped as asked"));
        QCOMPARE(dropped, made / 2);
        QTRY_COMPARE(pushed.count(), made - dropped);
    }

    void droppedPushIsHealedByTheNextPull() {
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--drop-push-every"), QStringLiteral("1"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("60")}));
        Kds kds;
        QSignalSpy verified(&kds.applier, &CardSourceApplier::boardVerified);
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));
        const QSet<QString> before = kds.ids();
        QTRY_VERIFY_WITH_TIMEOUT(sim.output().contains("dropped as asked"), 10000);
        QCOMPARE(kds.ids(), before); // nothing arrived
        QVERIFY(pull(kds));
        QCOMPARE(verified.count(), 1);
        const BoardDifference difference = verified.first().at(0).value<BoardDifference>();
        QVERIFY(!difference.added.isEmpty());
        QCOMPARE(kds.ids() - before, QSet<QString>(difference.added.begin(), difference.added.end()));
    }

    // Another station finishes a unit and the push is lost: this KDS's operation on the old version is
    // refused, and nothing moves.
    void operationOnAMovedVersionIsRefused() {
        FakeScreens screens;
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--drop-push-every"), QStringLiteral("1"),
                               QStringLiteral("--finishes-per-minute"), QStringLiteral("60"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds;
        QVERIFY(link(kds, sim.port()));
        QVERIFY(pull(kds));
        const qsizetype pulledAt = sim.output().size(); // finishes before the pull are on the board
        QTRY_VERIFY_WITH_TIMEOUT(
            sim.output().mid(pulledAt).contains("another station finished a unit of line"), 10000);
        const QByteArray out = sim.output().mid(pulledAt);
        const qsizetype at =
            out.indexOf("finished a unit of line ") + qsizetype(strlen("finished a unit of line "));
        const QString id = QString::fromUtf8(out.mid(at, out.indexOf(' ', at) - at));
        const std::optional<ItemList> stale = kds.line(id);
        QVERIFY2(stale, qPrintable(id));
        const bool preparing = stale->preparingNum().value_or(0) >= 1;
        const double optNum = 1;
        const DishStatusTrans operation{preparing ? KdsDishStatusTransType::sideIngredientsFinish
                                                  : KdsDishStatusTransType::cookingFinish,
                                        {{stale->itemId(), optNum, stale->lifeCycle(), stale->version()}}};
        std::optional<bool> result;
        kds.handle.dishStatusTrans(operation, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(screens.centerToasts, QStringList{QStringLiteral("菜品状态已变更，请刷新后重试")});
        QCOMPARE(kds.line(id)->version(), stale->version());
    }

    // The cashier goes away (listener and links) after S seconds, comes back on the same port after D more,
    // and does it again.
    void restartRepeats() {
        SimProcess sim;
        QVERIFY(startSim(sim, {QStringLiteral("--restart-after"), QStringLiteral("1"),
                               QStringLiteral("--down-for"), QStringLiteral("2"),
                               QStringLiteral("--orders-per-minute"), QStringLiteral("0")}));
        Kds kds;
        QVERIFY(link(kds, sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(kds.client.status(), SocketStatus::disconnected, 5000);
        QVERIFY(sim.output().contains("going away as asked for 2 s"));
        QTcpSocket probe; // nobody listens while it is away
        probe.connectToHost(QHostAddress::LocalHost, sim.port());
        QVERIFY(!probe.waitForConnected(1000));
        QTRY_VERIFY_WITH_TIMEOUT(sim.output().contains("back, listening"), 5000);
        kds.client.dispose();
        QVERIFY(link(kds, sim.port()));
        QTRY_VERIFY_WITH_TIMEOUT(sim.output().count("going away as asked") >= 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(kds.client.status(), SocketStatus::disconnected, 5000);
    }
};

QTEST_MAIN(TestCashierSimulatorFaults)
#include "test_cashier_simulator_faults.moc"
