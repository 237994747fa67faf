#pragma once

#include "config/base_setup_provider.h"
#include "config/set_up_main_notifier.h"
#include "config/special_setup_providers.h"
#include "config/use_set_up_notifiers.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/kds_work_mode_notifier.h"
#include "state/home_card_data_providers.h"
#include "state/ip_notifier.h"
#include "state/login_view_index_notifier.h"

#include <QObject>
#include <QProperty>

// The one owner of the screen-facing state: every notifier, and each state cell and derived value under
// its own name as a bindable property, so QML and C++ read the same values. Derived values are bindings
// over the notifiers' cells (and the kitchen's pure functions); they are recomputed lazily whenever an
// input changes. Keyed values are invokable functions that read the current cells.
//
// One process-wide instance (instance()); tests construct their own.
class ProviderContainer : public QObject {
    Q_OBJECT
    // The card source store and its state.
    Q_PROPERTY(HomeCardSourceDataNotifier *homeCardSourceDataNotifierProvider READ homeCardSourceData CONSTANT)
    // The display pipeline's derived values (cards of every view, counts, badges).
    Q_PROPERTY(HomeCardDataProviders *homeCardData READ homeCardData CONSTANT)
    Q_PROPERTY(CardSourceState homeCardSourceDataProvider READ homeCardSourceDataProvider NOTIFY
                   homeCardSourceDataProviderChanged BINDABLE bindableHomeCardSourceDataProvider)
    // Configuration: edited models, applied models and what is derived from them.
    Q_PROPERTY(BaseSetUpModel baseSetupModelProvider READ baseSetupModelProvider NOTIFY baseSetupModelProviderChanged BINDABLE bindableBaseSetupModelProvider)
    Q_PROPERTY(SideGoogsModel sideGoodsSetUpProvider READ sideGoodsSetUpProvider NOTIFY sideGoodsSetUpProviderChanged BINDABLE bindableSideGoodsSetUpProvider)
    Q_PROPERTY(MakeSetUpModel makeSetupProvider READ makeSetupProvider NOTIFY makeSetupProviderChanged BINDABLE bindableMakeSetupProvider)
    Q_PROPERTY(PassGoodsSetUpModel passGoodsSetUpSetupProvider READ passGoodsSetUpSetupProvider NOTIFY passGoodsSetUpSetupProviderChanged BINDABLE bindablePassGoodsSetUpSetupProvider)
    Q_PROPERTY(std::optional<BaseSetUpModel> useBaseSetupModelNotifierProvider READ useBaseSetupModelNotifierProvider NOTIFY useBaseSetupModelNotifierProviderChanged BINDABLE bindableUseBaseSetupModelNotifierProvider)
    Q_PROPERTY(SideGoogsModel useSideGoodsSetUpModelNotifierProvider READ useSideGoodsSetUpModelNotifierProvider NOTIFY useSideGoodsSetUpModelNotifierProviderChanged BINDABLE bindableUseSideGoodsSetUpModelNotifierProvider)
    Q_PROPERTY(MakeSetUpModel useMakeSetUpModelNotifierProvider READ useMakeSetUpModelNotifierProvider NOTIFY useMakeSetUpModelNotifierProviderChanged BINDABLE bindableUseMakeSetUpModelNotifierProvider)
    Q_PROPERTY(PassGoodsSetUpModel usePassGoodsSetUpModelNotifierProvider READ usePassGoodsSetUpModelNotifierProvider NOTIFY usePassGoodsSetUpModelNotifierProviderChanged BINDABLE bindableUsePassGoodsSetUpModelNotifierProvider)
    Q_PROPERTY(std::optional<BaseSetUpModel> useBaseSetupModelProvider READ useBaseSetupModelProvider NOTIFY useBaseSetupModelProviderChanged BINDABLE bindableUseBaseSetupModelProvider)
    Q_PROPERTY(QString kdsNameProvider READ kdsNameProvider NOTIFY kdsNameProviderChanged BINDABLE bindableKdsNameProvider)
    Q_PROPERTY(QString kdsIdProvider READ kdsIdProvider NOTIFY kdsIdProviderChanged BINDABLE bindableKdsIdProvider)
    Q_PROPERTY(int firstTimeoutProvider READ firstTimeoutProvider NOTIFY firstTimeoutProviderChanged BINDABLE bindableFirstTimeoutProvider)
    Q_PROPERTY(int secondTimeoutProvider READ secondTimeoutProvider NOTIFY secondTimeoutProviderChanged BINDABLE bindableSecondTimeoutProvider)
    Q_PROPERTY(std::optional<int> orderDisplayRangeProvider READ orderDisplayRangeProvider NOTIFY orderDisplayRangeProviderChanged BINDABLE bindableOrderDisplayRangeProvider)
    Q_PROPERTY(bool voiceRemindersProvider READ voiceRemindersProvider NOTIFY voiceRemindersProviderChanged BINDABLE bindableVoiceRemindersProvider)
    Q_PROPERTY(bool newOrderRemindersProvider READ newOrderRemindersProvider NOTIFY newOrderRemindersProviderChanged BINDABLE bindableNewOrderRemindersProvider)
    Q_PROPERTY(bool timeoutRemindersProvider READ timeoutRemindersProvider NOTIFY timeoutRemindersProviderChanged BINDABLE bindableTimeoutRemindersProvider)
    Q_PROPERTY(bool dishReturnNotifyProvider READ dishReturnNotifyProvider NOTIFY dishReturnNotifyProviderChanged BINDABLE bindableDishReturnNotifyProvider)
    Q_PROPERTY(SideGoogsModel useSideGoodsSetUpModelProvider READ useSideGoodsSetUpModelProvider NOTIFY useSideGoodsSetUpModelProviderChanged BINDABLE bindableUseSideGoodsSetUpModelProvider)
    Q_PROPERTY(MakeSetUpModel useMakeSetUpModelProvider READ useMakeSetUpModelProvider NOTIFY useMakeSetUpModelProviderChanged BINDABLE bindableUseMakeSetUpModelProvider)
    Q_PROPERTY(PassGoodsSetUpModel usePassGoodsSetUpModelProvider READ usePassGoodsSetUpModelProvider NOTIFY usePassGoodsSetUpModelProviderChanged BINDABLE bindableUsePassGoodsSetUpModelProvider)
    Q_PROPERTY(bool useSideGoodsMergeSameInOrderProvider READ useSideGoodsMergeSameInOrderProvider NOTIFY useSideGoodsMergeSameInOrderProviderChanged BINDABLE bindableUseSideGoodsMergeSameInOrderProvider)
    Q_PROPERTY(bool useMakeMergeSameInOrderProvider READ useMakeMergeSameInOrderProvider NOTIFY useMakeMergeSameInOrderProviderChanged BINDABLE bindableUseMakeMergeSameInOrderProvider)
    Q_PROPERTY(bool usePassGoodsMergeSameInOrderProvider READ usePassGoodsMergeSameInOrderProvider NOTIFY usePassGoodsMergeSameInOrderProviderChanged BINDABLE bindableUsePassGoodsMergeSameInOrderProvider)
    Q_PROPERTY(bool useSideGoodsMergeSameAcrossOrdersProvider READ useSideGoodsMergeSameAcrossOrdersProvider NOTIFY useSideGoodsMergeSameAcrossOrdersProviderChanged BINDABLE bindableUseSideGoodsMergeSameAcrossOrdersProvider)
    Q_PROPERTY(bool useMakeMergeSameAcrossOrdersProvider READ useMakeMergeSameAcrossOrdersProvider NOTIFY useMakeMergeSameAcrossOrdersProviderChanged BINDABLE bindableUseMakeMergeSameAcrossOrdersProvider)
    Q_PROPERTY(bool usePassGoodsMergeSameAcrossOrdersProvider READ usePassGoodsMergeSameAcrossOrdersProvider NOTIFY usePassGoodsMergeSameAcrossOrdersProviderChanged BINDABLE bindableUsePassGoodsMergeSameAcrossOrdersProvider)
    Q_PROPERTY(bool useSideGoodsMergeComboItemsProvider READ useSideGoodsMergeComboItemsProvider NOTIFY useSideGoodsMergeComboItemsProviderChanged BINDABLE bindableUseSideGoodsMergeComboItemsProvider)
    Q_PROPERTY(bool useMakeMergeComboItemsProvider READ useMakeMergeComboItemsProvider NOTIFY useMakeMergeComboItemsProviderChanged BINDABLE bindableUseMakeMergeComboItemsProvider)
    Q_PROPERTY(bool usePassGoodsMergeComboItemsProvider READ usePassGoodsMergeComboItemsProvider NOTIFY usePassGoodsMergeComboItemsProviderChanged BINDABLE bindableUsePassGoodsMergeComboItemsProvider)
    Q_PROPERTY(NonMergeSpuLists useSideGoodsNonMergeSpuListProvider READ useSideGoodsNonMergeSpuListProvider NOTIFY useSideGoodsNonMergeSpuListProviderChanged BINDABLE bindableUseSideGoodsNonMergeSpuListProvider)
    Q_PROPERTY(NonMergeSpuLists useMakeNonMergeSpuListProvider READ useMakeNonMergeSpuListProvider NOTIFY useMakeNonMergeSpuListProviderChanged BINDABLE bindableUseMakeNonMergeSpuListProvider)
    Q_PROPERTY(NonMergeSpuLists usePassGoodsNonMergeSpuListProvider READ usePassGoodsNonMergeSpuListProvider NOTIFY usePassGoodsNonMergeSpuListProviderChanged BINDABLE bindableUsePassGoodsNonMergeSpuListProvider)
    Q_PROPERTY(QString useSideGoodsBatchCheckOff READ useSideGoodsBatchCheckOff NOTIFY useSideGoodsBatchCheckOffChanged BINDABLE bindableUseSideGoodsBatchCheckOff)
    Q_PROPERTY(QString useMakeBatchCheckOff READ useMakeBatchCheckOff NOTIFY useMakeBatchCheckOffChanged BINDABLE bindableUseMakeBatchCheckOff)
    Q_PROPERTY(QString usePassGoodsBatchCheckOff READ usePassGoodsBatchCheckOff NOTIFY usePassGoodsBatchCheckOffChanged BINDABLE bindableUsePassGoodsBatchCheckOff)
    Q_PROPERTY(QString sideGoodsDishDisplayTemplateProvider READ sideGoodsDishDisplayTemplateProvider NOTIFY sideGoodsDishDisplayTemplateProviderChanged BINDABLE bindableSideGoodsDishDisplayTemplateProvider)
    Q_PROPERTY(QString makeDishDisplayTemplateProvider READ makeDishDisplayTemplateProvider NOTIFY makeDishDisplayTemplateProviderChanged BINDABLE bindableMakeDishDisplayTemplateProvider)
    Q_PROPERTY(QString passGoodsDishDisplayTemplateProvider READ passGoodsDishDisplayTemplateProvider NOTIFY passGoodsDishDisplayTemplateProviderChanged BINDABLE bindablePassGoodsDishDisplayTemplateProvider)
    Q_PROPERTY(int setUpMainProvider READ setUpMainProvider WRITE setSetUpMainProvider NOTIFY setUpMainProviderChanged BINDABLE bindableSetUpMainProvider)
    Q_PROPERTY(StallInfoList getListStallProvider READ getListStallProvider NOTIFY getListStallProviderChanged BINDABLE bindableGetListStallProvider)
    // Work-mode view state and what is derived from it.
    Q_PROPERTY(QList<KdsWorkModeType> kdsWorkModeProvider READ kdsWorkModeProvider NOTIFY kdsWorkModeProviderChanged BINDABLE bindableKdsWorkModeProvider)
    Q_PROPERTY(KdsWorkModeType currentWorkModeNotifierProvider READ currentWorkModeNotifierProvider WRITE setCurrentWorkModeNotifierProvider NOTIFY currentWorkModeNotifierProviderChanged BINDABLE bindableCurrentWorkModeNotifierProvider)
    Q_PROPERTY(KdsWorkModeType currentWorkModeProvider READ currentWorkModeProvider NOTIFY currentWorkModeProviderChanged BINDABLE bindableCurrentWorkModeProvider)
    Q_PROPERTY(KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeNotifierProvider READ kdsWorkModeSideIngredientsTypeNotifierProvider WRITE setKdsWorkModeSideIngredientsTypeNotifierProvider NOTIFY kdsWorkModeSideIngredientsTypeNotifierProviderChanged BINDABLE bindableKdsWorkModeSideIngredientsTypeNotifierProvider)
    Q_PROPERTY(KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeProvider READ kdsWorkModeSideIngredientsTypeProvider NOTIFY kdsWorkModeSideIngredientsTypeProviderChanged BINDABLE bindableKdsWorkModeSideIngredientsTypeProvider)
    Q_PROPERTY(KdsWorkModeCookingType kdsWorkModeCookingTypeNotifierProvider READ kdsWorkModeCookingTypeNotifierProvider WRITE setKdsWorkModeCookingTypeNotifierProvider NOTIFY kdsWorkModeCookingTypeNotifierProviderChanged BINDABLE bindableKdsWorkModeCookingTypeNotifierProvider)
    Q_PROPERTY(KdsWorkModeCookingType kdsWorkModeCookingTypeProvider READ kdsWorkModeCookingTypeProvider NOTIFY kdsWorkModeCookingTypeProviderChanged BINDABLE bindableKdsWorkModeCookingTypeProvider)
    Q_PROPERTY(KdsGoodsSourceType kdsGoodsSourceTypeNotifierProvider READ kdsGoodsSourceTypeNotifierProvider WRITE setKdsGoodsSourceTypeNotifierProvider NOTIFY kdsGoodsSourceTypeNotifierProviderChanged BINDABLE bindableKdsGoodsSourceTypeNotifierProvider)
    Q_PROPERTY(KdsGoodsSourceType kdsGoodsSourceTypeProvider READ kdsGoodsSourceTypeProvider NOTIFY kdsGoodsSourceTypeProviderChanged BINDABLE bindableKdsGoodsSourceTypeProvider)
    Q_PROPERTY(KdsGoodsStatusType kdsGoodsStatusTypeNotifierProvider READ kdsGoodsStatusTypeNotifierProvider WRITE setKdsGoodsStatusTypeNotifierProvider NOTIFY kdsGoodsStatusTypeNotifierProviderChanged BINDABLE bindableKdsGoodsStatusTypeNotifierProvider)
    Q_PROPERTY(KdsGoodsStatusType kdsGoodsStatusTypeProvider READ kdsGoodsStatusTypeProvider NOTIFY kdsGoodsStatusTypeProviderChanged BINDABLE bindableKdsGoodsStatusTypeProvider)
    Q_PROPERTY(bool showProvider READ showProvider WRITE setShowProvider NOTIFY showProviderChanged BINDABLE bindableShowProvider)
    Q_PROPERTY(bool cookingDropDownShowProvider READ cookingDropDownShowProvider WRITE setCookingDropDownShowProvider NOTIFY cookingDropDownShowProviderChanged BINDABLE bindableCookingDropDownShowProvider)
    Q_PROPERTY(bool sideIngredientsDropDownShowProvider READ sideIngredientsDropDownShowProvider WRITE setSideIngredientsDropDownShowProvider NOTIFY sideIngredientsDropDownShowProviderChanged BINDABLE bindableSideIngredientsDropDownShowProvider)
    Q_PROPERTY(bool showSideIngredientsProvider READ showSideIngredientsProvider NOTIFY showSideIngredientsProviderChanged BINDABLE bindableShowSideIngredientsProvider)
    Q_PROPERTY(bool showCookingProvider READ showCookingProvider NOTIFY showCookingProviderChanged BINDABLE bindableShowCookingProvider)
    Q_PROPERTY(bool showFoodDeliveryProvider READ showFoodDeliveryProvider NOTIFY showFoodDeliveryProviderChanged BINDABLE bindableShowFoodDeliveryProvider)
    Q_PROPERTY(bool existSideIngredientsFinishProvider READ existSideIngredientsFinishProvider NOTIFY existSideIngredientsFinishProviderChanged BINDABLE bindableExistSideIngredientsFinishProvider)
    Q_PROPERTY(bool existCookingFinishProvider READ existCookingFinishProvider NOTIFY existCookingFinishProviderChanged BINDABLE bindableExistCookingFinishProvider)
    Q_PROPERTY(bool isEveryWorkModeFinishStatusProvider READ isEveryWorkModeFinishStatusProvider NOTIFY isEveryWorkModeFinishStatusProviderChanged BINDABLE bindableIsEveryWorkModeFinishStatusProvider)
    Q_PROPERTY(KdsCardDisplayTemplateType kdsCardDisplayTemplateProvider READ kdsCardDisplayTemplateProvider NOTIFY kdsCardDisplayTemplateProviderChanged BINDABLE bindableKdsCardDisplayTemplateProvider)
    Q_PROPERTY(std::optional<KdsBatchDishTransType> batchCheckOffProvider READ batchCheckOffProvider NOTIFY batchCheckOffProviderChanged BINDABLE bindableBatchCheckOffProvider)
    Q_PROPERTY(bool mergeComboItemsSwitchProvider READ mergeComboItemsSwitchProvider NOTIFY mergeComboItemsSwitchProviderChanged BINDABLE bindableMergeComboItemsSwitchProvider)
    Q_PROPERTY(bool differentOrderSwitchProvider READ differentOrderSwitchProvider NOTIFY differentOrderSwitchProviderChanged BINDABLE bindableDifferentOrderSwitchProvider)

public:
    explicit ProviderContainer(QObject *parent = nullptr);
    ~ProviderContainer() override;

