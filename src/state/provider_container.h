/*
 * Gives QML and C++ one place to read the screens' state and to change it. A change goes in
 * through a setter here or a notifier's own operation; a getter then reads the container's cell,
 * whose signal tells listeners that the value is different. The setters never write the cells
 * themselves, so the notifiers stay the source and the cells follow. The store's state is the
 * exception: it has no cell here and is read straight from its notifier. Construction order
 * matters, because the display values are built from the container itself.
 */
#pragma once

#include "config/base_setup_provider.h"
#include "config/set_up_main_notifier.h"
#include "config/special_set_up.h"
#include "config/use_base_setup_model_notifier.h"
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
// input changes. Keyed values are invokable functions that read the current cells. Each work mode's own
// settings and their derived values live once, in that mode's SpecialSetUp (specialSetUp(mode)).
//
// One process-wide instance (instance()); tests construct their own.
class ProviderContainer : public QObject {
    Q_OBJECT
    // The card source store and its state.
    Q_PROPERTY(
        HomeCardSourceDataNotifier *homeCardSourceDataNotifierProvider READ homeCardSourceData CONSTANT)
    // The display pipeline's derived values (cards of every view, counts, badges).
    Q_PROPERTY(HomeCardDataProviders *homeCardData READ homeCardData CONSTANT)
    Q_PROPERTY(CardSourceState homeCardSourceDataProvider READ homeCardSourceDataProvider NOTIFY
                   homeCardSourceDataProviderChanged BINDABLE bindableHomeCardSourceDataProvider)
    // Configuration: edited models, applied models and what is derived from them.
    Q_PROPERTY(BaseSetUpModel baseSetupModelProvider READ baseSetupModelProvider NOTIFY
                   baseSetupModelProviderChanged BINDABLE bindableBaseSetupModelProvider)
    Q_PROPERTY(std::optional<BaseSetUpModel> useBaseSetupModelProvider READ useBaseSetupModelProvider NOTIFY
                   useBaseSetupModelProviderChanged BINDABLE bindableUseBaseSetupModelProvider)
    Q_PROPERTY(QString kdsNameProvider READ kdsNameProvider NOTIFY kdsNameProviderChanged BINDABLE
                   bindableKdsNameProvider)
    Q_PROPERTY(
        QString kdsIdProvider READ kdsIdProvider NOTIFY kdsIdProviderChanged BINDABLE bindableKdsIdProvider)
    Q_PROPERTY(int firstTimeoutProvider READ firstTimeoutProvider NOTIFY firstTimeoutProviderChanged BINDABLE
                   bindableFirstTimeoutProvider)
    Q_PROPERTY(int secondTimeoutProvider READ secondTimeoutProvider NOTIFY secondTimeoutProviderChanged
                   BINDABLE bindableSecondTimeoutProvider)
    Q_PROPERTY(std::optional<int> orderDisplayRangeProvider READ orderDisplayRangeProvider NOTIFY
                   orderDisplayRangeProviderChanged BINDABLE bindableOrderDisplayRangeProvider)
    Q_PROPERTY(bool voiceRemindersProvider READ voiceRemindersProvider NOTIFY voiceRemindersProviderChanged
                   BINDABLE bindableVoiceRemindersProvider)
    Q_PROPERTY(bool newOrderRemindersProvider READ newOrderRemindersProvider NOTIFY
                   newOrderRemindersProviderChanged BINDABLE bindableNewOrderRemindersProvider)
    Q_PROPERTY(bool timeoutRemindersProvider READ timeoutRemindersProvider NOTIFY
                   timeoutRemindersProviderChanged BINDABLE bindableTimeoutRemindersProvider)
    Q_PROPERTY(bool dishReturnNotifyProvider READ dishReturnNotifyProvider NOTIFY
                   dishReturnNotifyProviderChanged BINDABLE bindableDishReturnNotifyProvider)
    Q_PROPERTY(int setUpMainProvider READ setUpMainProvider WRITE setSetUpMainProvider NOTIFY
                   setUpMainProviderChanged BINDABLE bindableSetUpMainProvider)
    Q_PROPERTY(StallInfoList getListStallProvider READ getListStallProvider NOTIFY getListStallProviderChanged
                   BINDABLE bindableGetListStallProvider)
    // Work-mode view state and what is derived from it.
    Q_PROPERTY(QList<KdsWorkModeType> kdsWorkModeProvider READ kdsWorkModeProvider NOTIFY
                   kdsWorkModeProviderChanged BINDABLE bindableKdsWorkModeProvider)
    Q_PROPERTY(KdsWorkModeType currentWorkModeNotifierProvider READ currentWorkModeNotifierProvider WRITE
                   setCurrentWorkModeNotifierProvider NOTIFY currentWorkModeNotifierProviderChanged BINDABLE
                       bindableCurrentWorkModeNotifierProvider)
    Q_PROPERTY(KdsWorkModeType currentWorkModeProvider READ currentWorkModeProvider NOTIFY
                   currentWorkModeProviderChanged BINDABLE bindableCurrentWorkModeProvider)
    Q_PROPERTY(KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeNotifierProvider READ
                   kdsWorkModeSideIngredientsTypeNotifierProvider WRITE
                       setKdsWorkModeSideIngredientsTypeNotifierProvider NOTIFY
                           kdsWorkModeSideIngredientsTypeNotifierProviderChanged BINDABLE
                               bindableKdsWorkModeSideIngredientsTypeNotifierProvider)
    Q_PROPERTY(KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeProvider READ
                   kdsWorkModeSideIngredientsTypeProvider NOTIFY kdsWorkModeSideIngredientsTypeProviderChanged
                       BINDABLE bindableKdsWorkModeSideIngredientsTypeProvider)
    Q_PROPERTY(KdsWorkModeCookingType kdsWorkModeCookingTypeNotifierProvider READ
                   kdsWorkModeCookingTypeNotifierProvider WRITE setKdsWorkModeCookingTypeNotifierProvider
                       NOTIFY kdsWorkModeCookingTypeNotifierProviderChanged BINDABLE
                           bindableKdsWorkModeCookingTypeNotifierProvider)
    Q_PROPERTY(
        KdsWorkModeCookingType kdsWorkModeCookingTypeProvider READ kdsWorkModeCookingTypeProvider NOTIFY
            kdsWorkModeCookingTypeProviderChanged BINDABLE bindableKdsWorkModeCookingTypeProvider)
    Q_PROPERTY(
        KdsGoodsSourceType kdsGoodsSourceTypeNotifierProvider READ kdsGoodsSourceTypeNotifierProvider WRITE
            setKdsGoodsSourceTypeNotifierProvider NOTIFY kdsGoodsSourceTypeNotifierProviderChanged BINDABLE
                bindableKdsGoodsSourceTypeNotifierProvider)
    Q_PROPERTY(KdsGoodsSourceType kdsGoodsSourceTypeProvider READ kdsGoodsSourceTypeProvider NOTIFY
                   kdsGoodsSourceTypeProviderChanged BINDABLE bindableKdsGoodsSourceTypeProvider)
    Q_PROPERTY(
        KdsGoodsStatusType kdsGoodsStatusTypeNotifierProvider READ kdsGoodsStatusTypeNotifierProvider WRITE
            setKdsGoodsStatusTypeNotifierProvider NOTIFY kdsGoodsStatusTypeNotifierProviderChanged BINDABLE
                bindableKdsGoodsStatusTypeNotifierProvider)
    Q_PROPERTY(KdsGoodsStatusType kdsGoodsStatusTypeProvider READ kdsGoodsStatusTypeProvider NOTIFY
                   kdsGoodsStatusTypeProviderChanged BINDABLE bindableKdsGoodsStatusTypeProvider)
    Q_PROPERTY(bool showProvider READ showProvider WRITE setShowProvider NOTIFY showProviderChanged BINDABLE
                   bindableShowProvider)
    Q_PROPERTY(
        bool cookingDropDownShowProvider READ cookingDropDownShowProvider WRITE setCookingDropDownShowProvider
            NOTIFY cookingDropDownShowProviderChanged BINDABLE bindableCookingDropDownShowProvider)
    Q_PROPERTY(bool sideIngredientsDropDownShowProvider READ sideIngredientsDropDownShowProvider WRITE
                   setSideIngredientsDropDownShowProvider NOTIFY sideIngredientsDropDownShowProviderChanged
                       BINDABLE bindableSideIngredientsDropDownShowProvider)
    Q_PROPERTY(bool showSideIngredientsProvider READ showSideIngredientsProvider NOTIFY
                   showSideIngredientsProviderChanged BINDABLE bindableShowSideIngredientsProvider)
    Q_PROPERTY(bool showCookingProvider READ showCookingProvider NOTIFY showCookingProviderChanged BINDABLE
                   bindableShowCookingProvider)
    Q_PROPERTY(bool showFoodDeliveryProvider READ showFoodDeliveryProvider NOTIFY
                   showFoodDeliveryProviderChanged BINDABLE bindableShowFoodDeliveryProvider)
    Q_PROPERTY(
        bool existSideIngredientsFinishProvider READ existSideIngredientsFinishProvider NOTIFY
            existSideIngredientsFinishProviderChanged BINDABLE bindableExistSideIngredientsFinishProvider)
    Q_PROPERTY(bool existCookingFinishProvider READ existCookingFinishProvider NOTIFY
                   existCookingFinishProviderChanged BINDABLE bindableExistCookingFinishProvider)
    Q_PROPERTY(
        bool isEveryWorkModeFinishStatusProvider READ isEveryWorkModeFinishStatusProvider NOTIFY
            isEveryWorkModeFinishStatusProviderChanged BINDABLE bindableIsEveryWorkModeFinishStatusProvider)
    Q_PROPERTY(
        KdsCardDisplayTemplateType kdsCardDisplayTemplateProvider READ kdsCardDisplayTemplateProvider NOTIFY
            kdsCardDisplayTemplateProviderChanged BINDABLE bindableKdsCardDisplayTemplateProvider)
    Q_PROPERTY(std::optional<KdsBatchDishTransType> batchCheckOffProvider READ batchCheckOffProvider NOTIFY
                   batchCheckOffProviderChanged BINDABLE bindableBatchCheckOffProvider)
    Q_PROPERTY(bool mergeComboItemsSwitchProvider READ mergeComboItemsSwitchProvider NOTIFY
                   mergeComboItemsSwitchProviderChanged BINDABLE bindableMergeComboItemsSwitchProvider)
    Q_PROPERTY(bool differentOrderSwitchProvider READ differentOrderSwitchProvider NOTIFY
                   differentOrderSwitchProviderChanged BINDABLE bindableDifferentOrderSwitchProvider)

public:
    // A test can make one without a parent, on the stack or on the heap. Each container makes its
    // own notifiers and cells.
    explicit ProviderContainer(QObject *parent = nullptr);
    // The container's members, and so its cells, are destroyed before ~QObject deletes the child
    // notifiers. A child's destructor must therefore not read the container's cells.
    ~ProviderContainer() override;

