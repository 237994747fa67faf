#pragma once

#include "kitchen/card_source_pull_link.h"
#include "kitchen/dish_status_trans_link.h"
#include "link/cashier_link_environment.h"

#include <functional>

class EventBusUtil;
class HomeCardSourceDataNotifier;
class WebSocketHandle;

// Connects the cashier protocol to the card source store and the event bus, and the store's pull
// requests and the dish gestures' operations back to the protocol. The configuration cells and the signed-in
// user come in as functions so that the layers that own them can wire them.
class StoreCashierLinkEnvironment : public CashierLinkEnvironment,
                                    public CardSourcePullLink,
                                    public DishStatusTransLink {
public:
    StoreCashierLinkEnvironment(HomeCardSourceDataNotifier *store, EventBusUtil *bus,
                                WebSocketHandle *handle);
    ~StoreCashierLinkEnvironment() override;

    std::function<QString()> kdsIdSource;
    std::function<bool()> newOrderRemindersSource;
    std::function<QString()> userNameSource;

    std::optional<KdsCardItemList> cardState() const override;
    void setCardState(const KdsCardItemList &list) override;
    void applyPush(const MqttKdsContent &content) override;
    void applyAnsweredOperation(const boost::json::array &items, const QString &optType) override;
    void fireCardEvent(const MqttKdsContent &content) override;
    void fireTimeoutLevelRefresh() override;
    QString kdsId() const override { return kdsIdSource ? kdsIdSource() : QString(); }
    bool newOrderReminders() const override { return newOrderRemindersSource && newOrderRemindersSource(); }
    QString signedInUserName() const override { return userNameSource ? userNameSource() : QString(); }

    void pullKdsCardData() override;
    void dishStatusTrans(const boost::json::array &items, KdsDishStatusTransType operation) override;

private:
    HomeCardSourceDataNotifier *m_store;
    EventBusUtil *m_bus;
    WebSocketHandle *m_handle;
};