    static ProviderContainer &instance();

    // The notifiers, for the operations that change their cells.
    HomeCardSourceDataNotifier *homeCardSourceData() const { return m_homeCardSourceData; }
    ListStallProvider *listStall() const { return m_listStall; }
    BaseSetupProvider *baseSetup() const { return m_baseSetup; }
    SideGoodsSetUpProvider *sideGoodsSetUp() const { return m_sideGoodsSetUp; }
    MakeSetupProvider *makeSetup() const { return m_makeSetup; }
    PassGoodsSetUpSetupProvider *passGoodsSetUp() const { return m_passGoodsSetUp; }
    UseBaseSetupModelNotifier *useBaseSetupModel() const { return m_useBaseSetupModel; }
    UseSideGoodsSetUpNotifier *useSideGoodsSetUp() const { return m_useSideGoodsSetUp; }
    UseMakeSetUpNotifier *useMakeSetUp() const { return m_useMakeSetUp; }
    UsePassGoodsSetUpNotifier *usePassGoodsSetUp() const { return m_usePassGoodsSetUp; }
    SetUpMainNotifier *setUpMain() const { return m_setUpMain; }
    KdsWorkModeNotifier *kdsWorkMode() const { return m_workMode; }
    HomeCardDataProviders *homeCardData() const { return m_homeCardData; }
    // The sign-in screens' cells: loginViewShowIndexProvider and ipNotifierProvider (with ipProvider).
    LoginViewIndexNotifier *loginViewShowIndexProvider() const { return m_loginViewIndex; }
    IpNotifier *ipNotifierProvider() const { return m_ip; }