    // Makes the container on the first call and returns the same object after that. A QObject
    // belongs to the thread that creates it, so the first call should come from the thread that
    // runs the screens.
    static ProviderContainer &instance();

    // The notifiers, for the operations that change their cells.
    HomeCardSourceDataNotifier *homeCardSourceData() const { return m_homeCardSourceData; }
    // The same object is handed to BaseSetupProvider at construction, so the two work with one
    // stall provider and not with copies.
    ListStallProvider *listStall() const { return m_listStall; }
    // Owned by the container, like the other objects returned here. Callers must not delete it or
    // use it after the container is gone.
    BaseSetupProvider *baseSetup() const { return m_baseSetup; }
    UseBaseSetupModelNotifier *useBaseSetupModel() const { return m_useBaseSetupModel; }
    // Each work mode's own settings: edited, saved and applied model, and what is derived from the applied
    // one (container.specialSetUp(KdsWorkModeType::cooking)->useMergeSameInOrder()). None for done.
    SideGoodsSetUpProvider *sideGoodsSetUp() const { return m_sideGoodsSetUp; }
    // The same object as specialSetUp(KdsWorkModeType::cooking), but with its own type, so a
    // caller that knows the mode needs neither a cast nor a null check.
    MakeSetupProvider *makeSetup() const { return m_makeSetup; }
    // The typed form of specialSetUp(KdsWorkModeType::foodDelivery).
    PassGoodsSetUpSetupProvider *passGoodsSetUp() const { return m_passGoodsSetUp; }
    // For callers that learn the mode at run time. Check the result before using it:
    // specialSetUp(currentWorkModeProvider()) is null whenever the current mode is done.
    SpecialSetUp *specialSetUp(KdsWorkModeType mode) const;
    // setSetUpMainProvider() calls setState() on this notifier, so C++ code may take either way
    // and reach the same cell.
    SetUpMainNotifier *setUpMain() const { return m_setUpMain; }
    // The setters below for the current mode, the sub-views, the filters and the top-bar flags all
    // end in a call on this notifier, and resetHomeScreenState() resets it. A new screen cell that
    // has to restart with the others belongs there too.
    KdsWorkModeNotifier *kdsWorkMode() const { return m_workMode; }
    // Null while the container is under construction, because the object is created as the last
    // step. Code that runs from the two bind functions or from the HomeCardDataProviders
    // constructor must not use it.
    HomeCardDataProviders *homeCardData() const { return m_homeCardData; }
    // The sign-in screens' cells: loginViewShowIndexProvider and ipNotifierProvider (with ipProvider).
    LoginViewIndexNotifier *loginViewShowIndexProvider() const { return m_loginViewIndex; }
    // The address stays unknown, and ipProvider() stays "", until getIp() finds one. setSource()
    // has to come before getIp(), because getIp() without a source stores "no value" even over an
    // address found earlier.
    IpNotifier *ipNotifierProvider() const { return m_ip; }

