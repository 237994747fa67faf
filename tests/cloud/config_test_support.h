/*
 * Holds one set of configuration providers together with the sync objects that edit, load and save
 * them. Each sync gets its own SetUpTargets value, yet the pointers inside lead to the same
 * providers, so an edit made through one sync is visible to main. Calls that would reach the rest
 * of the program end up in workModeChanges and pulls.
 */
#pragma once

// The configuration cells and editors of one test, wired like the program wires them.

#include "app/cloud_toasts.h"
#include "cloud/base_set_up_sync.h"
#include "cloud/set_up_main_sync.h"
#include "cloud/special_set_up_sync.h"

#include <QList>
#include <memory>

struct SetUpRig {
    ListStallProvider stalls;
    BaseSetupProvider base{&stalls};
    SideGoodsSetUpProvider side;
    MakeSetupProvider make;
    PassGoodsSetUpSetupProvider pass;
    UseBaseSetupModelNotifier useBase;
    SetUpMainNotifier setUpMain;
    QList<QList<KdsWorkModeType>> workModeChanges;
    int pulls = 0;

    SetUpTargets targets() {
        SetUpTargets t{&base, &useBase, &side, &make, &pass, &stalls, &setUpMain, {}, {}};
        // Both callbacks capture this, and the pointers above lead into this object, so a rig has
        // to stay where it was built: a copy would still report to the first one.
        t.changeWorkMode = [this](const QList<KdsWorkModeType> &modes) { workModeChanges << modes; };
        t.pullKdsCardData = [this] { ++pulls; };
        return t;
    }

    // Members are initialised in declaration order, so the providers have to stay above the syncs
    // that take their addresses, and main below the four syncs it is given.
    BaseSetUpSync baseSync{targets()};
    SpecialSetUpSync sideSync{targets(), KdsWorkModeType::sideIngredients};
    SpecialSetUpSync makeSync{targets(), KdsWorkModeType::cooking};
    SpecialSetUpSync passSync{targets(), KdsWorkModeType::foodDelivery};
    SetUpMainSync main{targets(), &baseSync, &sideSync, &makeSync, &passSync};

    SetUpRig() { CloudToasts::showSetUpNotices(baseSync, {&sideSync, &makeSync, &passSync}, main); }
};
