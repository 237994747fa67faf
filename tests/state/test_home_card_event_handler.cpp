/*
 * Sends events over a bus to the home card handler and checks the effects: notices and refunds
 * recorded by a fake in place of real dialogs, and changes of the card store seen through the
 * container. The checks wait with QTRY or run the event loop first, because the handler need not
 * have acted by the time the bus call returns.
 */
#include "state/home_card_event_handler.h"
#include "state/provider_container.h"

#include <QtTest>

namespace {

struct FakeDialogs : HomeDialogUtil {
    // Compared by address only: a replaced notice is deleted later, so it is never read here.
    QList<const CardCountDownTimerModel *> notices;
    QList<const CardCountDownTimerModel *> closedNotices;
    QStringList refunds;
    void showRefusal(const QString &) override {}
    void showNumOperationDialog(int, const DialogText &, std::function<void(std::optional<int>)>) override {}
    void showCardDishRecoverDialog(const DialogText &, std::function<void(bool)>) override {}
    void showCardDetailDialog(const QList<ItemList> &, bool,
                              std::function<void(std::optional<CardDetailResult>)>) override {}
    void showCardMergeDetailDialog(KdsCardDisplayTemplateType, const QList<ItemList> &,
                                   std::function<void(std::optional<QList<ItemList>>)>) override {}
    void showCountDownTimerDialog(CardCountDownTimerModel *n) override {
        notices << n;
        // The lambda writes to this fake, so the fake has to outlive any notice that can still
        // close. The tests declare it before the notices object, which is therefore destroyed
        // first. With n as the context, the connection ends together with the notice.
        QObject::connect(n, &CardCountDownTimerModel::closed, n, [this, n] { closedNotices << n; });
    }
    void showRefundDialog(const MqttKdsContent &c) override { refunds << c.spuName().value_or(QString()); }
};

// The parse result is dereferenced unchecked, so the type must leave the JSON valid; a quote
// inside it would not.
CashierPush content(const char *optType) {
    return CashierPush::fromContent(*MqttKdsContent::fromJsonText(
        QStringLiteral(R"({"optType":"%1","spuName":"酸菜鱼","pushDTOList":[{"itemId":"1"}]})")
            .arg(optType)
            .toStdString()));
}

} // namespace

class TestHomeCardEventHandler : public QObject {
    Q_OBJECT

private slots:
    void cardEventsOpenTheNotices() {
        ProviderContainer providers;
        EventBusUtil bus;
        FakeDialogs dialogs;
        CardCountDownNotices notices(nullptr);
        // With so long an interval no countdown runs out during the waits below, so a notice in
        // closedNotices was closed by its replacement.
        notices.setTickInterval(60000);
        HomeCardEventHandler handler(&providers, &bus, &dialogs, &notices);

        bus.refreshCardEvent(content("1"));
        bus.refreshCardEvent(content("0"));
        bus.refreshCardEvent(content("7")); // refund notices are off
        bus.refreshCardEvent(content("3"));
        QTRY_COMPARE(dialogs.notices.size(), 2);
        QCOMPARE(dialogs.notices.last(), notices.current());
        QVERIFY(dialogs.closedNotices.contains(dialogs.notices.first())); // replaced by the second finish
        QVERIFY(dialogs.refunds.isEmpty());

        // The handler already exists here, so the switch takes effect for later pushes without a
        // new one. The earlier "7" is not made up for: exactly one refund is expected.
        providers.useBaseSetupModel()->setState(BaseSetUpModel{.dishReturnNotify = true});
        bus.refreshCardEvent(content("7"));
        QTRY_COMPARE(dialogs.refunds, QStringList{"酸菜鱼"});
    }

    void minuteTickClearsTimeoutLevels() {
        ProviderContainer providers;
        EventBusUtil bus;
        FakeDialogs dialogs;
        CardCountDownNotices notices(nullptr);
        HomeCardEventHandler handler(&providers, &bus, &dialogs, &notices);
        QSignalSpy stateSpy(&providers, &ProviderContainer::homeCardSourceDataProviderChanged);

        // A card list without lines: nothing to refresh.
        providers.homeCardSourceData()->setState(KdsCardItemList(QStringLiteral("D"), QList<ItemList>{}));
        bus.refreshCardSourceDataTimeoutLevelEvent();
        // QTRY cannot wait for something not to happen, so the pending events are run first and
        // the count is then compared once.
        QCoreApplication::processEvents();
        QCOMPARE(stateSpy.count(), 1);

        const ItemList line =
            ItemList().copyWith({.itemId = QStringLiteral("1"), .timeoutLevel = QStringLiteral("2")});
        providers.homeCardSourceData()->setState(KdsCardItemList(QStringLiteral("D"), QList<ItemList>{line}));
        bus.refreshCardSourceDataTimeoutLevelEvent();
        // Two setState calls and the one tick that found a level to clear make 3 changes; the tick
        // on the empty list added none.
        QTRY_COMPARE(stateSpy.count(), 3);
        QVERIFY(!providers.homeCardSourceDataProvider()->lines().first().timeoutLevel());
    }
};

QTEST_MAIN(TestHomeCardEventHandler)
#include "test_home_card_event_handler.moc"
