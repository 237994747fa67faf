#pragma once

// The configuration cells and editors of one test, wired like the program wires them.

#include "cloud/base_setup_sync.h"
#include "cloud/set_up_main_sync.h"
#include "cloud/special_setup_sync.h"

#include <QList>
#include <memory>

struct SetupRig {
    ListStallProvider stalls;
    BaseSetupProvider base{&stalls};
    SideGoodsSetUpProvider side;
    MakeSetupProvider make;
    PassGoodsSetUpSetupProvider pass;
    UseBaseSetupModelNotifier useBase;
    SetUpMainNotifier setUpMain;
    QList<QList<KdsWorkModeType>> workModeChanges;
    int pulls = 0;

    SetupTargets targets() {
        SetupTargets t{&base, &useBase, &side, &make, &pass, &stalls, &setUpMain, {}, {}};
        t.changeWorkMode = [this](const QList<KdsWorkModeType> &modes) { workModeChanges << modes; };
        t.pullKdsCardData = [this] { ++pulls; };
        return t;
    }

    BaseSetupSync baseSync{targets()};
    SpecialSetupSync sideSync{targets(), KdsWorkModeType::sideIngredients};
    SpecialSetupSync makeSync{targets(), KdsWorkModeType::cooking};
    SpecialSetupSync passSync{targets(), KdsWorkModeType::foodDelivery};
    SetUpMainSync main{targets(), &baseSync, &sideSync, &makeSync, &passSync};
};
