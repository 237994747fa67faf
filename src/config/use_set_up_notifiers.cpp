/*
 * Each method checks for its own work mode, so a row can be offered to all three notifiers; the
 * new model is built from the current one, not from the row alone.
 */
#include "config/use_set_up_notifiers.h"

void UseSideGoodsSetUpNotifier::changeSideGoodsModel(const KdsSpecialConfigList &row) {
    if (row.workMode == kSideGoodsWorkMode) m_state.setValue(applySpecialRow(m_state.value(), row));
}

void UseMakeSetUpNotifier::changeMakeModel(const KdsSpecialConfigList &row) {
    if (row.workMode == kMakeWorkMode) m_state.setValue(applySpecialRow(m_state.value(), row));
}

void UsePassGoodsSetUpNotifier::changePassGoodsModel(const KdsSpecialConfigList &row) {
    if (row.workMode == kPassGoodsWorkMode) m_state.setValue(applySpecialRow(m_state.value(), row));
}
