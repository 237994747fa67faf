/*
 * Writes the cells that must agree with one another in one go, taking the mode values from
 * kds_work_mode. Each of these writes opens an UpdateGroup first, so dependent bindings and change
 * signals wait until the group leaves scope. A list that changes nothing returns before the group
 * opens.
 */
#include "kitchen/kds_work_mode_notifier.h"

namespace {
// Observers see related cells change together.
struct UpdateGroup {
    UpdateGroup() { Qt::beginPropertyUpdateGroup(); }
    ~UpdateGroup() { Qt::endPropertyUpdateGroup(); }
    // A copy would end the group a second time.
    Q_DISABLE_COPY_MOVE(UpdateGroup)
};
} // namespace

KdsWorkModeNotifier::KdsWorkModeNotifier(QObject *parent) : QObject(parent) {
    m_currentWorkMode.setValue(kds_work_mode::initialCurrentWorkMode(m_workModes.value()));
}

void KdsWorkModeNotifier::changeWorkMode(const QList<KdsWorkModeType> &list) {
    const auto modes = kds_work_mode::workModesAfterChange(m_workModes.value(), list);
    if (!modes) return;
    // Thanks to the group, a slot on workModesChanged already reads the new current mode and
    // sub-views.
    const UpdateGroup group;
    m_workModes.setValue(*modes);
    m_sideIngredientsType.setValue(KdsWorkModeSideIngredientsType::unFinish);
    m_cookingType.setValue(KdsWorkModeCookingType::unFinish);
    m_currentWorkMode.setValue(kds_work_mode::initialCurrentWorkMode(*modes));
}

void KdsWorkModeNotifier::resetScreenState() {
    const UpdateGroup group;
    // Worked out from the configured modes, so without side ingredients the screen starts at a
    // later mode.
    m_currentWorkMode.setValue(kds_work_mode::initialCurrentWorkMode(m_workModes.value()));
    m_sideIngredientsType.setValue(KdsWorkModeSideIngredientsType::unFinish);
    m_cookingType.setValue(KdsWorkModeCookingType::unFinish);
    m_goodsSourceType.setValue(KdsGoodsSourceType::all);
    m_goodsStatusType.setValue(KdsGoodsStatusType::all);
    m_show.setValue(true);
    m_cookingDropDownShow.setValue(false);
    m_sideIngredientsDropDownShow.setValue(false);
}
