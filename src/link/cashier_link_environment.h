#pragma once

#include "kitchen/kds_card_item_list.h"
#include "kitchen/mqtt_kds_content.h"

#include <QString>
#include <boost/json/fwd.hpp>
#include <optional>

// What the cashier protocol reads and changes outside the link: the card source store, the card event,
// the configuration cells it consults and the signed-in user's name. The application wires the real
// store and cells; tests may wire their own.
class CashierLinkEnvironment {
public:
    virtual ~CashierLinkEnvironment() = default;

    virtual std::optional<KdsCardItemList> cardState() const = 0;
    virtual void setCardState(const KdsCardItemList &list) = 0;
    virtual void applyPush(const MqttKdsContent &content) = 0;
    virtual void applyAnsweredOperation(const boost::json::array &items, const QString &optType) = 0;
    virtual void fireCardEvent(const MqttKdsContent &content) = 0;
    virtual void fireTimeoutLevelRefresh() = 0;

    virtual QString kdsId() const = 0;
    virtual bool newOrderReminders() const = 0;
    // The signed-in user's name for "optKdsUser"; "" when nobody is signed in.
    virtual QString signedInUserName() const = 0;
};
