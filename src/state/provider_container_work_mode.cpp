/*
 * Wires the work-mode properties in layers of Qt bindings, so a change in the work-mode notifier
 * flows through to the values derived from it. The first layer mirrors the notifier's bindables,
 * the second re-exposes some of those mirrors, and the rest compute visibility, finish status and
 * per-mode settings from them. Later layers read container properties rather than the notifier.
 */
#include "state/provider_container.h"

using namespace kds_work_mode;

void ProviderContainer::bindWorkModeValues() {
    // The lambdas copy this pointer, so m_workMode must be set before this call and the notifier
    // must outlive the bindings. Assigning m_workMode later would not redirect them.
    KdsWorkModeNotifier *w = m_workMode;
    m_kdsWorkModeProvider.setBinding([w] { return w->bindableWorkModes().value(); });
    m_currentWorkModeNotifierProvider.setBinding([w] { return w->bindableCurrentWorkMode().value(); });
    m_kdsWorkModeSideIngredientsTypeNotifierProvider.setBinding(
        [w] { return w->bindableSideIngredientsType().value(); });
    m_kdsWorkModeCookingTypeNotifierProvider.setBinding([w] { return w->bindableCookingType().value(); });
    m_kdsGoodsSourceTypeNotifierProvider.setBinding([w] { return w->bindableGoodsSourceType().value(); });
    m_kdsGoodsStatusTypeNotifierProvider.setBinding([w] { return w->bindableGoodsStatusType().value(); });
    m_showProvider.setBinding([w] { return w->bindableShow().value(); });
    m_cookingDropDownShowProvider.setBinding([w] { return w->bindableCookingDropDownShow().value(); });
    m_sideIngredientsDropDownShowProvider.setBinding(
        [w] { return w->bindableSideIngredientsDropDownShow().value(); });

    // Second layer: reads the mirror above, so both always follow one source.
    m_currentWorkModeProvider.setBinding([this] { return m_currentWorkModeNotifierProvider.value(); });
    m_kdsWorkModeSideIngredientsTypeProvider.setBinding(
        [this] { return m_kdsWorkModeSideIngredientsTypeNotifierProvider.value(); });
    m_kdsWorkModeCookingTypeProvider.setBinding(
        [this] { return m_kdsWorkModeCookingTypeNotifierProvider.value(); });
    m_kdsGoodsSourceTypeProvider.setBinding([this] { return m_kdsGoodsSourceTypeNotifierProvider.value(); });
    m_kdsGoodsStatusTypeProvider.setBinding([this] { return m_kdsGoodsStatusTypeNotifierProvider.value(); });

    const auto modes = [this] { return m_kdsWorkModeProvider.value(); };
    // Tests membership in the mode collection, not the current mode: with only cooking in it,
    // showCooking is true and the other two are false.
    m_showSideIngredientsProvider.setBinding(
        [=] { return modes().contains(KdsWorkModeType::sideIngredients); });
    m_showCookingProvider.setBinding([=] { return modes().contains(KdsWorkModeType::cooking); });
    m_showFoodDeliveryProvider.setBinding([=] { return modes().contains(KdsWorkModeType::foodDelivery); });
    m_existSideIngredientsFinishProvider.setBinding([=] { return existSideIngredientsFinish(modes()); });
    m_existCookingFinishProvider.setBinding([=] { return existCookingFinish(modes()); });
    m_isEveryWorkModeFinishStatusProvider.setBinding(
        [this] { return isEveryWorkModeFinishStatus(currentView()); });

    // The current mode and the values perMode collects for one SpecialSetUp field go in together,
    // so switching mode re-evaluates the result even if no setting changed.
    m_kdsCardDisplayTemplateProvider.setBinding([this] {
        return cardDisplayTemplate(m_currentWorkModeProvider.value(),
                                   perMode(&SpecialSetUp::useDishDisplayTemplate));
    });
    m_batchCheckOffProvider.setBinding([this] {
        return batchCheckOff(m_currentWorkModeProvider.value(), perMode(&SpecialSetUp::useBatchCheckOff));
    });
    // This switch and the next share perModeSwitch and differ only in the field passed.
    m_mergeComboItemsSwitchProvider.setBinding([this] {
        return perModeSwitch(m_currentWorkModeProvider.value(), perMode(&SpecialSetUp::useMergeComboItems));
    });
    m_differentOrderSwitchProvider.setBinding([this] {
        return perModeSwitch(m_currentWorkModeProvider.value(),
                             perMode(&SpecialSetUp::useMergeSameAcrossOrders));
    });
}
