/*
 * Keeps one work mode's edited, last-saved and applied models in step with incoming rows.
 * updateConfig feeds the first two and changeAppliedModel the third. The derived values are bound
 * to the applied model, so they follow its changes without further calls.
 */
#include "config/special_set_up.h"

SpecialSetUp::SpecialSetUp(KdsWorkModeType mode, QObject *parent) : QObject(parent), m_mode(mode) {}

// The bindings copy `applied` because they outlive this call. It must read the model's property
// each time it runs, as that read registers the dependency; a model captured beforehand would
// freeze the values.
void SpecialSetUp::bindAppliedValues(const std::function<Codes()> &applied) {
    const auto isOn = [](const OptText &code) { return code == QStringLiteral("1"); };
    const auto orDefault = [](const OptText &code) { return code.value_or(QStringLiteral("1")); };
    m_useMergeSameInOrder.setBinding([=] { return isOn(applied().mergeSameInOrder); });
    m_useMergeSameAcrossOrders.setBinding([=] { return isOn(applied().mergeSameAcrossOrders); });
    m_useMergeComboItems.setBinding([=] { return isOn(applied().mergeComboItems); });
    m_useNonMergeSpuList.setBinding([=] { return applied().nonMergeSpuList.value_or(NonMergeSpuLists()); });
    m_useBatchCheckOff.setBinding([=] { return orDefault(applied().batchCheckOff); });
    m_useDishDisplayTemplate.setBinding([=] { return orDefault(applied().dishDisplayTemplate); });
}

// The notifiers are stored as members because a QPropertyNotifier stops reporting once destroyed.
// The signals they emit live in the base class, since moc does not support class templates.
template <KdsWorkModeType M>
SpecialSetUpOf<M>::SpecialSetUpOf(QObject *parent)
    : SpecialSetUp(M, parent), m_stateNotifier(m_state.addNotifier([this] { emit stateChanged(); })),
      m_oldSettingNotifier(m_oldSetting.addNotifier([this] { emit oldSettingChanged(); })),
      m_appliedNotifier(m_applied.addNotifier([this] { emit appliedChanged(); })) {
    bindAppliedValues([this] {
        const Model m = m_applied.value();
        return Codes{m.mergeSameInOrder, m.mergeSameAcrossOrders, m.mergeComboItems,
                     m.batchCheckOff,    m.dishDisplayTemplate,   m.nonMergeSpuList};
    });
}

template <KdsWorkModeType M> void SpecialSetUpOf<M>::updateConfig(const KdsSpecialConfigList &row) {
    if (row.workMode != Model::workModeCode()) return;
    // Each model is filled from its own current value, so a row without a dish list leaves both
    // lists as they were, even if they differ.
    m_state.setValue(applySpecialRow(m_state.value(), row));
    m_oldSetting.setValue(applySpecialRow(m_oldSetting.value(), row));
}

template <KdsWorkModeType M> void SpecialSetUpOf<M>::changeAppliedModel(const KdsSpecialConfigList &row) {
    if (row.workMode == Model::workModeCode()) m_applied.setValue(applySpecialRow(m_applied.value(), row));
}

template class SpecialSetUpOf<KdsWorkModeType::sideIngredients>;
template class SpecialSetUpOf<KdsWorkModeType::cooking>;
template class SpecialSetUpOf<KdsWorkModeType::foodDelivery>;