    // The operation a tap makes in the current view for a card whose first line has these stages.
    Q_INVOKABLE std::optional<KdsDishStatusTransType> dishStatusTypeProvider(const QStringList &stages) const;
    // The current view as the kitchen's pure functions take it.
    kds_work_mode::View currentView() const;
    // What the dish gestures read at each tap, from this container's cells.
    DishStatusTransController::Inputs gestureInputs() const;

    // The store's own state cell (no second copy of it is kept: the store then edits its lines in place).
    CardSourceState homeCardSourceDataProvider() const { return m_homeCardSourceData->state(); }
    // Hands out the notifier's own bindable, so a binding made on it depends directly on the store
    // and not on a cell of the container.
    QBindable<CardSourceState> bindableHomeCardSourceDataProvider() {
        return m_homeCardSourceData->bindableState();
    }

    // The home screen calls this when it is built from scratch: the screen cells (current mode, sub-views,
    // filters, top-bar flags) start again from their initial values.
    Q_INVOKABLE void resetHomeScreenState();

    // Returns a copy of the edited model, so changing the result does not change the setup. Called
    // inside a binding, it also registers the cell as a dependency, and that binding runs again
    // when the cell changes. The same holds for the other cell getters below.
    BaseSetUpModel baseSetupModelProvider() const { return m_baseSetupModelProvider.value(); }
    // For observing the cell or binding other properties to it. Setting a value through this
    // handle would remove the cell's binding and cut the cell off from its notifier, so changes go
    // through the setters and notifiers. This applies to each handle below that points at a cell.
    QBindable<BaseSetUpModel> bindableBaseSetupModelProvider() { return &m_baseSetupModelProvider; }
    // The applied model can be absent, while the edited one above always holds some model. Test
    // the optional before reading it, and do not fall back to the edited model without a reason:
    // it may hold changes that are not applied.
    std::optional<BaseSetUpModel> useBaseSetupModelProvider() const {
        return m_useBaseSetupModelProvider.value();
    }
    // The bindable carries the optional itself, so an observer also sees the step from no applied
    // model to the first one.
    QBindable<std::optional<BaseSetUpModel>> bindableUseBaseSetupModelProvider() {
        return &m_useBaseSetupModelProvider;
    }
    // A plain QString has no separate "none", so a caller that needs a name to show has to test
    // isEmpty().
    QString kdsNameProvider() const { return m_kdsNameProvider.value(); }
    QBindable<QString> bindableKdsNameProvider() { return &m_kdsNameProvider; }
    // The id is text and must be compared as text: "07" and "7" are the same number but different
    // ids.
    QString kdsIdProvider() const { return m_kdsIdProvider.value(); }
    QBindable<QString> bindableKdsIdProvider() { return &m_kdsIdProvider; }
    // The value is passed on as the cell holds it. The getter does not compare it with
    // secondTimeoutProvider(), so code that uses both should not take their order from here.
    int firstTimeoutProvider() const { return m_firstTimeoutProvider.value(); }
    QBindable<int> bindableFirstTimeoutProvider() { return &m_firstTimeoutProvider; }
    // Has its own cell and signal, so a listener that depends on both timeouts connects to both
    // signals. A change of both can reach it as two separate notifications.
    int secondTimeoutProvider() const { return m_secondTimeoutProvider.value(); }
    QBindable<int> bindableSecondTimeoutProvider() { return &m_secondTimeoutProvider; }
    // No value and 0 are different answers. Reading it with value_or(0) would merge them, so test
    // has_value() first.
    std::optional<int> orderDisplayRangeProvider() const { return m_orderDisplayRangeProvider.value(); }
    QBindable<std::optional<int>> bindableOrderDisplayRangeProvider() { return &m_orderDisplayRangeProvider; }
    // Returns its own cell only; the new-order and timeout switches below have separate cells.
    bool voiceRemindersProvider() const { return m_voiceRemindersProvider.value(); }
    QBindable<bool> bindableVoiceRemindersProvider() { return &m_voiceRemindersProvider; }
    // The getter itself does not look at voiceRemindersProvider(). Read both where both matter.
    bool newOrderRemindersProvider() const { return m_newOrderRemindersProvider.value(); }
    QBindable<bool> bindableNewOrderRemindersProvider() { return &m_newOrderRemindersProvider; }
    // Like the new-order switch, this is a separate bool, so one kind of reminder can be on while
    // the other is off.
    bool timeoutRemindersProvider() const { return m_timeoutRemindersProvider.value(); }
    QBindable<bool> bindableTimeoutRemindersProvider() { return &m_timeoutRemindersProvider; }
    // HomeCardEventHandler reads this each time a returned-dish push arrives. Turning it off
    // therefore affects the next push, not one that was already handled.
    bool dishReturnNotifyProvider() const { return m_dishReturnNotifyProvider.value(); }
    QBindable<bool> bindableDishReturnNotifyProvider() { return &m_dishReturnNotifyProvider; }
    // Reads the container's cell, not SetUpMainNotifier directly, so C++ sees the value that QML
    // is given through the property.
    int setUpMainProvider() const { return m_setUpMainProvider.value(); }
    QBindable<int> bindableSetUpMainProvider() { return &m_setUpMainProvider; }
    // Writes to the notifier and not to m_setUpMainProvider. Writing the cell would drop its
    // binding and leave the notifier with the old value, so the two would disagree from then on.
    void setSetUpMainProvider(const int &value) { m_setUpMain->setState(value); }
    // This is the list as the cell holds it now. Operations on the stalls belong to listStall(),
    // and a caller that keeps the result has to follow getListStallProviderChanged to stay up to
    // date.
    StallInfoList getListStallProvider() const { return m_getListStallProvider.value(); }
    QBindable<StallInfoList> bindableGetListStallProvider() { return &m_getListStallProvider; }
    // Returned by value, so store it in a local before iterating: separate calls for begin() and
    // end() give iterators into two different temporaries. The list is also the last value in
    // currentView(), so a change in it can alter what a tap does while the current mode stays the
    // same.
    QList<KdsWorkModeType> kdsWorkModeProvider() const { return m_kdsWorkModeProvider.value(); }
    QBindable<QList<KdsWorkModeType>> bindableKdsWorkModeProvider() { return &m_kdsWorkModeProvider; }
    // The settable half of a pair. currentWorkModeProvider() is a separate cell without a setter,
    // so do not assume that the two are equal.
    KdsWorkModeType currentWorkModeNotifierProvider() const {
        return m_currentWorkModeNotifierProvider.value();
    }
    QBindable<KdsWorkModeType> bindableCurrentWorkModeNotifierProvider() {
        return &m_currentWorkModeNotifierProvider;
    }
    // Asks KdsWorkModeNotifier for the change and lets the cell follow. A write from QML thus
    // takes the same path as a C++ call on kdsWorkMode().
    void setCurrentWorkModeNotifierProvider(const KdsWorkModeType &value) {
        m_workMode->changeCurrentWorkMode(value);
    }
    // Read this one for decisions. currentView() and gestureInputs() use it, so a screen that went
    // by currentWorkModeNotifierProvider() could disagree with what a tap does.
    KdsWorkModeType currentWorkModeProvider() const { return m_currentWorkModeProvider.value(); }
    QBindable<KdsWorkModeType> bindableCurrentWorkModeProvider() { return &m_currentWorkModeProvider; }
    // The side-ingredients sub-view has its own cell, apart from the cooking one, so the two
    // choices are stored independently of each other.
    KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeNotifierProvider() const {
        return m_kdsWorkModeSideIngredientsTypeNotifierProvider.value();
    }
    QBindable<KdsWorkModeSideIngredientsType> bindableKdsWorkModeSideIngredientsTypeNotifierProvider() {
        return &m_kdsWorkModeSideIngredientsTypeNotifierProvider;
    }
    // Passes on the sub-view alone. The current mode has its own setter, so a caller that wants
    // this mode shown as well makes both calls.
    void setKdsWorkModeSideIngredientsTypeNotifierProvider(const KdsWorkModeSideIngredientsType &value) {
        m_workMode->changeSideIngredientsType(value);
    }
    // The value that currentView() puts in second place, whatever the current mode is. The
    // settable cell above is not what the tap logic reads.
    KdsWorkModeSideIngredientsType kdsWorkModeSideIngredientsTypeProvider() const {
        return m_kdsWorkModeSideIngredientsTypeProvider.value();
    }
    QBindable<KdsWorkModeSideIngredientsType> bindableKdsWorkModeSideIngredientsTypeProvider() {
        return &m_kdsWorkModeSideIngredientsTypeProvider;
    }
    // The choice as the settable cell holds it. Use it to show what a selector is set to, and
    // kdsWorkModeCookingTypeProvider() to work out what the view does.
    KdsWorkModeCookingType kdsWorkModeCookingTypeNotifierProvider() const {
        return m_kdsWorkModeCookingTypeNotifierProvider.value();
    }
    QBindable<KdsWorkModeCookingType> bindableKdsWorkModeCookingTypeNotifierProvider() {
        return &m_kdsWorkModeCookingTypeNotifierProvider;
    }
    // Ends in changeCookingType() on the notifier, so the stored choice is also within reach of
    // resetHomeScreenState(), which works on that same notifier.
    void setKdsWorkModeCookingTypeNotifierProvider(const KdsWorkModeCookingType &value) {
        m_workMode->changeCookingType(value);
    }
    // The third value of the View that currentView() builds. That initialiser goes by position, so
    // a new field order in kds_work_mode::View has to be matched there.
    KdsWorkModeCookingType kdsWorkModeCookingTypeProvider() const {
        return m_kdsWorkModeCookingTypeProvider.value();
    }
    QBindable<KdsWorkModeCookingType> bindableKdsWorkModeCookingTypeProvider() {
        return &m_kdsWorkModeCookingTypeProvider;
    }
    // The source filter has the same split as the work mode: this cell can be written,
    // kdsGoodsSourceTypeProvider() cannot.
    KdsGoodsSourceType kdsGoodsSourceTypeNotifierProvider() const {
        return m_kdsGoodsSourceTypeNotifierProvider.value();
    }
    QBindable<KdsGoodsSourceType> bindableKdsGoodsSourceTypeNotifierProvider() {
        return &m_kdsGoodsSourceTypeNotifierProvider;
    }
    // The notifier gets the new source filter and nothing else. A caller that also wants another
    // status filter sets that one itself.
    void setKdsGoodsSourceTypeNotifierProvider(const KdsGoodsSourceType &value) {
        m_workMode->changeGoodsSourceType(value);
    }
    // Not part of currentView(), so the operation that dishStatusTypeProvider() gives for a card's
    // stages is worked out without the source filter.
    KdsGoodsSourceType kdsGoodsSourceTypeProvider() const { return m_kdsGoodsSourceTypeProvider.value(); }
    QBindable<KdsGoodsSourceType> bindableKdsGoodsSourceTypeProvider() {
        return &m_kdsGoodsSourceTypeProvider;
    }
    // The settable status filter. Like the other settable cells, it has its own changed signal,
    // apart from that of the read-only value.
    KdsGoodsStatusType kdsGoodsStatusTypeNotifierProvider() const {
        return m_kdsGoodsStatusTypeNotifierProvider.value();
    }
    QBindable<KdsGoodsStatusType> bindableKdsGoodsStatusTypeNotifierProvider() {
        return &m_kdsGoodsStatusTypeNotifierProvider;
    }
    // Selects a status by its enum value and not by its place in the chip row, so reordering the
    // chips does not change what a caller has to pass.
    void setKdsGoodsStatusTypeNotifierProvider(const KdsGoodsStatusType &value) {
        m_workMode->changeGoodsStatusType(value);
    }
    // Holds one status at a time. The chip counts in HomeCardDataProviders take the status as an
    // argument instead, so each chip can be counted while just one is selected.
    KdsGoodsStatusType kdsGoodsStatusTypeProvider() const { return m_kdsGoodsStatusTypeProvider.value(); }
    QBindable<KdsGoodsStatusType> bindableKdsGoodsStatusTypeProvider() {
        return &m_kdsGoodsStatusTypeProvider;
    }
    // A flag of its own, read from its own cell. The getter does not derive it from the two
    // drop-down flags below.
    bool showProvider() const { return m_showProvider.value(); }
    QBindable<bool> bindableShowProvider() { return &m_showProvider; }
    // Takes the wanted state, so hiding is setShowProvider(false); there is no separate call for
    // it.
    void setShowProvider(const bool &value) { m_workMode->changeShow(value); }
    // Tells the state of the cooking flag only; the side-ingredients flag has to be read
    // separately.
    bool cookingDropDownShowProvider() const { return m_cookingDropDownShowProvider.value(); }
    QBindable<bool> bindableCookingDropDownShowProvider() { return &m_cookingDropDownShowProvider; }
    // This is not a toggle: two calls with true ask for the same state twice. A button that should
    // flip the flag passes !cookingDropDownShowProvider().
    void setCookingDropDownShowProvider(const bool &value) { m_workMode->changeCookingDropDownShow(value); }
    bool sideIngredientsDropDownShowProvider() const { return m_sideIngredientsDropDownShowProvider.value(); }
    QBindable<bool> bindableSideIngredientsDropDownShowProvider() {
        return &m_sideIngredientsDropDownShowProvider;
    }
    // Goes through the notifier so that resetHomeScreenState() can put the flag back. A value
    // written straight to the cell would drop the binding and outlive the reset.
    void setSideIngredientsDropDownShowProvider(const bool &value) {
        m_workMode->changeSideIngredientsDropDownShow(value);
    }
    // Has no setter and no WRITE in its property, so QML can read it but not assign it. To change
    // it, change the state it is derived from.
    bool showSideIngredientsProvider() const { return m_showSideIngredientsProvider.value(); }
    QBindable<bool> bindableShowSideIngredientsProvider() { return &m_showSideIngredientsProvider; }
    // The three show values have a cell each, so a listener to one signal learns nothing about the
    // other two modes.
    bool showCookingProvider() const { return m_showCookingProvider.value(); }
    QBindable<bool> bindableShowCookingProvider() { return &m_showCookingProvider; }
    // There is no such value for the done mode, so code that loops over the modes has to treat
    // done separately.
    bool showFoodDeliveryProvider() const { return m_showFoodDeliveryProvider.value(); }
    QBindable<bool> bindableShowFoodDeliveryProvider() { return &m_showFoodDeliveryProvider; }
    // A different question from showSideIngredientsProvider(), with its own cell and signal.
    // Neither getter implies the other.
    bool existSideIngredientsFinishProvider() const { return m_existSideIngredientsFinishProvider.value(); }
    QBindable<bool> bindableExistSideIngredientsFinishProvider() {
        return &m_existSideIngredientsFinishProvider;
    }
    // The exist values cover side ingredients and cooking. Food delivery has no counterpart here,
    // so do not expect one when handling the modes alike.
    bool existCookingFinishProvider() const { return m_existCookingFinishProvider.value(); }
    QBindable<bool> bindableExistCookingFinishProvider() { return &m_existCookingFinishProvider; }
    // One bool for all modes together. When it is false it does not tell which mode is the reason.
    bool isEveryWorkModeFinishStatusProvider() const { return m_isEveryWorkModeFinishStatusProvider.value(); }
    QBindable<bool> bindableIsEveryWorkModeFinishStatusProvider() {
        return &m_isEveryWorkModeFinishStatusProvider;
    }
    // gestureInputs() reads this at each tap, so a new template applies from the next tap on and
    // the gesture controller need not be made again.
    KdsCardDisplayTemplateType kdsCardDisplayTemplateProvider() const {
        return m_kdsCardDisplayTemplateProvider.value();
    }
    QBindable<KdsCardDisplayTemplateType> bindableKdsCardDisplayTemplateProvider() {
        return &m_kdsCardDisplayTemplateProvider;
    }
    // No value is a normal answer and not an error. gestureInputs() passes it on as it is and
    // gives the same answer once the container is gone, so its consumer cannot tell these cases
    // apart.
    std::optional<KdsBatchDishTransType> batchCheckOffProvider() const {
        return m_batchCheckOffProvider.value();
    }
    // The optional is the bindable's value type, so a binding on it has to handle the empty case
    // as well.
    QBindable<std::optional<KdsBatchDishTransType>> bindableBatchCheckOffProvider() {
        return &m_batchCheckOffProvider;
    }
    // A single bool, although each work mode has its own settings. For the settings of a
    // particular mode ask specialSetUp(mode).
    bool mergeComboItemsSwitchProvider() const { return m_mergeComboItemsSwitchProvider.value(); }
    QBindable<bool> bindableMergeComboItemsSwitchProvider() { return &m_mergeComboItemsSwitchProvider; }
    // Stored apart from mergeComboItemsSwitchProvider(), so either switch can be on without the
    // other. Code that depends on both has to follow both signals.
    bool differentOrderSwitchProvider() const { return m_differentOrderSwitchProvider.value(); }
    QBindable<bool> bindableDifferentOrderSwitchProvider() { return &m_differentOrderSwitchProvider; }

signals:
    // Raised by the constructor's connection to the store notifier's stateChanged. It is the one
    // signal here without a cell behind it.
    void homeCardSourceDataProviderChanged();
    // From here on, each signal is the callback of the cell with the same base name and is emitted
    // when that cell's value changes. Emitting one by hand would announce a change that the getter
    // does not show. The signals must stay above the cells, whose declarations name them.
    void baseSetupModelProviderChanged();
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
    void setUpMainProviderChanged();
    void getListStallProviderChanged();
    void kdsWorkModeProviderChanged();
    // This signal and currentWorkModeProviderChanged come from two cells. One choice can raise
    // both, and a listener should not rely on their order.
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
    // Called once from the constructor body, when all the notifiers exist but m_homeCardData is
    // still null.
    void bindConfigValues();
    // Called after bindConfigValues() and before HomeCardDataProviders is created. Keep that
    // order, so that the display values are built over cells that are already bound.
    void bindWorkModeValues();
    // One value of every work mode's settings, for the per-mode derived values.
    template <typename T> kds_work_mode::PerMode<T> perMode(T (SpecialSetUp::*value)() const) const {
        // Calls the same getter on the three settings objects, in the order side ingredients,
        // cooking, food delivery. If they return 5, 10 and 15, the result is {5, 10, 15}. All
        // three are read whichever mode is current, and done has no entry. The getter must be a
        // const member of SpecialSetUp without arguments.
        return {(m_sideGoodsSetUp->*value)(), (m_makeSetup->*value)(), (m_passGoodsSetUp->*value)()};
    }

