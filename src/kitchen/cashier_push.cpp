/*
 * Translates between optType codes and typed pushes, in both directions.
 */
#include "kitchen/cashier_push.h"

CashierPush CashierPush::fromContent(MqttKdsContent content) {
    // Read before the content is moved into the push below.
    const QString code = content.optType().value_or(QString());
    CashierPush push;
    if (code == QLatin1String("0")) {
        push.kind = CashierPushKind::newOrder;
    } else if (code == QLatin1String("7")) {
        push.kind = CashierPushKind::dishReturned;
    } else if ((push.operation = enumFromValue<KdsDishStatusTransType>(code))) {
        // The condition above also stores the operation; a code that names none leaves it empty
        // and the kind at other.
        push.kind = CashierPushKind::dishOperation;
    }
    push.content = std::move(content);
    return push;
}

CashierPush CashierPush::ofOperation(KdsDishStatusTransType operation, MqttKdsContent::Data content) {
    content.optType = value(operation);
    return {CashierPushKind::dishOperation, operation, MqttKdsContent(std::move(content))};
}
