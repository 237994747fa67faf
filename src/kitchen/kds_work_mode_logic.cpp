/*
 * Derives the configured mode list, the starting mode and the operation of a tap from plain
 * values, holding no state between calls. Per-mode settings go through pick(), which has no value
 * for done, so each caller settles what done gives. A list from workModesAfterChange() has done in
 * it, and the functions that read a list test membership, not position.
 */
#include "kitchen/kds_work_mode_logic.h"

namespace kds_work_mode {

WorkModes initialWorkModes() {
    return {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery,
            KdsWorkModeType::done};
}

// Equality goes by order too: with [cooking, foodDelivery, done] current, asking for
// [foodDelivery, cooking, done] is a change. Done has to be appended before the comparison, or
// [cooking] against a current [cooking, done] would count as one. The list comes by value, so the
// append leaves the caller's own list alone.
std::optional<WorkModes> workModesAfterChange(const WorkModes &current, WorkModes requested) {
    if (requested.isEmpty()) return std::nullopt;
    if (!requested.contains(KdsWorkModeType::done)) requested.append(KdsWorkModeType::done);
    if (requested == current) return std::nullopt;
    return requested;
}

// Goes by the fixed order below, not the list's: [foodDelivery, cooking, done] starts at cooking.
KdsWorkModeType initialCurrentWorkMode(const WorkModes &modes) {
    for (KdsWorkModeType m :
         {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery})
        if (modes.contains(m)) return m;
    return KdsWorkModeType::done;
}

bool existSideIngredientsFinish(const WorkModes &modes) {
    return modes.contains(KdsWorkModeType::sideIngredients) &&
           (modes.contains(KdsWorkModeType::cooking) || modes.contains(KdsWorkModeType::foodDelivery));
}

bool existCookingFinish(const WorkModes &modes) {
    return modes.contains(KdsWorkModeType::cooking) && modes.contains(KdsWorkModeType::foodDelivery);
}

bool isEveryWorkModeFinishStatus(const View &v) {
    switch (v.mode) {
    case KdsWorkModeType::sideIngredients:
        return v.sideIngredients == KdsWorkModeSideIngredientsType::finished;
    case KdsWorkModeType::cooking:
        return v.cooking == KdsWorkModeCookingType::finished;
    // View holds no sub-view for food delivery, so there is no finished state to read.
    case KdsWorkModeType::foodDelivery:
        return false;
    case KdsWorkModeType::done:
        return true;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

namespace {
template <typename T> std::optional<T> pick(KdsWorkModeType mode, const PerMode<T> &values) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return values.sideGoods;
    case KdsWorkModeType::cooking:
        return values.make;
    case KdsWorkModeType::foodDelivery:
        return values.passGoods;
    case KdsWorkModeType::done:
        break;
    }
    return std::nullopt;
}
} // namespace

KdsCardDisplayTemplateType cardDisplayTemplate(KdsWorkModeType mode, const PerMode<QString> &codes) {
    // An empty optional compares unequal to the code, so done falls to middle without a test of
    // its own.
    return pick(mode, codes) == value(KdsCardDisplayTemplateType::large) ? KdsCardDisplayTemplateType::large
                                                                         : KdsCardDisplayTemplateType::middle;
}

std::optional<KdsBatchDishTransType> batchCheckOff(KdsWorkModeType mode, const PerMode<QString> &codes) {
    const std::optional<QString> code = pick(mode, codes);
    return code ? enumFromValue<KdsBatchDishTransType>(*code) : std::nullopt;
}

bool perModeSwitch(KdsWorkModeType mode, const PerMode<bool> &switches) {
    return pick(mode, switches).value_or(false);
}

// Stages count only in the done view; the other views decide by mode and sub-view alone.
std::optional<KdsDishStatusTransType> dishStatusType(const View &v, const QStringList &stages) {
    switch (v.mode) {
    case KdsWorkModeType::sideIngredients:
        return v.sideIngredients == KdsWorkModeSideIngredientsType::unFinish
                   ? KdsDishStatusTransType::sideIngredientsFinish
                   : KdsDishStatusTransType::recoverToSideIngredients;
    case KdsWorkModeType::cooking:
        return v.cooking == KdsWorkModeCookingType::unFinish ? KdsDishStatusTransType::cookingFinish
                                                             : KdsDishStatusTransType::recoverToCooking;
    case KdsWorkModeType::foodDelivery:
        return KdsDishStatusTransType::deliveryFinish;
    case KdsWorkModeType::done:
        break;
    }
    // Tested from the latest stage back, skipping a stage whose mode is not configured: "1" and
    // "3" without food delivery give recoverToSideIngredients, provided side ingredients are
    // configured. No stages give none.
    if (stages.contains(QStringLiteral("3")) && v.modes.contains(KdsWorkModeType::foodDelivery))
        return KdsDishStatusTransType::recoverToDelivery;
    if (stages.contains(QStringLiteral("2")) && v.modes.contains(KdsWorkModeType::cooking))
        return KdsDishStatusTransType::recoverToCooking;
    if (stages.contains(QStringLiteral("1")) && v.modes.contains(KdsWorkModeType::sideIngredients))
        return KdsDishStatusTransType::recoverToSideIngredients;
    return std::nullopt;
}

} // namespace kds_work_mode
