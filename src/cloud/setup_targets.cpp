/*
 * Collects the container's configuration objects into a SetupTargets and wraps its two neighbours
 * in callbacks that do nothing when their target is null.
 */
#include "cloud/setup_targets.h"

#include "kitchen/card_source_pull_link.h"
#include "kitchen/kds_work_mode_notifier.h"
#include "state/provider_container.h"

#include <QPointer>

SetupTargets SetupTargets::fromContainer(ProviderContainer &c, CardSourcePullLink *pullLink) {
    // Values are matched by position, so their order must follow the struct's member order.
    SetupTargets t{c.baseSetup(),         c.sideGoodsSetUp(),     c.makeSetup(),         c.passGoodsSetUp(),
                   c.useBaseSetupModel(), c.useSideGoodsSetUp(),  c.useMakeSetUp(),      c.usePassGoodsSetUp(),
                   c.listStall(),         c.setUpMain(),          {},                    {}};
    // QPointer becomes null when the notifier is destroyed, so a later call is skipped.
    QPointer<KdsWorkModeNotifier> workMode(c.kdsWorkMode());
    t.changeWorkMode = [workMode](const QList<KdsWorkModeType> &modes) {
        if (workMode) workMode->changeWorkMode(modes);
    };
    t.pullKdsCardData = [pullLink] {
        if (pullLink) pullLink->pullKdsCardData();
    };
    return t;
}