    // These pointers are set in the constructor and not deleted by the destructor: each object is
    // given this container as its parent and goes with it.
    HomeCardSourceDataNotifier *m_homeCardSourceData;
    // Must stay declared before m_baseSetup. Members are initialised in declaration order, and the
    // BaseSetupProvider constructor takes this pointer, which would otherwise still be
    // uninitialised.
    ListStallProvider *m_listStall;
    BaseSetupProvider *m_baseSetup;
    // The three settings objects keep their concrete types for the typed accessors; specialSetUp()
    // and perMode() treat them as SpecialSetUp.
    SideGoodsSetUpProvider *m_sideGoodsSetUp;
    MakeSetupProvider *m_makeSetup;
    PassGoodsSetUpSetupProvider *m_passGoodsSetUp;
    UseBaseSetupModelNotifier *m_useBaseSetupModel;
    SetUpMainNotifier *m_setUpMain;
    KdsWorkModeNotifier *m_workMode;
    // Starts as null because it cannot be made in the initialiser list: its constructor takes the
    // container, whose cells are bound only in the constructor body.
    HomeCardDataProviders *m_homeCardData = nullptr;
    // The two sign-in cells need nothing but a parent, so they are made here. They exist before
    // the constructor body runs.
    LoginViewIndexNotifier *m_loginViewIndex = new LoginViewIndexNotifier(this);
    IpNotifier *m_ip = new IpNotifier(this);

