/*
 * Loads configuration rows into the edited model and oldSetting of each work mode's provider; the
 * three methods differ in the work-mode code they accept.
 */
#include "config/special_setup_providers.h"

void SideGoodsSetUpProvider::updateConfig(const KdsSpecialConfigList &row) {
    if (row.workMode != kSideGoodsWorkMode) return;
    // Each model builds on its own value, so unsaved dish-list edits survive a row without a list.
    m_state.setValue(applySpecialRow(m_state.value(), row));
    m_oldSetting.setValue(applySpecialRow(m_oldSetting.value(), row));
}

void MakeSetupProvider::updateConfig(const KdsSpecialConfigList &row) {
    if (row.workMode != kMakeWorkMode) return;
    m_state.setValue(applySpecialRow(m_state.value(), row));
    m_oldSetting.setValue(applySpecialRow(m_oldSetting.value(), row));
}

void PassGoodsSetUpSetupProvider::updateConfig(const KdsSpecialConfigList &row) {
    if (row.workMode != kPassGoodsWorkMode) return;
    m_state.setValue(applySpecialRow(m_state.value(), row));
    m_oldSetting.setValue(applySpecialRow(m_oldSetting.value(), row));
}
