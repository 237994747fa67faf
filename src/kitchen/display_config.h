#pragma once

#include "kitchen/kds_enums.h"

#include <QSet>
#include <QString>
#include <optional>

// One work mode's merge settings.
struct ModeMergeSettings {
    bool sameInOrder = false;
    bool acrossOrders = false;
    bool comboItems = false;
    QSet<QString> nonMergeSpuIds{}; // spuIds of every never-merged record
    bool operator==(const ModeMergeSettings &) const = default;
};

// The configuration values the pipeline reads.
struct DisplayConfig {
    int firstTimeoutMinutes = 0; // 0 while no configuration is loaded
    int secondTimeoutMinutes = 0;
    std::optional<int> orderDisplayRangeHours{}; // 2 when unset
    bool timeoutReminders = false;
    // The configured work modes (done is always there).
    bool showSideIngredients = true;
    bool showCooking = true;
    bool showFoodDelivery = true;
    ModeMergeSettings sideGoods{};
    ModeMergeSettings make{};
    ModeMergeSettings passGoods{};
    bool operator==(const DisplayConfig &) const = default;
};

// The screen's current choices.
struct HomeViewChoice {
    KdsWorkModeType mode = KdsWorkModeType::sideIngredients;
    KdsWorkModeSideIngredientsType sideIngredientsType = KdsWorkModeSideIngredientsType::unFinish;
    KdsWorkModeCookingType cookingType = KdsWorkModeCookingType::unFinish;
    KdsGoodsSourceType source = KdsGoodsSourceType::all;
    KdsGoodsStatusType status = KdsGoodsStatusType::all;
    bool operator==(const HomeViewChoice &) const = default;
};
