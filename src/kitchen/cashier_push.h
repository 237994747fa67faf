#pragma once

#include "kitchen/dish_status_trans.h"
#include "kitchen/mqtt_kds_content.h"

// What a push of the main cashier tells by its optType code.
enum class CashierPushKind { newOrder, dishOperation, dishReturned, other };

// A push of the main cashier with its optType read once. It is also what the card event carries: this
// KDS's own answered finish is described as the push of that operation.
struct CashierPush {
    CashierPushKind kind = CashierPushKind::other;
    std::optional<KdsDishStatusTransType> operation; // set for a dish operation
    MqttKdsContent content;

    // Reads the content's optType: "0" a new order, "1" to "6" the dish operations, "7" a returned dish.
    static CashierPush fromContent(MqttKdsContent content);
    // The content of a dish operation; its optType is the operation's code.
    static CashierPush ofOperation(KdsDishStatusTransType operation, MqttKdsContent::Data content);

    bool isFinish() const { return operation && ::isFinish(*operation); }
};

Q_DECLARE_METATYPE(CashierPush)