    // The operation a tap makes in the current view for a card whose first line has these stages.
    Q_INVOKABLE std::optional<KdsDishStatusTransType> dishStatusTypeProvider(const QStringList &stages) const;
    // The current view as the kitchen's pure functions take it.
    kds_work_mode::View currentView() const;
    // What the dish gestures read at each tap, from this container's cells.
    DishStatusTransController::Inputs gestureInputs() const;

    CardSourceState homeCardSourceDataProvider() const { return m_homeCardSourceDataProvider.value(); }
    QBindable<CardSourceState> bindableHomeCardSourceDataProvider() { return &m_homeCardSourceDataProvider; }

    // The home screen calls this when it is built from scratch: the screen cells (current mode, sub-views,
    // filters, top-bar flags) start again from their initial values.
    Q_INVOKABLE void resetHomeScreenState();

    BaseSetUpModel baseSetupModelProvider() const { return m_baseSetupModelProvider.value(); }
    QBindable<BaseSetUpModel> bindableBaseSetupModelProvider() { return &m_baseSetupModelProvider; }
    SideGoogsModel sideGoodsSetUpProvider() const { return m_sideGoodsSetUpProvider.value(); }
    QBindable<SideGoogsModel> bindableSideGoodsSetUpProvider() { return &m_sideGoodsSetUpProvider; }
    MakeSetUpModel makeSetupProvider() const { return m_makeSetupProvider.value(); }
    QBindable<MakeSetUpModel> bindableMakeSetupProvider() { return &m_makeSetupProvider; }
    PassGoodsSetUpModel passGoodsSetUpSetupProvider() const { return m_passGoodsSetUpSetupProvider.value(); }
    QBindable<PassGoodsSetUpModel> bindablePassGoodsSetUpSetupProvider() { return &m_passGoodsSetUpSetupProvider; }
    std::optional<BaseSetUpModel> useBaseSetupModelNotifierProvider() const { return m_useBaseSetupModelNotifierProvider.value(); }
    QBindable<std::optional<BaseSetUpModel>> bindableUseBaseSetupModelNotifierProvider() { return &m_useBaseSetupModelNotifierProvider; }
    SideGoogsModel useSideGoodsSetUpModelNotifierProvider() const { return m_useSideGoodsSetUpModelNotifierProvider.value(); }
    QBindable<SideGoogsModel> bindableUseSideGoodsSetUpModelNotifierProvider() { return &m_useSideGoodsSetUpModelNotifierProvider; }
    MakeSetUpModel useMakeSetUpModelNotifierProvider() const { return m_useMakeSetUpModelNotifierProvider.value(); }
    QBindable<MakeSetUpModel> bindableUseMakeSetUpModelNotifierProvider() { return &m_useMakeSetUpModelNotifierProvider; }
    PassGoodsSetUpModel usePassGoodsSetUpModelNotifierProvider() const { return m_usePassGoodsSetUpModelNotifierProvider.value(); }
    QBindable<PassGoodsSetUpModel> bindableUsePassGoodsSetUpModelNotifierProvider() { return &m_usePassGoodsSetUpModelNotifierProvider; }
    std::optional<BaseSetUpModel> useBaseSetupModelProvider() const { return m_useBaseSetupModelProvider.value(); }
    QBindable<std::optional<BaseSetUpModel>> bindableUseBaseSetupModelProvider() { return &m_useBaseSetupModelProvider; }
    QString kdsNameProvider() const { return m_kdsNameProvider.value(); }
    QBindable<QString> bindableKdsNameProvider() { return &m_kdsNameProvider; }
    QString kdsIdProvider() const { return m_kdsIdProvider.value(); }
    QBindable<QString> bindableKdsIdProvider() { return &m_kdsIdProvider; }
    int firstTimeoutProvider() const { return m_firstTimeoutProvider.value(); }
    QBindable<int> bindableFirstTimeoutProvider() { return &m_firstTimeoutProvider; }
    int secondTimeoutProvider() const { return m_secondTimeoutProvider.value(); }
    QBindable<int> bindableSecondTimeoutProvider() { return &m_secondTimeoutProvider; }
    std::optional<int> orderDisplayRangeProvider() const { return m_orderDisplayRangeProvider.value(); }
    QBindable<std::optional<int>> bindableOrderDisplayRangeProvider() { return &m_orderDisplayRangeProvider; }
    bool voiceRemindersProvider() const { return m_voiceRemindersProvider.value(); }
    QBindable<bool> bindableVoiceRemindersProvider() { return &m_voiceRemindersProvider; }
    bool newOrderRemindersProvider() const { return m_newOrderRemindersProvider.value(); }
    QBindable<bool> bindableNewOrderRemindersProvider() { return &m_newOrderRemindersProvider; }
    bool timeoutRemindersProvider() const { return m_timeoutRemindersProvider.value(); }
    QBindable<bool> bindableTimeoutRemindersProvider() { return &m_timeoutRemindersProvider; }
    bool dishReturnNotifyProvider() const { return m_dishReturnNotifyProvider.value(); }
    QBindable<bool> bindableDishReturnNotifyProvider() { return &m_dishReturnNotifyProvider; }
    SideGoogsModel useSideGoodsSetUpModelProvider() const { return m_useSideGoodsSetUpModelProvider.value(); }
    QBindable<SideGoogsModel> bindableUseSideGoodsSetUpModelProvider() { return &m_useSideGoodsSetUpModelProvider; }
    MakeSetUpModel useMakeSetUpModelProvider() const { return m_useMakeSetUpModelProvider.value(); }
    QBindable<MakeSetUpModel> bindableUseMakeSetUpModelProvider() { return &m_useMakeSetUpModelProvider; }
    PassGoodsSetUpModel usePassGoodsSetUpModelProvider() const { return m_usePassGoodsSetUpModelProvider.value(); }
    QBindable<PassGoodsSetUpModel> bindableUsePassGoodsSetUpModelProvider() { return &m_usePassGoodsSetUpModelProvider; }
    bool useSideGoodsMergeSameInOrderProvider() const { return m_useSideGoodsMergeSameInOrderProvider.value(); }
    QBindable<bool> bindableUseSideGoodsMergeSameInOrderProvider() { return &m_useSideGoodsMergeSameInOrderProvider; }
    bool useMakeMergeSameInOrderProvider() const { return m_useMakeMergeSameInOrderProvider.value(); }
    QBindable<bool> bindableUseMakeMergeSameInOrderProvider() { return &m_useMakeMergeSameInOrderProvider; }
    bool usePassGoodsMergeSameInOrderProvider() const { return m_usePassGoodsMergeSameInOrderProvider.value(); }
    QBindable<bool> bindableUsePassGoodsMergeSameInOrderProvider() { return &m_usePassGoodsMergeSameInOrderProvider; }
    bool useSideGoodsMergeSameAcrossOrdersProvider() const { return m_useSideGoodsMergeSameAcrossOrdersProvider.value(); }
    QBindable<bool> bindableUseSideGoodsMergeSameAcrossOrdersProvider() { return &m_useSideGoodsMergeSameAcrossOrdersProvider; }
    bool useMakeMergeSameAcrossOrdersProvider() const { return m_useMakeMergeSameAcrossOrdersProvider.value(); }
    QBindable<bool> bindableUseMakeMergeSameAcrossOrdersProvider() { return &m_useMakeMergeSameAcrossOrdersProvider; }
    bool usePassGoodsMergeSameAcrossOrdersProvider() const { return m_usePassGoodsMergeSameAcrossOrdersProvider.value(); }
    QBindable<bool> bindableUsePassGoodsMergeSameAcrossOrdersProvider() { return &m_usePassGoodsMergeSameAcrossOrdersProvider; }
    bool useSideGoodsMergeComboItemsProvider() const { return m_useSideGoodsMergeComboItemsProvider.value(); }
    QBindable<bool> bindableUseSideGoodsMergeComboItemsProvider() { return &m_useSideGoodsMergeComboItemsProvider; }
    bool useMakeMergeComboItemsProvider() const { return m_useMakeMergeComboItemsProvider.value(); }
    QBindable<bool> bindableUseMakeMergeComboItemsProvider() { return &m_useMakeMergeComboItemsProvider; }
    bool usePassGoodsMergeComboItemsProvider() const { return m_usePassGoodsMergeComboItemsProvider.value(); }
    QBindable<bool> bindableUsePassGoodsMergeComboItemsProvider() { return &m_usePassGoodsMergeComboItemsProvider; }
    NonMergeSpuLists useSideGoodsNonMergeSpuListProvider() const { return m_useSideGoodsNonMergeSpuListProvider.value(); }
    QBindable<NonMergeSpuLists> bindableUseSideGoodsNonMergeSpuListProvider() { return &m_useSideGoodsNonMergeSpuListProvider; }
    NonMergeSpuLists useMakeNonMergeSpuListProvider() const { return m_useMakeNonMergeSpuListProvider.value(); }
    QBindable<NonMergeSpuLists> bindableUseMakeNonMergeSpuListProvider() { return &m_useMakeNonMergeSpuListProvider; }
    NonMergeSpuLists usePassGoodsNonMergeSpuListProvider() const { return m_usePassGoodsNonMergeSpuListProvider.value(); }
    QBindable<NonMergeSpuLists> bindableUsePassGoodsNonMergeSpuListProvider() { return &m_usePassGoodsNonMergeSpuListProvider; }
    QString useSideGoodsBatchCheckOff() const { return m_useSideGoodsBatchCheckOff.value(); }
    QBindable<QString> bindableUseSideGoodsBatchCheckOff() { return &m_useSideGoodsBatchCheckOff; }
    QString useMakeBatchCheckOff() const { return m_useMakeBatchCheckOff.value(); }
    QBindable<QString> bindableUseMakeBatchCheckOff() { return &m_useMakeBatchCheckOff; }
    QString usePassGoodsBatchCheckOff() const { return m_usePassGoodsBatchCheckOff.value(); }
    QBindable<QString> bindableUsePassGoodsBatchCheckOff() { return &m_usePassGoodsBatchCheckOff; }
    QString sideGoodsDishDisplayTemplateProvider() const { return m_sideGoodsDishDisplayTemplateProvider.value(); }
    QBindable<QString> bindableSideGoodsDishDisplayTemplateProvider() { return &m_sideGoodsDishDisplayTemplateProvider; }
    QString makeDishDisplayTemplateProvider() const { return m_makeDishDisplayTemplateProvider.value(); }
    QBindable<QString> bindableMakeDishDisplayTemplateProvider() { return &m_makeDishDisplayTemplateProvider; }
    QString passGoodsDishDisplayTemplateProvider() const { return m_passGoodsDishDisplayTemplateProvider.value(); }
    QBindable<QString> bindablePassGoodsDishDisplayTemplateProvider() { return &m_passGoodsDishDisplayTemplateProvider; }
    int setUpMainProvider() const { return m_setUpMainProvider.value(); }
    QBindable<int> bindableSetUpMainProvider() { return &m_setUpMainProvider; }
    void setSetUpMainProvider(const int &value) { m_setUpMain->setState(value); }
    StallInfoList getListStallProvider() const { return m_getListStallProvider.value(); }
    QBindable<StallInfoList> bindableGetListStallProvider() { return &m_getListStallProvider; }
    QList<KdsWorkModeType> kdsWorkModeProvider() const { return m_kdsWorkModeProvider.value(); }
    QBindable<QList<KdsWorkModeType>> bindableKdsWorkModeProvider() { return &m_kdsWorkModeProvider; }
    KdsWorkModeType currentWorkModeNotifierProvider() const { return m_currentWorkModeNotifierProvider.value(); }
    QBindable<KdsWorkModeType> bindableCurrentWorkModeNotifierProvider() { return &m_currentWorkModeNotifierProvider; }
    void setCurrentWorkModeNotifierProvider(const KdsWorkModeType &value) { m_workMode->changeCurrentWorkMode(value); }
    KdsWorkModeType currentWorkModeProvider() const { return m_currentWorkModeProvider.value(); }
    QBindable<KdsWorkModeType> bindableCurrentWorkModeProvider() { return &m_currentWorkModeProvider; }
    KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeNotifierProvider() const { return m_kdsWorkModeSideIngredientsTypeNotifierProvider.value(); }
    QBindable<KdsWorkModeSideIngredientsType> bindableKdsWorkModeSideIngredientsTypeNotifierProvider() { return &m_kdsWorkModeSideIngredientsTypeNotifierProvider; }
    void setKdsWorkModeSideIngredientsTypeNotifierProvider(const KdsWorkModeSideIngredientsType &value) { m_workMode->changeSideIngredientsType(value); }
    KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeProvider() const { return m_kdsWorkModeSideIngredientsTypeProvider.value(); }
    QBindable<KdsWorkModeSideIngredientsType> bindableKdsWorkModeSideIngredientsTypeProvider() { return &m_kdsWorkModeSideIngredientsTypeProvider; }
    KdsWorkModeCookingType kdsWorkModeCookingTypeNotifierProvider() const { return m_kdsWorkModeCookingTypeNotifierProvider.value(); }
    QBindable<KdsWorkModeCookingType> bindableKdsWorkModeCookingTypeNotifierProvider() { return &m_kdsWorkModeCookingTypeNotifierProvider; }
    void setKdsWorkModeCookingTypeNotifierProvider(const KdsWorkModeCookingType &value) { m_workMode->changeCookingType(value); }
    KdsWorkModeCookingType kdsWorkModeCookingTypeProvider() const { return m_kdsWorkModeCookingTypeProvider.value(); }
    QBindable<KdsWorkModeCookingType> bindableKdsWorkModeCookingTypeProvider() { return &m_kdsWorkModeCookingTypeProvider; }
    KdsGoodsSourceType kdsGoodsSourceTypeNotifierProvider() const { return m_kdsGoodsSourceTypeNotifierProvider.value(); }
    QBindable<KdsGoodsSourceType> bindableKdsGoodsSourceTypeNotifierProvider() { return &m_kdsGoodsSourceTypeNotifierProvider; }
    void setKdsGoodsSourceTypeNotifierProvider(const KdsGoodsSourceType &value) { m_workMode->changeGoodsSourceType(value); }
    KdsGoodsSourceType kdsGoodsSourceTypeProvider() const { return m_kdsGoodsSourceTypeProvider.value(); }
    QBindable<KdsGoodsSourceType> bindableKdsGoodsSourceTypeProvider() { return &m_kdsGoodsSourceTypeProvider; }
    KdsGoodsStatusType kdsGoodsStatusTypeNotifierProvider() const { return m_kdsGoodsStatusTypeNotifierProvider.value(); }
    QBindable<KdsGoodsStatusType> bindableKdsGoodsStatusTypeNotifierProvider() { return &m_kdsGoodsStatusTypeNotifierProvider; }
    void setKdsGoodsStatusTypeNotifierProvider(const KdsGoodsStatusType &value) { m_workMode->changeGoodsStatusType(value); }
    KdsGoodsStatusType kdsGoodsStatusTypeProvider() const { return m_kdsGoodsStatusTypeProvider.value(); }
    QBindable<KdsGoodsStatusType> bindableKdsGoodsStatusTypeProvider() { return &m_kdsGoodsStatusTypeProvider; }
    bool showProvider() const { return m_showProvider.value(); }
    QBindable<bool> bindableShowProvider() { return &m_showProvider; }
    void setShowProvider(const bool &value) { m_workMode->changeShow(value); }
    bool cookingDropDownShowProvider() const { return m_cookingDropDownShowProvider.value(); }
    QBindable<bool> bindableCookingDropDownShowProvider() { return &m_cookingDropDownShowProvider; }
    void setCookingDropDownShowProvider(const bool &value) { m_workMode->changeCookingDropDownShow(value); }
    bool sideIngredientsDropDownShowProvider() const { return m_sideIngredientsDropDownShowProvider.value(); }
    QBindable<bool> bindableSideIngredientsDropDownShowProvider() { return &m_sideIngredientsDropDownShowProvider; }
    void setSideIngredientsDropDownShowProvider(const bool &value) { m_workMode->changeSideIngredientsDropDownShow(value); }
    bool showSideIngredientsProvider() const { return m_showSideIngredientsProvider.value(); }
    QBindable<bool> bindableShowSideIngredientsProvider() { return &m_showSideIngredientsProvider; }
    bool showCookingProvider() const { return m_showCookingProvider.value(); }
    QBindable<bool> bindableShowCookingProvider() { return &m_showCookingProvider; }
    bool showFoodDeliveryProvider() const { return m_showFoodDeliveryProvider.value(); }
    QBindable<bool> bindableShowFoodDeliveryProvider() { return &m_showFoodDeliveryProvider; }
    bool existSideIngredientsFinishProvider() const { return m_existSideIngredientsFinishProvider.value(); }
    QBindable<bool> bindableExistSideIngredientsFinishProvider() { return &m_existSideIngredientsFinishProvider; }
    bool existCookingFinishProvider() const { return m_existCookingFinishProvider.value(); }
    QBindable<bool> bindableExistCookingFinishProvider() { return &m_existCookingFinishProvider; }
    bool isEveryWorkModeFinishStatusProvider() const { return m_isEveryWorkModeFinishStatusProvider.value(); }
    QBindable<bool> bindableIsEveryWorkModeFinishStatusProvider() { return &m_isEveryWorkModeFinishStatusProvider; }
    KdsCardDisplayTemplateType kdsCardDisplayTemplateProvider() const { return m_kdsCardDisplayTemplateProvider.value(); }
    QBindable<KdsCardDisplayTemplateType> bindableKdsCardDisplayTemplateProvider() { return &m_kdsCardDisplayTemplateProvider; }
    std::optional<KdsBatchDishTransType> batchCheckOffProvider() const { return m_batchCheckOffProvider.value(); }
    QBindable<std::optional<KdsBatchDishTransType>> bindableBatchCheckOffProvider() { return &m_batchCheckOffProvider; }
    bool mergeComboItemsSwitchProvider() const { return m_mergeComboItemsSwitchProvider.value(); }
    QBindable<bool> bindableMergeComboItemsSwitchProvider() { return &m_mergeComboItemsSwitchProvider; }
    bool differentOrderSwitchProvider() const { return m_differentOrderSwitchProvider.value(); }
    QBindable<bool> bindableDifferentOrderSwitchProvider() { return &m_differentOrderSwitchProvider; }

signals:
    void homeCardSourceDataProviderChanged();
    void baseSetupModelProviderChanged();
    void sideGoodsSetUpProviderChanged();
    void makeSetupProviderChanged();
    void passGoodsSetUpSetupProviderChanged();
    void useBaseSetupModelNotifierProviderChanged();
    void useSideGoodsSetUpModelNotifierProviderChanged();
    void useMakeSetUpModelNotifierProviderChanged();
    void usePassGoodsSetUpModelNotifierProviderChanged();
    void useBaseSetupModelProviderChanged();
    void kdsNameProviderChanged();
    void kdsIdProviderChanged();
    void firstTimeoutProviderChanged();
    void secondTimeoutProviderChanged();
    void orderDisplayRangeProviderChanged();
    void voiceRemindersProviderChanged();
    void newOrderRemindersProviderChanged();
    void timeoutRemindersProviderChanged();
    void dishReturnNotifyProviderChanged();
    void useSideGoodsSetUpModelProviderChanged();
    void useMakeSetUpModelProviderChanged();
    void usePassGoodsSetUpModelProviderChanged();
    void useSideGoodsMergeSameInOrderProviderChanged();
    void useMakeMergeSameInOrderProviderChanged();
    void usePassGoodsMergeSameInOrderProviderChanged();
    void useSideGoodsMergeSameAcrossOrdersProviderChanged();
    void useMakeMergeSameAcrossOrdersProviderChanged();
    void usePassGoodsMergeSameAcrossOrdersProviderChanged();
    void useSideGoodsMergeComboItemsProviderChanged();
    void useMakeMergeComboItemsProviderChanged();
    void usePassGoodsMergeComboItemsProviderChanged();
    void useSideGoodsNonMergeSpuListProviderChanged();
    void useMakeNonMergeSpuListProviderChanged();
    void usePassGoodsNonMergeSpuListProviderChanged();
    void useSideGoodsBatchCheckOffChanged();
    void useMakeBatchCheckOffChanged();
    void usePassGoodsBatchCheckOffChanged();
    void sideGoodsDishDisplayTemplateProviderChanged();
    void makeDishDisplayTemplateProviderChanged();
    void passGoodsDishDisplayTemplateProviderChanged();
    void setUpMainProviderChanged();
    void getListStallProviderChanged();
    void kdsWorkModeProviderChanged();
    void currentWorkModeNotifierProviderChanged();
    void currentWorkModeProviderChanged();
    void kdsWorkModeSideIngredientsTypeNotifierProviderChanged();
    void kdsWorkModeSideIngredientsTypeProviderChanged();
    void kdsWorkModeCookingTypeNotifierProviderChanged();
    void kdsWorkModeCookingTypeProviderChanged();
    void kdsGoodsSourceTypeNotifierProviderChanged();
    void kdsGoodsSourceTypeProviderChanged();
    void kdsGoodsStatusTypeNotifierProviderChanged();
    void kdsGoodsStatusTypeProviderChanged();
    void showProviderChanged();
    void cookingDropDownShowProviderChanged();
    void sideIngredientsDropDownShowProviderChanged();
    void showSideIngredientsProviderChanged();
    void showCookingProviderChanged();
    void showFoodDeliveryProviderChanged();
    void existSideIngredientsFinishProviderChanged();
    void existCookingFinishProviderChanged();
    void isEveryWorkModeFinishStatusProviderChanged();
    void kdsCardDisplayTemplateProviderChanged();
    void batchCheckOffProviderChanged();
    void mergeComboItemsSwitchProviderChanged();
    void differentOrderSwitchProviderChanged();

private:
    void bindConfigValues();
    void bindWorkModeValues();

