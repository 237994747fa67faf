/*
 * Builds the objects behind the screens and answers the keyed reads. The constructor makes the
 * notifiers, binds the container's cells and then creates HomeCardDataProviders, which is given
 * the container itself. The view and gesture functions read the cells on each call and keep no
 * result.
 */
#include "state/provider_container.h"

ProviderContainer::ProviderContainer(QObject *parent)
    : QObject(parent), m_homeCardSourceData(new HomeCardSourceDataNotifier(this)),
      m_listStall(new ListStallProvider(this)), m_baseSetup(new BaseSetupProvider(m_listStall, this)),
      m_sideGoodsSetUp(new SideGoodsSetUpProvider(this)), m_makeSetup(new MakeSetupProvider(this)),
      m_passGoodsSetUp(new PassGoodsSetUpSetupProvider(this)),
      m_useBaseSetupModel(new UseBaseSetupModelNotifier(this)), m_setUpMain(new SetUpMainNotifier(this)),
      m_workMode(new KdsWorkModeNotifier(this)) {
    // The store's state has no cell here, so the notifier's signal is passed on as this property's
    // signal.
    connect(m_homeCardSourceData, &HomeCardSourceDataNotifier::stateChanged, this,
            &ProviderContainer::homeCardSourceDataProviderChanged);
    bindConfigValues();
    bindWorkModeValues();
    m_homeCardData = new HomeCardDataProviders(this, this);
}

ProviderContainer::~ProviderContainer() = default;

ProviderContainer &ProviderContainer::instance() {
    // A pointer, not a static object, so no destructor runs during static destruction at exit.
    static ProviderContainer *container = new ProviderContainer; // lives for the whole run
    return *container;
}

SpecialSetUp *ProviderContainer::specialSetUp(KdsWorkModeType mode) const {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return m_sideGoodsSetUp;
    case KdsWorkModeType::cooking:
        return m_makeSetup;
    case KdsWorkModeType::foodDelivery:
        return m_passGoodsSetUp;
    case KdsWorkModeType::done:
        break;
    }
    return nullptr;
}

kds_work_mode::View ProviderContainer::currentView() const {
    return {m_currentWorkModeProvider.value(), m_kdsWorkModeSideIngredientsTypeProvider.value(),
            m_kdsWorkModeCookingTypeProvider.value(), m_kdsWorkModeProvider.value()};
}

std::optional<KdsDishStatusTransType>
ProviderContainer::dishStatusTypeProvider(const QStringList &stages) const {
    return kds_work_mode::dishStatusType(currentView(), stages);
}

void ProviderContainer::resetHomeScreenState() {
    m_workMode->resetScreenState();
}

DishStatusTransController::Inputs ProviderContainer::gestureInputs() const {
    // The QPointer turns null when the container is destroyed, so a controller that outlives it
    // gets the fallbacks below: no value, done or middle.
    QPointer<const ProviderContainer> self(this);
    return {[self] { return self ? self->batchCheckOffProvider() : std::nullopt; },
            [self](const QStringList &stages) {
                return self ? self->dishStatusTypeProvider(stages) : std::nullopt;
            },
            [self] { return self ? self->currentWorkModeProvider() : KdsWorkModeType::done; },
            [self] {
                return self ? self->kdsCardDisplayTemplateProvider() : KdsCardDisplayTemplateType::middle;
            }};
}
