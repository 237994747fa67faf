/*
 * Checks a bus that queues card events and hands them to listeners from the event loop, in firing
 * order. Listeners take either all events or one type, and each stays subscribed only while its
 * returned handle lives and is not cancelled. Closing the bus drops what is still queued.
 */
#include "kitchen/event_bus_util.h"

#include <QtTest>

namespace {
CashierPush content(const QString &optType) {
    MqttKdsContent::Data d;
    d.optType = optType;
    return CashierPush::fromContent(MqttKdsContent(d));
}

// Gives an event a short readable name, so one string list can check both kind and order.
QString name(const CardEvent &e) {
    if (const auto *c = std::get_if<CardDataEvent>(&e))
        return "data:" + c->push.content.optType().value_or("");
    return QStringLiteral("timeout");
}
} // namespace

class TestEventBusUtil : public QObject {
    Q_OBJECT

private slots:
    void deliversLaterInFiringOrder() {
        EventBusUtil bus;
        QStringList all;
        QStringList typed;
        // The handles must be kept in variables: destroying one ends its subscription.
        auto a = bus.listenAll([&](const CardEvent &e) { all << name(e); });
        auto t =
            bus.listen<CardDataEvent>([&](const CardDataEvent &e) { typed << *e.push.content.optType(); });

        bus.refreshCardEvent(content("1"));
        bus.refreshCardSourceDataTimeoutLevelEvent();
        bus.refreshCardEvent(content("7"));
        QVERIFY(all.isEmpty()); // nothing runs inside the firing code

        // Runs the event loop until the list matches or the wait times out, which lets the queued
        // events arrive.
        QTRY_COMPARE(all, (QStringList{"data:1", "timeout", "data:7"}));
        QCOMPARE(typed, (QStringList{"1", "7"}));
    }

    void cancelledAndClosed() {
        EventBusUtil bus;
        int kept = 0;
        int cancelled = 0;
        auto keep = bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { ++kept; });
        auto drop = bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { ++cancelled; });
        bus.refreshCardSourceDataTimeoutLevelEvent();
        drop.cancel(); // before delivery: the cancelled listener gets nothing
        QVERIFY(!drop.isActive());
        QTRY_COMPARE(kept, 1);
        {
            auto scoped =
                bus.listen<CardSourceDataTimeoutLevelRefreshEvent>([&](const auto &) { ++cancelled; });
        } // destroyed: cancelled
        bus.refreshCardSourceDataTimeoutLevelEvent();
        QTRY_COMPARE(kept, 2);

        bus.refreshCardSourceDataTimeoutLevelEvent();
        bus.close(); // pending and later events are dropped
        bus.refreshCardSourceDataTimeoutLevelEvent();
        // Nothing should arrive, so there is no condition to wait for; the loop is run by hand to
        // give a wrongly kept event its chance.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(kept, 2);
        QCOMPARE(cancelled, 0);
        QVERIFY(bus.isClosed());
        QVERIFY(!keep.isActive());
    }
};

QTEST_MAIN(TestEventBusUtil)
#include "test_event_bus_util.moc"