    // Each cell starts value-initialised, so a bool is false, an int is 0 and an optional is empty
    // until something sets or binds it. The macro finds the owning object through the member's
    // offset in the class, so these cells have to stay direct members of ProviderContainer.
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, BaseSetUpModel, m_baseSetupModelProvider,
                               &ProviderContainer::baseSetupModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<BaseSetUpModel>, m_useBaseSetupModelProvider,
                               &ProviderContainer::useBaseSetupModelProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_kdsNameProvider,
                               &ProviderContainer::kdsNameProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QString, m_kdsIdProvider,
                               &ProviderContainer::kdsIdProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_firstTimeoutProvider,
                               &ProviderContainer::firstTimeoutProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_secondTimeoutProvider,
                               &ProviderContainer::secondTimeoutProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<int>, m_orderDisplayRangeProvider,
                               &ProviderContainer::orderDisplayRangeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_voiceRemindersProvider,
                               &ProviderContainer::voiceRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_newOrderRemindersProvider,
                               &ProviderContainer::newOrderRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_timeoutRemindersProvider,
                               &ProviderContainer::timeoutRemindersProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_dishReturnNotifyProvider,
                               &ProviderContainer::dishReturnNotifyProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, int, m_setUpMainProvider,
                               &ProviderContainer::setUpMainProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, StallInfoList, m_getListStallProvider,
                               &ProviderContainer::getListStallProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, QList<KdsWorkModeType>, m_kdsWorkModeProvider,
                               &ProviderContainer::kdsWorkModeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeType, m_currentWorkModeNotifierProvider,
                               &ProviderContainer::currentWorkModeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeType, m_currentWorkModeProvider,
                               &ProviderContainer::currentWorkModeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeSideIngredientsType,
                               m_kdsWorkModeSideIngredientsTypeNotifierProvider,
                               &ProviderContainer::kdsWorkModeSideIngredientsTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeSideIngredientsType,
                               m_kdsWorkModeSideIngredientsTypeProvider,
                               &ProviderContainer::kdsWorkModeSideIngredientsTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeCookingType,
                               m_kdsWorkModeCookingTypeNotifierProvider,
                               &ProviderContainer::kdsWorkModeCookingTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsWorkModeCookingType, m_kdsWorkModeCookingTypeProvider,
                               &ProviderContainer::kdsWorkModeCookingTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsSourceType, m_kdsGoodsSourceTypeNotifierProvider,
                               &ProviderContainer::kdsGoodsSourceTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsSourceType, m_kdsGoodsSourceTypeProvider,
                               &ProviderContainer::kdsGoodsSourceTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsStatusType, m_kdsGoodsStatusTypeNotifierProvider,
                               &ProviderContainer::kdsGoodsStatusTypeNotifierProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsGoodsStatusType, m_kdsGoodsStatusTypeProvider,
                               &ProviderContainer::kdsGoodsStatusTypeProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showProvider,
                               &ProviderContainer::showProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_cookingDropDownShowProvider,
                               &ProviderContainer::cookingDropDownShowProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_sideIngredientsDropDownShowProvider,
                               &ProviderContainer::sideIngredientsDropDownShowProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showSideIngredientsProvider,
                               &ProviderContainer::showSideIngredientsProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showCookingProvider,
                               &ProviderContainer::showCookingProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_showFoodDeliveryProvider,
                               &ProviderContainer::showFoodDeliveryProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_existSideIngredientsFinishProvider,
                               &ProviderContainer::existSideIngredientsFinishProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_existCookingFinishProvider,
                               &ProviderContainer::existCookingFinishProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_isEveryWorkModeFinishStatusProvider,
                               &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, KdsCardDisplayTemplateType,
                               m_kdsCardDisplayTemplateProvider,
                               &ProviderContainer::kdsCardDisplayTemplateProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, std::optional<KdsBatchDishTransType>,
                               m_batchCheckOffProvider, &ProviderContainer::batchCheckOffProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_mergeComboItemsSwitchProvider,
                               &ProviderContainer::mergeComboItemsSwitchProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ProviderContainer, bool, m_differentOrderSwitchProvider,
                               &ProviderContainer::differentOrderSwitchProviderChanged)
};
