#include "state/provider_container.h"

// The configuration's derived values. Before the first load the applied base model is none: 0-minute
// timeouts, no display range, reminders off; the applied special models have no fields: template "1",
// batch "1", no merging, no exempt dishes.
void ProviderContainer::bindConfigValues() {
    m_baseSetupModelProvider.setBinding([this] { return m_baseSetup->bindableState().value(); });
    m_sideGoodsSetUpProvider.setBinding([this] { return m_sideGoodsSetUp->bindableState().value(); });
    m_makeSetupProvider.setBinding([this] { return m_makeSetup->bindableState().value(); });
    m_passGoodsSetUpSetupProvider.setBinding([this] { return m_passGoodsSetUp->bindableState().value(); });
    m_useBaseSetupModelNotifierProvider.setBinding([this] { return m_useBaseSetupModel->bindableState().value(); });
    m_useSideGoodsSetUpModelNotifierProvider.setBinding([this] { return m_useSideGoodsSetUp->bindableState().value(); });
    m_useMakeSetUpModelNotifierProvider.setBinding([this] { return m_useMakeSetUp->bindableState().value(); });
    m_usePassGoodsSetUpModelNotifierProvider.setBinding([this] { return m_usePassGoodsSetUp->bindableState().value(); });
    m_setUpMainProvider.setBinding([this] { return m_setUpMain->bindableState().value(); });
    m_getListStallProvider.setBinding([this] { return m_listStall->bindableState().value(); });

    m_useBaseSetupModelProvider.setBinding([this] { return m_useBaseSetupModelNotifierProvider.value(); });
    const auto base = [this] { return m_useBaseSetupModelProvider.value(); };
    const auto nonEmpty = [](const std::optional<QString> &t) { return t.value_or(QString()); };
    m_kdsNameProvider.setBinding([=] {
        const auto m = base();
        return m ? nonEmpty(m->kdsName) : QString();
    });
    m_kdsIdProvider.setBinding([=] {
        const auto m = base();
        return m ? nonEmpty(m->kdsId) : QString();
    });
    m_firstTimeoutProvider.setBinding([=] {
        const auto m = base();
        return m ? m->firstLevelTimeout.value_or(0) : 0;
    });
    m_secondTimeoutProvider.setBinding([=] {
        const auto m = base();
        return m ? m->secondLevelTimeout.value_or(0) : 0;
    });
    m_orderDisplayRangeProvider.setBinding([=] {
        const auto m = base();
        return m ? m->orderDisplayRange : std::nullopt;
    });
    const auto flag = [=](std::optional<bool> BaseSetUpModel::*field) {
        const auto m = base();
        return m && ((*m).*field).value_or(false);
    };
    m_voiceRemindersProvider.setBinding([=] { return flag(&BaseSetUpModel::voiceReminders); });
    m_newOrderRemindersProvider.setBinding(
        [=, this] { return m_voiceRemindersProvider.value() && flag(&BaseSetUpModel::newOrderReminders); });
    m_timeoutRemindersProvider.setBinding(
        [=, this] { return m_voiceRemindersProvider.value() && flag(&BaseSetUpModel::timeoutReminders); });
    m_dishReturnNotifyProvider.setBinding([=] { return flag(&BaseSetUpModel::dishReturnNotify); });

    m_useSideGoodsSetUpModelProvider.setBinding([this] { return m_useSideGoodsSetUpModelNotifierProvider.value(); });
    m_useMakeSetUpModelProvider.setBinding([this] { return m_useMakeSetUpModelNotifierProvider.value(); });
    m_usePassGoodsSetUpModelProvider.setBinding([this] { return m_usePassGoodsSetUpModelNotifierProvider.value(); });

    // One binding per special-model field and work mode.
    const auto isOn = [](const std::optional<QString> &code) { return code == QStringLiteral("1"); };
    const auto orDefault = [](const std::optional<QString> &code) { return code.value_or(QStringLiteral("1")); };
    const auto spuList = [](const std::optional<NonMergeSpuLists> &l) { return l.value_or(NonMergeSpuLists()); };
#define KDS_BIND_SPECIAL(Prefix, prefix, Model)                                                                 \
    m_use##Prefix##MergeSameInOrderProvider.setBinding(                                                          \
        [=, this] { return isOn(m_use##Model##Provider.value().mergeSameInOrder); });                            \
    m_use##Prefix##MergeSameAcrossOrdersProvider.setBinding(                                                     \
        [=, this] { return isOn(m_use##Model##Provider.value().mergeSameAcrossOrders); });                       \
    m_use##Prefix##MergeComboItemsProvider.setBinding(                                                           \
        [=, this] { return isOn(m_use##Model##Provider.value().mergeComboItems); });                             \
    m_use##Prefix##NonMergeSpuListProvider.setBinding(                                                           \
        [=, this] { return spuList(m_use##Model##Provider.value().nonMergeSpuList); });                          \
    m_use##Prefix##BatchCheckOff.setBinding([=, this] { return orDefault(m_use##Model##Provider.value().batchCheckOff); }); \
    m_##prefix##DishDisplayTemplateProvider.setBinding(                                                          \
        [=, this] { return orDefault(m_use##Model##Provider.value().dishDisplayTemplate); });
    KDS_BIND_SPECIAL(SideGoods, sideGoods, SideGoodsSetUpModel)
    KDS_BIND_SPECIAL(Make, make, MakeSetUpModel)
    KDS_BIND_SPECIAL(PassGoods, passGoods, PassGoodsSetUpModel)
#undef KDS_BIND_SPECIAL
}
