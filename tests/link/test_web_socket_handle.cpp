/*
 * Runs the KDS side of the cashier link against a scripted cashier on a loopback WebSocket and
 * checks what reaches the store, the event bus, the log, the screens and the voice player. Before
 * a test, a new cashier is started and a new KDS is connected and authenticated to it, so the
 * tests begin with a live link and an auth message already received. A test then scripts the
 * cashier's answer or sends a frame unasked, and waits in the event loop until the effect shows.
 * Effects that must not happen are checked after a later marker has come through, because delivery
 * is asynchronous.
 */
#include "app/app_cashier_link.h"
#include "device/local_repository.h"
#include "device/sp_util.h"
#include "device/voice_play_handle.h"
#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "link/cashier_messages.h"
#include "link/web_socket_handle.h"
#include "link_test_support.h"

#include <QtTest>

namespace bj = boost::json;
using CashierMessages::optApi;
using CashierMessages::pullApi;

namespace {
// A card list of two lines: 100 waits at side ingredients (3 units, all stages); 200 (cooking only) has
// one unit at cooking and one done.
QString cardList() {
    // A file that cannot be opened gives a null string; the frame built from it is then broken
    // JSON, and loadCards() fails after its wait. simplified() folds the file's line breaks and
    // indentation into single spaces.
    QFile file(QStringLiteral(KDS_FIXTURES_DIR "/link/two_lines.json"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified() : QString();
}

QString response(const QString &api, const QString &rest) {
    // rest is spliced in raw, so it must be one or more JSON members without outer braces. The
    // two-argument arg() replaces both places in one pass, so a percent sign inside rest is not
    // taken for a placeholder.
    return TestCashier::frame(QStringLiteral("response"), QStringLiteral("cid-1"),
                              QStringLiteral("\"api\":\"%1\",%2").arg(api, rest));
}
QString pushFrame(const QString &optType, const QString &device, const QString &line,
                  const QString &retCode = "00") {
    // device and line fill different kinds of place: device goes between quotes, so an empty one
    // still sends an empty optKdsDeviceId, while line must be a complete JSON object because it
    // becomes the element of pushDTOList.
    return TestCashier::frame(QStringLiteral("mqttResponse"), QStringLiteral("cid-1"),
                              QStringLiteral("\"retCode\":\"%1\",\"message\":{\"optType\":\"%2\","
                                             "\"optKdsDeviceId\":\"%3\",\"pushDTOList\":[%4]}")
                                  .arg(retCode, optType, device, line));
}
} // namespace

class TestWebSocketHandle : public QObject {
    Q_OBJECT

    // One linked KDS, wired as the program wires it: client, handle, store, bus, applier and the program's
    // side of the link, connected and authenticated to `cashier`.
    struct Kds {
        // The declaration order matters: handle, applier and link are built from pointers to
        // members above them, and members are destroyed in reverse, so the subscription goes
        // before the bus it listens on.
        WebSocketClient client;
        WebSocketHandle handle{&client};
        HomeCardSourceDataNotifier store;
        EventBusUtil bus;
        CardSourceApplier applier{&store, &bus};
        AppCashierLink link{&handle, &applier, &store};
        QList<MqttKdsContent> cardEvents;
        QList<std::pair<bool, bool>> progress;
        EventBusSubscription subscription;
        QString kdsId = QStringLiteral("kds-1");
        bool reminders = true;

        Kds() {
            WebSocketClient::Timing t;
            t.heartbeatMs = 60000; // no pings in these tests
            t.reconnectUnitMs = 20;
            client.setTiming(t);
            // Generous: an answer delayed by a busy machine must not expire; expiry tests wait it out.
            handle.setRequestTimeoutMs(2000);
            // The sources are functions that read the members when called, not copies of their
            // values. That is why pushes() can switch reminders off after the link is already up.
            applier.setKdsIdSource([this] { return kdsId; });
            link.setNewOrderRemindersSource([this] { return reminders; });
            handle.setUserNameSource([] { return QStringLiteral("张师傅"); });
            // Keeps one (busy, refreshing) pair for each busyChanged signal. A busy state that
            // ends and starts again between two checks in a test would otherwise go unseen.
            QObject::connect(&handle, &WebSocketHandle::busyChanged, &handle, [this] {
                progress.append({handle.isBusy(), handle.isRefreshing()});
            });
            subscription = bus.listen<CardDataEvent>(
                [this](const CardDataEvent &e) { cardEvents.append(e.push.content); });
        }
    };

    // The bus delivers in firing order: once a sentinel event is through, every earlier one is.
    void drainBus() {
        // The flag is declared before the subscription, so the subscription goes first at the end
        // of the scope; its lambda holds a reference to the flag. On a timeout QTRY_VERIFY leaves
        // just this helper: the test is marked failed, but its remaining lines still run.
        bool drained = false;
        const EventBusSubscription sentinel =
            m_kds->bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { drained = true; });
        m_kds->bus.refreshCardSourceDataTimeoutLevelEvent();
        QTRY_VERIFY(drained);
    }

    std::unique_ptr<TestCashier> m_cashier;
    std::unique_ptr<Kds> m_kds;
    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<FakeScreens> m_screens;
    // Filled by the player that initTestCase() installs once for the whole run, so init() has to
    // empty it or a test would count the announcements of the one before.
    QList<VoicePlayOrderType> m_voice;
    QTemporaryDir m_prefs;

    // Connects, then authenticates, with up to 5 s for each step. The refusal callback is empty,
    // so a refused authentication shows up as false after the full wait, without a reason.
    bool linkUp(Kds &kds) {
        bool up = false;
        kds.handle.connect(QStringLiteral("127.0.0.1"), m_cashier->port(), [&](bool ok) { up = ok; });
        if (!QTest::qWaitFor([&] { return up; }, 5000)) return false;
        bool authed = false;
        kds.handle.authenticate([](const QString &) {}, [&] { authed = true; });
        return QTest::qWaitFor([&] { return authed; }, 5000);
    }
    // Brings the store to the two-line list by a real pull. The answering script is removed at the
    // end, so a later request stays unanswered and expires unless the test installs its own
    // script.
    void loadCards() {
        m_cashier->onRequest = [](QWebSocket *peer, const bj::object &) {
            peer->sendTextMessage(
                response(pullApi, QStringLiteral("\"retCode\":\"00\",\"message\":") + cardList()));
        };
        m_kds->handle.pullKdsCardData();
        QVERIFY(QTest::qWaitFor([&] { return m_kds->store.state().has_value(); }, 5000));
        m_cashier->onRequest = nullptr;
    }
    // Needs a loaded store, since the state is dereferenced unchecked. An unknown id gives a
    // default ItemList, so a comparison fails instead of crashing. The line is looked up afresh on
    // each call, which lets QTRY_COMPARE poll it.
    ItemList line(const QString &id) const {
        for (const ItemList &l : m_kds->store.state()->lines())
            if (l.itemId() == id) return l;
        return {};
    }

private slots:
    // Test mode and the file override come before anything is stored, so the ids saved in init()
    // do not land in the settings of the user who runs the tests.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
        VoicePlayHandle::setPlayerForTest([this](VoicePlayOrderType t) { m_voice.append(t); });
    }
    // Qt Test calls this before each test function and again before each data row. The order
    // matters: the ids are stored first because the auth message carries them, and the log capture
    // and screens exist before linkUp() so that what it logs or shows is recorded.
    void init() {
        LocalRepository::instance().saveCashierId(QStringLiteral("42"));
        LocalRepository::instance().saveShopId(QStringLiteral("880001"));
        m_voice.clear();
        m_logs = std::make_unique<LogCapture>();
        m_screens = std::make_unique<FakeScreens>();
        m_cashier = std::make_unique<TestCashier>();
        QVERIFY(m_cashier->listen());
        m_kds = std::make_unique<Kds>();
        QVERIFY(linkUp(*m_kds));
    }
    // Reverse order of init(): the KDS goes while its cashier, screens and log capture still
    // exist, so nothing it does on the way out meets a missing peer or recorder.
    void cleanup() {
        m_kds.reset();
        m_cashier.reset();
        m_screens.reset();
        m_logs.reset();
    }