    HomeCardSourceDataNotifier *m_homeCardSourceData;
    ListStallProvider *m_listStall;
    BaseSetupProvider *m_baseSetup;
    SideGoodsSetUpProvider *m_sideGoodsSetUp;
    MakeSetupProvider *m_makeSetup;
    PassGoodsSetUpSetupProvider *m_passGoodsSetUp;
    UseBaseSetupModelNotifier *m_useBaseSetupModel;
    UseSideGoodsSetUpNotifier *m_useSideGoodsSetUp;
    UseMakeSetUpNotifier *m_useMakeSetUp;
    UsePassGoodsSetUpNotifier *m_usePassGoodsSetUp;
    SetUpMainNotifier *m_setUpMain;
    KdsWorkModeNotifier *m_workMode;
    HomeCardDataProviders *m_homeCardData = nullptr;
    LoginViewIndexNotifier *m_loginViewIndex = new LoginViewIndexNotifier(this);
    IpNotifier *m_ip = new IpNotifier(this);

    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, CardSourceState, m_homeCardSourceDataProvider,
                               &ProviderContainer::homeCardSourceDataProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, BaseSetUpModel, m_baseSetupModelProvider, &ProviderContainer::baseSetupModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, SideGoogsModel, m_sideGoodsSetUpProvider, &ProviderContainer::sideGoodsSetUpProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, MakeSetUpModel, m_makeSetupProvider, &ProviderContainer::makeSetupProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, PassGoodsSetUpModel, m_passGoodsSetUpSetupProvider, &ProviderContainer::passGoodsSetUpSetupProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<BaseSetUpModel>, m_useBaseSetupModelNotifierProvider, &ProviderContainer::useBaseSetupModelNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, SideGoogsModel, m_useSideGoodsSetUpModelNotifierProvider, &ProviderContainer::useSideGoodsSetUpModelNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, MakeSetUpModel, m_useMakeSetUpModelNotifierProvider, &ProviderContainer::useMakeSetUpModelNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, PassGoodsSetUpModel, m_usePassGoodsSetUpModelNotifierProvider, &ProviderContainer::usePassGoodsSetUpModelNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<BaseSetUpModel>, m_useBaseSetupModelProvider, &ProviderContainer::useBaseSetupModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_kdsNameProvider, &ProviderContainer::kdsNameProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_kdsIdProvider, &ProviderContainer::kdsIdProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_firstTimeoutProvider, &ProviderContainer::firstTimeoutProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_secondTimeoutProvider, &ProviderContainer::secondTimeoutProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<int>, m_orderDisplayRangeProvider, &ProviderContainer::orderDisplayRangeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_voiceRemindersProvider, &ProviderContainer::voiceRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_newOrderRemindersProvider, &ProviderContainer::newOrderRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_timeoutRemindersProvider, &ProviderContainer::timeoutRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_dishReturnNotifyProvider, &ProviderContainer::dishReturnNotifyProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, SideGoogsModel, m_useSideGoodsSetUpModelProvider, &ProviderContainer::useSideGoodsSetUpModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, MakeSetUpModel, m_useMakeSetUpModelProvider, &ProviderContainer::useMakeSetUpModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, PassGoodsSetUpModel, m_usePassGoodsSetUpModelProvider, &ProviderContainer::usePassGoodsSetUpModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useSideGoodsMergeSameInOrderProvider, &ProviderContainer::useSideGoodsMergeSameInOrderProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useMakeMergeSameInOrderProvider, &ProviderContainer::useMakeMergeSameInOrderProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_usePassGoodsMergeSameInOrderProvider, &ProviderContainer::usePassGoodsMergeSameInOrderProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useSideGoodsMergeSameAcrossOrdersProvider, &ProviderContainer::useSideGoodsMergeSameAcrossOrdersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useMakeMergeSameAcrossOrdersProvider, &ProviderContainer::useMakeMergeSameAcrossOrdersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_usePassGoodsMergeSameAcrossOrdersProvider, &ProviderContainer::usePassGoodsMergeSameAcrossOrdersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useSideGoodsMergeComboItemsProvider, &ProviderContainer::useSideGoodsMergeComboItemsProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_useMakeMergeComboItemsProvider, &ProviderContainer::useMakeMergeComboItemsProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_usePassGoodsMergeComboItemsProvider, &ProviderContainer::usePassGoodsMergeComboItemsProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, NonMergeSpuLists, m_useSideGoodsNonMergeSpuListProvider, &ProviderContainer::useSideGoodsNonMergeSpuListProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, NonMergeSpuLists, m_useMakeNonMergeSpuListProvider, &ProviderContainer::useMakeNonMergeSpuListProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, NonMergeSpuLists, m_usePassGoodsNonMergeSpuListProvider, &ProviderContainer::usePassGoodsNonMergeSpuListProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_useSideGoodsBatchCheckOff, &ProviderContainer::useSideGoodsBatchCheckOffChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_useMakeBatchCheckOff, &ProviderContainer::useMakeBatchCheckOffChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_usePassGoodsBatchCheckOff, &ProviderContainer::usePassGoodsBatchCheckOffChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_sideGoodsDishDisplayTemplateProvider, &ProviderContainer::sideGoodsDishDisplayTemplateProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_makeDishDisplayTemplateProvider, &ProviderContainer::makeDishDisplayTemplateProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_passGoodsDishDisplayTemplateProvider, &ProviderContainer::passGoodsDishDisplayTemplateProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_setUpMainProvider, &ProviderContainer::setUpMainProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, StallInfoList, m_getListStallProvider, &ProviderContainer::getListStallProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QList<KdsWorkModeType>, m_kdsWorkModeProvider, &ProviderContainer::kdsWorkModeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeType, m_currentWorkModeNotifierProvider, &ProviderContainer::currentWorkModeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeType, m_currentWorkModeProvider, &ProviderContainer::currentWorkModeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeSideIngredientsType, m_kdsWorkModeSideIngredientsTypeNotifierProvider, &ProviderContainer::kdsWorkModeSideIngredientsTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeSideIngredientsType, m_kdsWorkModeSideIngredientsTypeProvider, &ProviderContainer::kdsWorkModeSideIngredientsTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeCookingType, m_kdsWorkModeCookingTypeNotifierProvider, &ProviderContainer::kdsWorkModeCookingTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeCookingType, m_kdsWorkModeCookingTypeProvider, &ProviderContainer::kdsWorkModeCookingTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsSourceType, m_kdsGoodsSourceTypeNotifierProvider, &ProviderContainer::kdsGoodsSourceTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsSourceType, m_kdsGoodsSourceTypeProvider, &ProviderContainer::kdsGoodsSourceTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsStatusType, m_kdsGoodsStatusTypeNotifierProvider, &ProviderContainer::kdsGoodsStatusTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsStatusType, m_kdsGoodsStatusTypeProvider, &ProviderContainer::kdsGoodsStatusTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showProvider, &ProviderContainer::showProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_cookingDropDownShowProvider, &ProviderContainer::cookingDropDownShowProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_sideIngredientsDropDownShowProvider, &ProviderContainer::sideIngredientsDropDownShowProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showSideIngredientsProvider, &ProviderContainer::showSideIngredientsProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showCookingProvider, &ProviderContainer::showCookingProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showFoodDeliveryProvider, &ProviderContainer::showFoodDeliveryProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_existSideIngredientsFinishProvider, &ProviderContainer::existSideIngredientsFinishProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_existCookingFinishProvider, &ProviderContainer::existCookingFinishProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_isEveryWorkModeFinishStatusProvider, &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsCardDisplayTemplateType, m_kdsCardDisplayTemplateProvider, &ProviderContainer::kdsCardDisplayTemplateProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<KdsBatchDishTransType>, m_batchCheckOffProvider, &ProviderContainer::batchCheckOffProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_mergeComboItemsSwitchProvider, &ProviderContainer::mergeComboItemsSwitchProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_differentOrderSwitchProvider, &ProviderContainer::differentOrderSwitchProviderChanged)
};
