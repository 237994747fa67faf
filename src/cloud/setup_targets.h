#pragma once

#include "config/base_setup_provider.h"
#include "config/list_stall_provider.h"
#include "config/set_up_main_notifier.h"
#include "config/special_setup_providers.h"
#include "config/use_set_up_notifiers.h"

#include <QList>

#include <functional>

// The configuration cells that loading, saving and editing work on, and the two neighbours they tell:
// the work-mode state of the home screen and the cashier link (pull the cards after a base save).
struct SetupTargets {
    BaseSetupProvider *base = nullptr;
    SideGoodsSetUpProvider *side = nullptr;
    MakeSetupProvider *make = nullptr;
    PassGoodsSetUpSetupProvider *pass = nullptr;
    UseBaseSetupModelNotifier *useBase = nullptr;
    UseSideGoodsSetUpNotifier *useSide = nullptr;
    UseMakeSetUpNotifier *useMake = nullptr;
    UsePassGoodsSetUpNotifier *usePass = nullptr;
    ListStallProvider *stalls = nullptr;
    SetUpMainNotifier *setUpMain = nullptr;
    std::function<void(const QList<KdsWorkModeType> &)> changeWorkMode;
    std::function<void()> pullKdsCardData;
};
