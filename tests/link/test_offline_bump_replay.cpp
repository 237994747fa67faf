/*
 * Runs a display's link against a fake cashier, cuts the connection, taps a finish while it is
 * down, and checks what arrives once the link is back. The fake cashier reads m_version and
 * m_optRetCode at the moment it answers, so a test steers it by setting them before the step that
 * triggers the request. Whatever it is asked besides a pull is collected in m_operations for the
 * checks. The order is fixed: cards must be loaded before the link is cut, and the queue must have
 * drained before results are compared.
 */
#include "device/offline_bump_store.h"
#include "device/sp_util.h"
#include "device/sqlite_util.h"
#include "kitchen/board_snapshot_keeper.h"
#include "kitchen/offline_bump_queue.h"
#include "link/cashier_messages.h"
#include "link_test_support.h"

#include <QTranslator>
#include <QtTest>

namespace bj = boost::json;
using CashierMessages::optApi;
using CashierMessages::pullApi;

namespace {
QString cardList(int version) {
    QFile file(QStringLiteral(KDS_FIXTURES_DIR "/link/two_lines.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The replacement matches the exact spelling "version":5 with no space after the colon; a
    // fixture written differently would keep its old version, whatever number is asked for.
    return QString::fromUtf8(file.readAll())
        .simplified()
        .replace(QStringLiteral("\"version\":5"), QStringLiteral("\"version\":%1").arg(version));
}

QString answer(const QString &api, const QString &rest) {
    // Both values go into one arg() call, so a percent marker inside the card data is not mistaken
    // for a placeholder.
    return TestCashier::frame(QStringLiteral("response"), QStringLiteral("cid-1"),
                              QStringLiteral("\"api\":\"%1\",%2").arg(api, rest));
}

// The first item of an optKdsItem request as the display sent it.
bj::object firstItem(const bj::object &request) {
    return request.at("data").at("message").at("message").at("optKdsItemDTOList").at(0).as_object();
}
} // namespace

// A dish finished while the cashier is away is kept, marked pending, and sent once the cashier is back and
// has answered the pull, with the line's version of then; a refusal is told by dish and table, and the card
// stays as the cashier has it.
class TestOfflineBumpReplay : public QObject {
    Q_OBJECT

    struct Kds {
        // Declaration order matters: wired takes the address of client, queue that of rows and
        // board that of wired.store, so each must come after what it points to.
        WebSocketClient client;
        WiredLink wired{&client};
        OfflineBumpStore rows;
        OfflineBumpQueue queue{&rows, [] { return QDateTime::currentMSecsSinceEpoch(); }};
        BoardSnapshotKeeper board{&wired.store, [] { return QDateTime::currentMSecsSinceEpoch(); }};

        explicit Kds(quint16 port) {
            WebSocketClient::Timing t;
            // A minute between heartbeats is longer than any single wait here, while a retry unit
            // of 20 ms makes retries at 1, 3 and 5 units come after 20, 60 and 100 ms.
            t.heartbeatMs = 60000;
            t.reconnectUnitMs = 20;
            client.setTiming(t);
            client.configure(QStringLiteral("127.0.0.1"), port);
            wired.session.setRequestTimeoutMs(5000);
            wired.link.setOfflineBumps(&queue, &board);
        }
    };

    std::unique_ptr<LogCapture> m_logs;
    std::unique_ptr<FakeScreens> m_screens;
    std::unique_ptr<TestCashier> m_cashier;
    QTemporaryDir m_prefs;
    QTranslator m_zh;
    int m_version = 5;
    QString m_optRetCode = QStringLiteral("00");
    QList<bj::object> m_operations;

    void answerRequests() {
        m_cashier->onRequest = [this](QWebSocket *peer, const bj::object &request) {
            const bj::object &message = request.at("data").at("message").as_object();
            if (message.at("api").as_string() == pullApi.toStdString()) {
                peer->sendTextMessage(answer(
                    pullApi, QStringLiteral("\"retCode\":\"00\",\"message\":%1").arg(cardList(m_version))));
                return;
            }
            // Any api other than the pull counts as an operation. The answer echoes the request's
            // own type and items, so only the return code decides between taken and refused.
            m_operations << request;
            const bj::object &op = message.at("message").as_object();
            peer->sendTextMessage(answer(
                optApi, QStringLiteral(
                            "\"retCode\":\"%1\",\"retMsg\":\"菜品状态已变更，请刷新后重试\",\"optType\":%2,"
                            "\"optKdsItemDTOList\":%3")
                            .arg(m_optRetCode, QString::fromStdString(bj::serialize(op.at("optType"))),
                                 QString::fromStdString(bj::serialize(op.at("optKdsItemDTOList"))))));
        };
    }
    bool linkedAndLoaded(Kds &kds) {
        kds.client.connect(true);
        // Waits for the cards, not just for an open socket: preparing() and the offline finish
        // need a loaded board.
        return QTest::qWaitFor([&] { return kds.wired.store.state().has_value(); }, 5000);
    }
    // The cashier goes away; the display has noticed.
    bool cashierGone(Kds &kds) {
        // Listening stops before the open links are cut; the other way round, a quick retry could
        // get through again.
        m_cashier->close();
        m_cashier->dropAll();
        return QTest::qWaitFor([&] { return kds.client.status() != SocketStatus::connected; }, 5000);
    }
    // Back on the same port; the display links again as a reconnect does (authenticate, pull).
    bool cashierBack(Kds &kds, quint16 port) {
        if (!m_cashier->listen(port)) return false;
        kds.client.connect(true);
        return QTest::qWaitFor([&] { return m_cashier->countReceived(QStringLiteral("request")) >= 2; },
                               5000);
    }
    static std::optional<double> preparing(const Kds &kds, const QString &itemId) {
        // Dereferences the state, so the cards must have been loaded. An absent line and a line
        // without a number both give nullopt.
        for (const ItemList &line : kds.wired.store.state()->lines())
            if (line.itemId() == itemId) return line.preparingNum();
        return std::nullopt;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        SpUtil::instance().setFilePathOverride(m_prefs.filePath(QStringLiteral("prefs.ini")));
        QVERIFY(m_zh.load(QStringLiteral(":/i18n/kds_zh_CN.qm")));
        // The application keeps only a pointer to the translator, which is why it is a member and
        // not a local.
        QCoreApplication::installTranslator(&m_zh);
    }
    void init() {
        m_logs = std::make_unique<LogCapture>(); // its folder holds the database too
        // Runs before each data row, so a database left open on an earlier folder is closed before
        // a new one is set up.
        SqliteUtil::instance().close();
        QVERIFY(SqliteUtil::instance().initDatabase());
        m_screens = std::make_unique<FakeScreens>();
        m_cashier = std::make_unique<TestCashier>();
        QVERIFY(m_cashier->listen());
        m_version = 5;
        m_operations.clear();
        answerRequests();
    }
    void cleanup() {
        m_cashier.reset();
        m_screens.reset();
        // Closed before m_logs goes, because the database file lies in that object's folder.
        SqliteUtil::instance().close();
        m_logs.reset();
    }

    void keptThenSent_data() {
        QTest::addColumn<QString>("retCode");
        QTest::newRow("taken") << "00";
        QTest::newRow("refused") << "01";
    }
    void keptThenSent() {
        QFETCH(QString, retCode);
        m_optRetCode = retCode;
        Kds kds(m_cashier->port());
        QVERIFY(linkedAndLoaded(kds));
        const quint16 port = m_cashier->port();
        QVERIFY(cashierGone(kds));
        m_screens->centerToasts.clear(); // the lost link's own toast

        // One unit of item 100, at version 5 as in the cards just loaded.
        const DishStatusTrans finish{
            KdsDishStatusTransType::sideIngredientsFinish,
            {{QStringLiteral("100"), 1.0, QStringLiteral("[\"1\",\"2\",\"3\"]"), 5}}};
        kds.wired.link.dishStatusTrans(finish);
        QVERIFY(kds.queue.isPending(QStringLiteral("100")));
        QVERIFY(m_screens->centerToasts.isEmpty()); // kept, not refused
        // A second tap on the card that did not move is not a second finish.
        kds.wired.link.dishStatusTrans(finish);
        QCOMPARE(kds.queue.size(), 1);
        // The repeated tap adds no entry but does raise a toast, cleared next so that later counts
        // cover the replay alone.
        QCOMPARE(m_screens->centerToasts.size(), 1);
        m_screens->centerToasts.clear();

        // Set before the link returns, so the new pull already carries 6. A replay that kept the
        // version of the tap would send 5 and fail below.
        m_version = 6; // the line changed at the cashier meanwhile (units still waiting)
        QVERIFY(cashierBack(kds, port));
        QVERIFY(QTest::qWaitFor([&] { return kds.queue.isEmpty(); }, 5000));
        QCOMPARE(m_operations.size(), 1);
        QCOMPARE(firstItem(m_operations.first()).at("version").as_int64(), 6);
        QCOMPARE(firstItem(m_operations.first()).at("itemId").as_string(), "100");
        // A fresh store reads the database itself, showing that the row is gone there and not just
        // from the queue in memory.
        QCOMPARE(OfflineBumpStore().loadAll()->size(), 0);
        if (retCode == QLatin1String("00")) {
            QVERIFY(m_screens->centerToasts.isEmpty());
            // The fake cashier's card list still says 3 after the operation, so 3 - 1 = 2 can only
            // come from the display applying the accepted answer.
            QCOMPARE(preparing(kds, QStringLiteral("100")), std::optional<double>(2));
            return;
        }
        // Told by table and dish, and logged; the card as the cashier has it.
        QCOMPARE(m_screens->centerToasts.size(), 1);
        // Only the start is compared: table, dish and colon.
        QVERIFY2(m_screens->centerToasts.first().startsWith(QStringLiteral("A01 宫保鸡丁：")),
                 qPrintable(m_screens->centerToasts.first()));
        QCOMPARE(preparing(kds, QStringLiteral("100")), std::optional<double>(3));
        const QStringList logged = m_logs->lines(QStringLiteral("kdsData"));
        QVERIFY(std::any_of(logged.cbegin(), logged.cend(), [](const QString &l) {
            return l.startsWith(QStringLiteral("离线操作被拒绝（A01 宫保鸡丁"));
        }));
    }
};

QTEST_MAIN(TestOfflineBumpReplay)
#include "test_offline_bump_replay.moc"
