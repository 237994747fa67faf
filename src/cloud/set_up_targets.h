#pragma once

#include "config/base_setup_provider.h"
#include "config/list_stall_provider.h"
#include "config/set_up_main_notifier.h"
#include "config/special_set_up.h"
#include "config/use_base_setup_model_notifier.h"

#include <QList>

#include <array>
#include <functional>

// The configuration cells that loading, saving and editing work on, and the two neighbours they tell:
// the work-mode state of the home screen and the cashier link (pull the cards after a base save).
struct SetUpTargets {
    BaseSetupProvider *base = nullptr;
    UseBaseSetupModelNotifier *useBase = nullptr;
    SideGoodsSetUpProvider *side = nullptr;
    MakeSetupProvider *make = nullptr;
    PassGoodsSetUpSetupProvider *pass = nullptr;
    ListStallProvider *stalls = nullptr;
    SetUpMainNotifier *setUpMain = nullptr;
    std::function<void(const QList<KdsWorkModeType> &)> changeWorkMode{};
    std::function<void()> pullKdsCardData{};

    std::array<SpecialSetUp *, 3> specialSetUps() const { return {side, make, pass}; }

    // Calls f with the work mode's own settings, typed by the mode; nothing for done.
    template <typename F> void visit(KdsWorkModeType mode, F &&f) const {
        switch (mode) {
        case KdsWorkModeType::sideIngredients:
            f(*side);
            break;
        case KdsWorkModeType::cooking:
            f(*make);
            break;
        case KdsWorkModeType::foodDelivery:
            f(*pass);
            break;
        case KdsWorkModeType::done:
            break;
        }
    }
};
