// What the card source applier does with the main cashier's typed answers and pushes: which change the
// store and which raise the card event, what this KDS's answered finish tells the undo notice, and the
// minute refresh on every sixth heartbeat.

#include "kitchen/card_source_applier.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"

#include <QtTest>

using Op = KdsDishStatusTransType;

namespace {
const QString kLife = QStringLiteral(R"(["1","2"])");

ItemList line(const QString &id, const QString &spuName, double preparing) {
    return ItemList().copyWith({.itemId = id,
                                .spuId = QStringLiteral("spu") + id,
                                .spuName = spuName,
                                .preparingNum = preparing,
                                .tableDesc = QStringLiteral("A1"),
                                .version = 3,
                                .lifeCycle = kLife});
}

CashierPush push(const QString &optType, const QString &device) {
    MqttKdsContent::Data d;
    d.optType = optType;
    d.optKdsDeviceId = device;
    PushDTOList::Data l;
    l.itemId = QStringLiteral("1");
    l.version = 4;
    d.pushDTOList = QList<PushDTOList>{PushDTOList(l)};
    return CashierPush::fromContent(MqttKdsContent(d));
}
} // namespace

class TestCardSourceApplier : public QObject {
    Q_OBJECT

    HomeCardSourceDataNotifier *store = nullptr;
    EventBusUtil *bus = nullptr;
    CardSourceApplier *applier = nullptr;
    QList<CashierPush> events;
    int refreshes = 0;
    EventBusSubscription subscription;

    // The bus delivers later, one queued call per event: running the queued calls delivers every event.
    void drainBus() { QCoreApplication::sendPostedEvents(bus, QEvent::MetaCall); }
    CashierAnswer answered(Op type, QList<DishStatusTransItem> items, bool succeeded = true) {
        return {CashierApi::dishStatusTrans, succeeded, {}, std::nullopt, DishStatusTrans{type, items}};
    }

private slots:
    void init() {
        store = new HomeCardSourceDataNotifier(this);
        bus = new EventBusUtil(this);
        applier = new CardSourceApplier(store, bus, this);
        applier->setKdsIdSource([] { return QStringLiteral("kds-1"); });
        events.clear();
        refreshes = 0;
        subscription = bus->listenAll([this](const CardEvent &e) {
            if (const auto *data = std::get_if<CardDataEvent>(&e)) events << data->push;
            if (std::holds_alternative<CardSourceDataTimeoutLevelRefreshEvent>(e)) ++refreshes;
        });
        applier->applyAnswer({CashierApi::pullKdsCardData,
                              true,
                              {},
                              KdsCardItemList(QStringLiteral("D"), QList<ItemList>{line("1", "宫保鸡丁", 3),
                                                                                   line("2", "米饭", 2)}),
                              std::nullopt});
    }
    void cleanup() {
        subscription.cancel();
        delete applier;
        delete bus;
        delete store;
    }

    // The undo notice's content: the store's answered lines as push lines, each with the quantity of its
    // first answered item, the total of all items, and the first line's dish and table.
    void answeredFinishTellsTheUndoNotice() {
        applier->applyAnswer(answered(Op::sideIngredientsFinish, {{QStringLiteral("2"), 1.0, kLife, 3},
                                                                  {QStringLiteral("1"), 2.0, kLife, 3},
                                                                  {QStringLiteral("2"), 5.0, kLife, 3}}));
        QCOMPARE(store->state()->lines().at(0).preparingNum(), std::optional<double>(1));
        drainBus();
        QCOMPARE(events.size(), 1);
        const CashierPush &event = events.first();
        QVERIFY(event.isFinish());
        QCOMPARE(event.content.optType(), std::optional<QString>(QStringLiteral("1")));
        QCOMPARE(event.content.spuName(), std::optional<QString>(QStringLiteral("宫保鸡丁")));
        QCOMPARE(event.content.tableDesc(), std::optional<QString>(QStringLiteral("A1")));
        QCOMPARE(event.content.totalNum(), std::optional<double>(8));
        const QList<PushDTOList> lines = *event.content.pushDTOList();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).optNum(), std::optional<double>(2));
        QCOMPARE(lines.at(1).optNum(), std::optional<double>(1));
    }

    // Only an answered finish that finds its lines raises the card event; a refused answer changes nothing.
    void answersWithoutAnEvent_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("preparing"); // of line 1 afterwards
        QTest::newRow("recover") << int(Op::recoverToSideIngredients) << "1" << true << "3";
        QTest::newRow("finish of an unknown line") << int(Op::sideIngredientsFinish) << "9" << true << "3";
        QTest::newRow("refused finish") << int(Op::sideIngredientsFinish) << "1" << false << "3";
    }
    void answersWithoutAnEvent() {
        QFETCH(int, type);
        QFETCH(QString, itemId);
        QFETCH(bool, succeeded);
        QFETCH(QString, preparing);
        const quint64 before = store->state().revision();
        applier->applyAnswer(answered(Op(type), {{itemId, 1.0, kLife, 3}}, succeeded));
        drainBus();
        QVERIFY(events.isEmpty());
        QCOMPARE(QString::number(store->state()->lines().at(0).preparingNum().value_or(-1)), preparing);
        if (!succeeded) QCOMPARE(store->state().revision(), before);
    }

    // Every push is applied; the card event follows this KDS's own finishes and every returned dish.
    void pushes_data() {
        QTest::addColumn<QString>("optType");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("event");
        QTest::newRow("own finish") << "3"
                                    << "kds-1" << true;
        QTest::newRow("other's finish") << "3"
                                        << "kds-2" << false;
        QTest::newRow("own recover") << "4"
                                     << "kds-1" << false;
        QTest::newRow("other's returned dish") << "7"
                                               << "kds-2" << true;
        QTest::newRow("new order") << "0"
                                   << "kds-1" << false;
    }
    void pushes() {
        QFETCH(QString, optType);
        QFETCH(QString, device);
        QFETCH(bool, event);
        applier->applyPush(push(optType, device));
        QCOMPARE(store->state()->lines().at(0).version(), std::optional<qint64>(4));
        drainBus();
        QCOMPARE(events.size(), event ? 1 : 0);
    }

    void everySixthHeartbeatRefreshesTheTimeoutLevels() {
        for (int tick = 0; tick < 13; ++tick)
            applier->countHeartbeat();
        drainBus();
        QCOMPARE(refreshes, 2);
    }
};

QTEST_MAIN(TestCardSourceApplier)
#include "test_card_source_applier.moc"
