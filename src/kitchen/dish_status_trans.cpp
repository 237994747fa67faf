/*
 * Builds operation items from board or pushed lines, and keeps the pairing of finishes with
 * recovers in one switch.
 */
#include "kitchen/dish_status_trans.h"

#include "kitchen/item_list.h"
#include "kitchen/push_dto_list.h"

DishStatusTransItem DishStatusTransItem::ofLine(const ItemList &line, double optNum) {
    // The values follow the struct's field order, which this initialization relies on.
    return {line.itemId(), optNum, line.lifeCycle(), line.version()};
}

DishStatusTransItem DishStatusTransItem::ofPushLine(const PushDTOList &line) {
    return {line.itemId(), line.optNum(), line.lifeCycle(), line.version()};
}

bool isFinish(KdsDishStatusTransType type) {
    // Derived from reverseOf so the two cannot disagree: a type counts as a finish exactly when
    // the switch gives it a recover.
    return reverseOf(type).has_value();
}

std::optional<KdsDishStatusTransType> reverseOf(KdsDishStatusTransType finish) {
    switch (finish) {
    case KdsDishStatusTransType::sideIngredientsFinish:
        return KdsDishStatusTransType::recoverToSideIngredients;
    case KdsDishStatusTransType::cookingFinish:
        return KdsDishStatusTransType::recoverToCooking;
    case KdsDishStatusTransType::deliveryFinish:
        return KdsDishStatusTransType::recoverToDelivery;
    default:
        return std::nullopt;
    }
}