    void authMessageCarriesTheStoredIdentity() {
        // The first message received is the auth message that linkUp() sent in init(). Its
        // clientId is null because the id, cid-1, comes with the cashier's answer. The comparison
        // is exact, so member order and the closing newline count too.
        const QString sent = m_cashier->received.first();
        const QString uuid = LocalRepository::instance().getUuid();
        QVERIFY(!uuid.isEmpty());
        QCOMPARE(
            sent,
            QStringLiteral(
                R"({"type":"auth","data":{"message":{"cashierId":"42","shopId":"880001","uuid":"%1"},"clientId":null}})")
                    .arg(uuid) +
                QLatin1Char('\n'));
        QVERIFY(m_logs->contains(QStringLiteral("Auth successful. Client ID: cid-1")));
    }

    void refusedAuthClosesAndReportsOnce() {
        // A second KDS is used because the one from init() is already authenticated; the changed
        // status affects just the authentication that follows.
        Kds other;
        m_cashier->authStatus = QStringLiteral("01");
        bool up = false;
        other.handle.connect(QStringLiteral("127.0.0.1"), m_cashier->port(), [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        QStringList reasons;
        int successes = 0;
        other.handle.authenticate([&](const QString &r) { reasons << r; }, [&] { ++successes; });
        QTRY_COMPARE(reasons.size(), 1);
        QCOMPARE(reasons.first(), QStringLiteral("该KDS未绑定"));
        QCOMPARE(other.client.status(), SocketStatus::disconnected);
        // A second answer finds no callbacks left.
        other.handle.handleMessage(
            bj::parse(R"({"type":"auth","data":{"clientId":"x","message":{"status":"01"}}})").as_object());
        QCOMPARE(reasons.size(), 1);
        QCOMPARE(successes, 0);
    }

    // An automatic (re)connect authenticates by itself; a refusal shows the cashier's reason, and its
    // confirmation ends the link and leads to the sign-in route.
    void automaticConnectRefused() {
        // Goes through the client directly, without handle.authenticate(), so there is no caller's
        // callback to take the refusal and it has to appear as a dialog. confirmDialogs is set
        // before connecting, so the dialog is confirmed as soon as it is shown.
        Kds other;
        m_cashier->authStatus = QStringLiteral("01");
        m_screens->confirmDialogs = true;
        other.client.configure(QStringLiteral("127.0.0.1"), m_cashier->port());
        other.client.connect(true);
        QTRY_COMPARE(m_screens->dialogs.size(), 1);
        QCOMPARE(m_screens->dialogs.first().content, QStringLiteral("该KDS未绑定"));
        QCOMPARE(m_screens->routes, QStringList{QStringLiteral("/login")});
        QCOMPARE(other.client.status(), SocketStatus::disconnected);
        QVERIFY(!other.client.hasPendingReconnect());
    }

    // Every sixth heartbeat tick reaches the card screens as the timeout-level refresh event.
    void heartbeatRefreshReachesTheBus() {
        int refreshes = 0;
        EventBusSubscription sub = m_kds->bus.listen<CardSourceDataTimeoutLevelRefreshEvent>(
            [&](const CardSourceDataTimeoutLevelRefreshEvent &) { ++refreshes; });
        // The link is taken down and opened again so that the short beat applies from a fresh
        // connection. At 10 ms a tick, the sixth tick and with it the first refresh come after
        // about 60 ms.
        WebSocketClient::Timing t = m_kds->client.timing();
        t.heartbeatMs = 10;
        m_kds->client.setTiming(t);
        bool up = false;
        m_kds->client.disconnect(false);
        m_kds->client.connect(false, [&](bool ok) { up = ok; });
        QTRY_VERIFY(up);
        QTRY_VERIFY(refreshes >= 1);
        QTRY_VERIFY(m_cashier->countReceived(QStringLiteral("ping")) >= 6);
    }

    void pullFillsTheStore() {
        loadCards();
        QCOMPARE(m_kds->store.state()->lines().size(), 2);
        QCOMPARE(m_kds->store.state()->deviceId(), std::optional<QString>(QStringLiteral("dev-1")));
        // A pull without arguments is not a refresh, so the pairs go from (true, false) at the
        // start to (false, false) at the end. answersThatChangeNothing() covers the refreshing
        // case.
        QCOMPARE(m_kds->progress.first(), std::make_pair(true, false));
        QCOMPARE(m_kds->progress.last(), std::make_pair(false, false));
        QVERIFY(!m_kds->handle.isBusy());
        QVERIFY(m_cashier->received.last().contains(QStringLiteral(
            R"({"type":"request","data":{"message":{"api":"shop/busiConfig/v1/pullKDSItemList"},"clientId":"cid-1"}})")));
    }

    // A pull answer reaches the log as its frame's size and, when it cannot be read, the ids of the lines
    // that could not be read; never as its content.
    void pullAnswerIsLoggedAsSummary_data() {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("summary"); // %1: the answer's size
        QTest::newRow("readable") << QStringLiteral("\"retCode\":\"00\",\"message\":") + cardList()
                                  << R"(retCode "00", 2 line(s), %1 bytes)";
        QTest::newRow("unreadable lines")
            << R"("retCode":"00","message":{"itemList":[{"itemId":"100","version":5},)"
               R"({"itemId":"300","version":"7","spuName":"宫保鸡丁"},{"itemId":4},"x"]})"
            << R"(retCode "00", 4 line(s), %1 bytes; unreadable line(s): 300, #2, #3)";
        QTest::newRow("failure") << R"("retCode":"01","retMsg":"主收银繁忙")"
                                 << R"(retCode "01", 0 line(s), %1 bytes)";
    }
    void pullAnswerIsLoggedAsSummary() {
        QFETCH(QString, rest);
        QFETCH(QString, summary);
        // The frame is encoded first because the logged size is in UTF-8 bytes, not in QString
        // characters: the dish name 宫保鸡丁 is 4 characters but 12 bytes.
        const QByteArray frame = response(pullApi, rest).toUtf8();
        m_cashier->onRequest = [&](QWebSocket *peer, const bj::object &) {
            peer->sendTextMessage(QString::fromUtf8(frame));
        };
        m_logs->clear();
        // Waits for any result, true or false: the rows include unreadable and failed answers, and
        // what is under test is the log line, which is expected by the time the callback has run.
        std::optional<bool> result;
        m_kds->handle.pullKdsCardData(false, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        const qsizetype bytes = frame.size();
        const QStringList lines = m_logs->lines(QStringLiteral("kdsData"));
        QVERIFY2(lines.contains(QStringLiteral("pullKDSItemList: ") + summary.arg(bytes)),
                 qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines.filter(QStringLiteral("宫保鸡丁")).isEmpty());
    }

    // Answers that do not change the store still end the request.
    void answersThatChangeNothing_data() {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("toast");
        // The null QString means that no toast is expected; the test turns it into an empty list,
        // while a non-null text becomes a list of exactly one toast.
        QTest::newRow("success without list") << R"("retCode":"00")" << QString();
        QTest::newRow("failure") << R"("retCode":"01","retMsg":"主收银繁忙")"
                                 << "主收银繁忙";
    }
    void answersThatChangeNothing() {
        QFETCH(QString, rest);
        QFETCH(QString, toast);
        loadCards();
        const auto before = m_kds->store.state();
        m_cashier->onRequest = [&](QWebSocket *peer, const bj::object &) {
            peer->sendTextMessage(response(pullApi, rest));
        };
        std::optional<bool> result;
        m_kds->handle.pullKdsCardData(true, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        // True even for retCode 01: the result says that an answer came, not that the cashier
        // agreed. False is what a refused, expired or cut-off request gets.
        QVERIFY(*result);
        QCOMPARE(m_kds->store.state().revision(), before.revision());
        QCOMPARE(m_screens->centerToasts, toast.isNull() ? QStringList() : QStringList{toast});
        // The first argument of the pull marks it as a refresh, and isRefreshing() still reads
        // true at the moment busy ends, so a listener can tell which kind of pull has finished.
        QCOMPARE(m_kds->progress.last(), std::make_pair(false, true));
    }

    void oneRequestAtATime() {
        std::optional<bool> first, second;
        m_kds->handle.pullKdsCardData(false, [&](bool ok) { first = ok; });
        m_kds->handle.pullKdsCardData(false, [&](bool ok) { second = ok; });
        // Checked without waiting: a request made while another is running is refused inside the
        // call itself, before any event is processed.
        QCOMPARE(second, std::optional<bool>(false));
        QTRY_COMPARE(m_cashier->countReceived(QStringLiteral("request")), 1);
        QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 10000); // unanswered: it expires
        QCOMPARE(*first, false);
        // The refused second request was never sent (only the fresh pull after the expiry follows).
        QVERIFY(m_cashier->countReceived(QStringLiteral("request")) <= 2);
    }

    // An unanswered request ends with false and the card list is pulled afresh; the fresh pull is a
    // request of its own, busy until it ends.
    void expiryPullsAgain() {
        std::optional<bool> result;
        // The item holds the line id, the number of units, the life cycle as JSON text and the
        // line's version. The cashier has no script here, so the operation expires after the 2000
        // ms set in Kds.
        const DishStatusTrans operation{KdsDishStatusTransType::sideIngredientsFinish,
                                        {{QStringLiteral("100"), 1.0, QStringLiteral("[\"1\"]"), 5}}};
        m_kds->handle.dishStatusTrans(operation, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        // This pair shows that busy ended for the expired operation before the fresh pull set it
        // again; without it the two requests would look like one long busy period.
        QVERIFY(m_kds->progress.contains(std::make_pair(false, false)));
        QTRY_COMPARE(m_cashier->countReceived(QStringLiteral("request")), 2);
        QVERIFY(m_cashier->received.last().contains(pullApi));
        // The fresh pull is unanswered as well, so it is still running here. The messages received
        // are auth, operation, pull, which makes the operation the last but one.
        QVERIFY(m_kds->handle.isBusy());
        QVERIFY(m_cashier->received.at(m_cashier->received.size() - 2)
                    .contains(QStringLiteral("\"optKdsUser\":\"张师傅\"")));
    }

    // The store's pull and the dish gestures' operations reach the cashier through the program's link.
    void storeAndGesturesSendThroughTheLink() {
        m_cashier->onRequest = [](QWebSocket *peer, const bj::object &o) {
            // The answer must name the api of the request it belongs to, so the script reads it
            // from the request. Waiting for not busy between the two calls matters, as a second
            // request would be refused while the first runs.
            const bool pull = o.at("data").at("message").at("api").as_string() == pullApi.toStdString();
            peer->sendTextMessage(response(pull ? pullApi : optApi, QStringLiteral("\"retCode\":\"00\"")));
        };
        CardSourcePullLink &pull = m_kds->link;
        DishStatusTransLink &gestures = m_kds->link;
        pull.pullKdsCardData();
        QTRY_VERIFY(!m_kds->handle.isBusy());
        gestures.dishStatusTrans({KdsDishStatusTransType::deliveryFinish,
                                  {{QStringLiteral("100"), 1.0, std::nullopt, std::nullopt}}});
        QTRY_VERIFY(!m_kds->handle.isBusy());
        QCOMPARE(m_cashier->countReceived(QStringLiteral("request")), 2);
        // Index 0 is the auth message from init(), so the pull is at 1 and the delivery operation
        // at 2.
        QVERIFY(m_cashier->received.at(1).contains(pullApi));
        QVERIFY(m_cashier->received.at(2).contains(QStringLiteral("\"optType\":\"3\"")));
    }

    void ownFinishMovesCountsAndFiresTheCardEvent() {
        loadCards();
        // Plays a cashier that agrees to everything: it sends the items of the operation back
        // unchanged, and the KDS moves its counts on that answer.
        m_cashier->onRequest = [](QWebSocket *peer, const bj::object &o) {
            const bj::object &inner = o.at("data").at("message").at("message").as_object();
            peer->sendTextMessage(response(
                optApi, QStringLiteral("\"retCode\":\"00\",\"optType\":\"1\",\"optKdsItemDTOList\":") +
                            QString::fromStdString(bj::serialize(inner.at("optKdsItemDTOList")))));
        };
        const DishStatusTrans operation{
            KdsDishStatusTransType::sideIngredientsFinish,
            {{QStringLiteral("100"), 2.0, QStringLiteral("[\"1\",\"2\",\"3\"]"), 5}}};
        std::optional<bool> result;
        m_kds->handle.dishStatusTrans(operation, [&](bool ok) { result = ok; });
        QTRY_VERIFY(result.value_or(false));
        QCOMPARE(line("100").preparingNum(), std::optional<double>(1));
        QCOMPARE(line("100").cookingNum(), std::optional<double>(2));
        QTRY_COMPARE(m_kds->cardEvents.size(), 1);
        const MqttKdsContent event = m_kds->cardEvents.first();
        QCOMPARE(event.optType(), std::optional<QString>(QStringLiteral("1")));
        // The operation was built without a dish name, so the name in the event has to come from
        // the line in the store.
        QCOMPARE(event.spuName(), std::optional<QString>(QStringLiteral("宫保鸡丁")));
        QCOMPARE(event.totalNum(), std::optional<double>(2));
        QCOMPARE(event.pushDTOList()->size(), 1);
        QCOMPARE(event.pushDTOList()->first().optNum(), std::optional<double>(2));
        QVERIFY(m_screens->centerToasts.isEmpty());
    }

    void recoverShowsToastWithoutEvent() {
        loadCards();
        m_cashier->sendToAll(response(
            optApi, "\"retCode\":\"00\",\"optType\":\"5\",\"optKdsItemDTOList\":[{\"itemId\":\"200\","
                    "\"optNum\":1,\"lifeCycle\":\"[\\\"2\\\"]\",\"version\":2}]"));
        QTRY_COMPARE(m_screens->centerToasts, QStringList{QStringLiteral("kds_dish_recover_success_tips")});
        QCOMPARE(line("200").cookingNum().value_or(-1), 2.0); // back to cooking
        // An empty list checked at once would prove nothing, since the event might still be
        // queued; after draining, a fired event would have arrived.
        drainBus();
        QVERIFY(m_kds->cardEvents.isEmpty());
    }

    // Pushes: applied whatever their code; the card event only for this KDS's finishes and for refunds;
    // the new-order announcement only with reminders on.
    void pushes_data() {
        // kds-1 is the id this KDS reports and kds-9 stands for another one. The two finish rows
        // differ in nothing but the device, and the two new-order rows in nothing but the
        // reminders.
        QTest::addColumn<QString>("optType");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("reminders");
        QTest::addColumn<bool>("event");
        QTest::addColumn<bool>("voice");
        QTest::newRow("own finish") << "2"
                                    << "kds-1" << true << true << false;
        QTest::newRow("other's finish") << "2"
                                        << "kds-9" << true << false << false;
        QTest::newRow("other's refund") << "7"
                                        << "kds-9" << true << true << false;
        QTest::newRow("recover") << "4"
                                 << "kds-1" << true << false << false;
        QTest::newRow("new order, reminders on") << "0"
                                                 << "" << true << false << true;
        QTest::newRow("new order, reminders off") << "0"
                                                  << "" << false << false << false;
    }
    void pushes() {
        QFETCH(QString, optType);
        QFETCH(QString, device);
        QFETCH(bool, reminders);
        QFETCH(bool, event);
        QFETCH(bool, voice);
        loadCards();
        m_kds->reminders = reminders;
        m_cashier->sendToAll(
            pushFrame(optType, device, R"({"itemId":"100","version":6,"preparingNum":0,"cookingNum":3})"));
        // Version 6 is the sign that the push was applied. It carries no spuName, so the name must
        // survive: a push is merged into the stored line field by field and does not replace it.
        QTRY_COMPARE(line("100").version(), std::optional<qint64>(6));
        QCOMPARE(line("100").cookingNum(), std::optional<double>(3));
        QCOMPARE(line("100").spuName(), std::optional<QString>(QStringLiteral("宫保鸡丁"))); // kept
        drainBus();
        QCOMPARE(m_kds->cardEvents.size(), event ? 1 : 0);
        QCOMPARE(m_voice.size(), voice ? 1 : 0);
        QVERIFY(m_logs->lines(QStringLiteral("kdsData")).last().startsWith(QStringLiteral("mqttResponse:")));
    }

    void failedPushChangesNothing() {
        loadCards();
        const auto before = m_kds->store.state();
        m_cashier->sendToAll(pushFrame(QStringLiteral("2"), QStringLiteral("kds-1"),
                                       R"({"itemId":"100","version":9})", QStringLiteral("01")));
        // A push that changes nothing leaves no state to wait for, so its log entry serves as the
        // sign that it was handled. Checking the revision earlier would pass before the push had
        // even arrived.
        QTRY_VERIFY(
            !m_logs->lines(QStringLiteral("kdsData")).filter(QStringLiteral("mqttResponse:")).isEmpty());
        QCOMPARE(m_kds->store.state().revision(), before.revision());
    }

    // The peer goes away with a request in flight: it ends with false and the error is shown.
    void lostLinkEndsTheRequest() {
        std::optional<bool> result;
        // A long limit rules out expiry as the reason for the false result. Waiting until the
        // cashier has the request makes sure it is in flight when the link is dropped.
        m_kds->handle.setRequestTimeoutMs(60000);
        m_kds->handle.pullKdsCardData(false, [&](bool ok) { result = ok; });
        QTRY_COMPARE(m_cashier->countReceived(QStringLiteral("request")), 1);
        m_cashier->dropAll();
        QTRY_VERIFY(result.has_value());
        QVERIFY(!*result);
        QVERIFY(!m_kds->handle.isBusy());
        QCOMPARE(m_screens->centerToasts, QStringList{QStringLiteral("socket连接已关闭")});
        QVERIFY(m_logs->lines(QStringLiteral("kdsData"))
                    .contains(QStringLiteral("socket error:socket连接已关闭")));
    }

    // Rubbish from the peer is logged and dropped: the store and the link stay as they were.
    void badInputKeepsStoreAndLink_data() {
        // The rows break the frames at different depths: a field of the wrong kind, a list that is
        // not a list, items that are not objects, and a message type nobody knows. All of them are
        // still well-formed JSON.
        QTest::addColumn<QString>("frame");
        QTest::newRow("push line of the wrong kind")
            << pushFrame(QStringLiteral("2"), QStringLiteral("kds-1"), R"({"itemId":"100","version":"7"})");
        QTest::newRow("push list not a list")
            << TestCashier::frame(QStringLiteral("mqttResponse"), QStringLiteral("cid-1"),
                                  R"("retCode":"00","message":{"pushDTOList":"x"})");
        QTest::newRow("retCode a number") << response(pullApi, R"("retCode":0)");
        QTest::newRow("card list of the wrong kind")
            << response(pullApi, R"("retCode":"00","message":{"itemList":[{"itemId":1}]})");
        QTest::newRow("answered items not objects")
            << response(optApi, R"("retCode":"00","optType":"1","optKdsItemDTOList":[1])");
        QTest::newRow("lifeCycle that does not decode") << response(
            optApi,
            R"("retCode":"00","optType":"1","optKdsItemDTOList":[{"itemId":"100","optNum":1,"lifeCycle":"","version":5}])");
        QTest::newRow("unknown type")
            << TestCashier::frame(QStringLiteral("surprise"), QStringLiteral("cid-1"));
    }
    void badInputKeepsStoreAndLink() {
        QFETCH(QString, frame);
        loadCards();
        const QList<ItemList> before = m_kds->store.state()->lines();
        m_cashier->sendToAll(frame);
        m_cashier->sendToAll(pushFrame(QStringLiteral("4"), QString(), R"({"itemId":"200","version":3})"));
        QTRY_COMPARE(line("200").version(), std::optional<qint64>(3));
        QCOMPARE(line("100"), before.first());
        QCOMPARE(m_kds->client.status(), SocketStatus::connected);
    }
};

// Supplies main() with the application object and event loop that the sockets and waits need. The
// moc file is included below because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(TestWebSocketHandle)
#include "test_web_socket_handle.moc"
