/*
 * Shows the provider container's home screen state to QML. The getters read the container or its
 * card data on each call and no value is cached here, so a change makes one round: a setter writes
 * to the container, the container signals, and the connections made in forwardSignals pass that on
 * to QML. The card model reads from the same container. What depends on the running program, such
 * as the kept offline bumps, the language, the highlights and the merge detail dialog, is joined
 * to the model in create.
 */
#include "ui/adapters/home_state.h"

#include "app/app_wiring.h"
#include "app/localization_service.h"
#include "kitchen/card_highlight_settings.h"
#include "kitchen/line_change_tracker.h"
#include "kitchen/offline_bump_queue.h"
#include "state/provider_container.h"
#include "ui/adapters/dialog_cards.h"
#include "ui/adapters/home_texts.h"
#include "ui/adapters/qml_instances.h"

// The model is given the container itself, unlike the search view's model, which is handed its
// cards through setCards. The constructor uses nothing but the container, so an instance can be
// built over another one without the program's wiring.
HomeState::HomeState(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_c(container), m_cards(new HomeCardModel(container, this)) {
    forwardSignals();
}

HomeState *HomeState::create(QQmlEngine *, QJSEngine *) {
    // The lambda runs once, on the first call, so the connections below are made a single time
    // however often create is called.
    static HomeState *state = [] {
        auto *s = new HomeState(&QmlInstances::container()); // lives for the whole run
        OfflineBumpQueue *kept = &QmlInstances::wiring().offlineBumps();
        DialogCards::followGrid(s->m_cards, &QmlInstances::cardDialogs()); // wired by now
        // The model asks the queue about a card by its id whenever it needs to know. The queue's
        // changed signal, connected next, tells it that the answers may differ now.
        s->m_cards->setPendingSource([kept](const QString &id) { return kept->isPending(id); });
        connect(kept, &OfflineBumpQueue::changed, s->m_cards, &HomeCardModel::pendingChanged);
        // Tells the model of a new language, since the language can change while its cards are on
        // screen.
        connect(&LocalizationService::instance(), &LocalizationService::localeChanged, s->m_cards,
                &HomeCardModel::retranslate);
        s->watchHighlights(s->m_cards);
        return s;
    }();
    return QmlInstances::keep(*state);
}

// Serves any card model: the home grid's, and the search view's, which calls it for its own. The
// sources are set before the signals are connected, so the model has them when the first signal
// comes.
void HomeState::watchHighlights(HomeCardModel *cards) {
    LineChangeTracker *changes = &QmlInstances::wiring().lineChanges();
    CardHighlightSettings *settings = &QmlInstances::wiring().cardHighlights();
    cards->setHighlightSources(changes, settings);
    connect(changes, &LineChangeTracker::changed, cards, &HomeCardModel::linesChanged);
    connect(settings, &CardHighlightSettings::allergenChanged, cards, &HomeCardModel::highlightsChanged);
}

// Because the getters cache nothing, passing a signal on is all that a change needs. A property
// added to this class needs its connection here as well, or QML goes on showing the old value.
void HomeState::forwardSignals() {
    using C = ProviderContainer;
    using H = HomeCardDataProviders;
    connect(m_c, &C::currentWorkModeProviderChanged, this, &HomeState::currentWorkModeChanged);
    connect(m_c, &C::kdsWorkModeSideIngredientsTypeProviderChanged, this,
            &HomeState::sideIngredientsViewChanged);
    connect(m_c, &C::kdsWorkModeCookingTypeProviderChanged, this, &HomeState::cookingViewChanged);
    connect(m_c, &C::kdsGoodsSourceTypeProviderChanged, this, &HomeState::goodsSourceChanged);
    connect(m_c, &C::kdsGoodsStatusTypeProviderChanged, this, &HomeState::goodsStatusChanged);
    connect(m_c, &C::showProviderChanged, this, &HomeState::topBarShownChanged);
    connect(m_c, &C::sideIngredientsDropDownShowProviderChanged, this,
            &HomeState::sideIngredientsDropDownOpenChanged);
    connect(m_c, &C::cookingDropDownShowProviderChanged, this, &HomeState::cookingDropDownOpenChanged);
    connect(m_c, &C::showSideIngredientsProviderChanged, this, &HomeState::sideIngredientsShownChanged);
    connect(m_c, &C::showCookingProviderChanged, this, &HomeState::cookingShownChanged);
    connect(m_c, &C::showFoodDeliveryProviderChanged, this, &HomeState::foodDeliveryShownChanged);
    connect(m_c, &C::existSideIngredientsFinishProviderChanged, this,
            &HomeState::sideIngredientsHasFinishedChanged);
    connect(m_c, &C::existCookingFinishProviderChanged, this, &HomeState::cookingHasFinishedChanged);
    connect(m_c, &C::isEveryWorkModeFinishStatusProviderChanged, this, &HomeState::finishedViewChanged);
    connect(m_c, &C::kdsCardDisplayTemplateProviderChanged, this, &HomeState::cardTemplateChanged);
    connect(m_c, &C::dishReturnNotifyProviderChanged, this, &HomeState::refundNoticeChanged);
    connect(m_c, &C::kdsNameProviderChanged, this, &HomeState::deviceNameChanged);
    connect(m_c, &C::kdsIdProviderChanged, this, &HomeState::deviceIdChanged);
    // The badge and chip counts come from the card data providers, not from the container, so
    // their signals are connected there.
    H *h = m_c->homeCardData();
    connect(h, &H::sideIngredientsRedDotCountProviderChanged, this, &HomeState::sideIngredientsBadgeChanged);
    connect(h, &H::cookingRedDotCountProviderChanged, this, &HomeState::cookingBadgeChanged);
    connect(h, &H::foodDeliveringRedDotCountProviderChanged, this, &HomeState::foodDeliveryBadgeChanged);
    // The same container signal is connected a second time, now to the badge. The badge text
    // depends on the view as well as on the count: going from unfinished to finished empties it
    // although the count stays the same, and without this line QML would not read it again.
    connect(m_c, &C::kdsWorkModeSideIngredientsTypeProviderChanged, this,
            &HomeState::sideIngredientsBadgeChanged);
    // The cooking badge depends on its view in the same way.
    connect(m_c, &C::kdsWorkModeCookingTypeProviderChanged, this, &HomeState::cookingBadgeChanged);
    connect(h, &H::allTimeoutAddRedDotCountListProviderChanged, this, &HomeState::statusChipCountsChanged);
}

KdsWorkModeType HomeState::currentWorkMode() const {
    return m_c->currentWorkModeProvider();
}
// Emits nothing itself, like the other setters here: currentWorkModeChanged comes when the
// container reports the change.
void HomeState::setCurrentWorkMode(KdsWorkModeType mode) {
    m_c->setCurrentWorkModeNotifierProvider(mode);
}
KdsWorkModeSideIngredientsType HomeState::sideIngredientsView() const {
    return m_c->kdsWorkModeSideIngredientsTypeProvider();
}
void HomeState::setSideIngredientsView(KdsWorkModeSideIngredientsType view) {
    m_c->setKdsWorkModeSideIngredientsTypeNotifierProvider(view);
}
KdsWorkModeCookingType HomeState::cookingView() const {
    return m_c->kdsWorkModeCookingTypeProvider();
}
void HomeState::setCookingView(KdsWorkModeCookingType view) {
    m_c->setKdsWorkModeCookingTypeNotifierProvider(view);
}
KdsGoodsSourceType HomeState::goodsSource() const {
    return m_c->kdsGoodsSourceTypeProvider();
}
void HomeState::setGoodsSource(KdsGoodsSourceType source) {
    m_c->setKdsGoodsSourceTypeNotifierProvider(source);
}
KdsGoodsStatusType HomeState::goodsStatus() const {
    return m_c->kdsGoodsStatusTypeProvider();
}
void HomeState::setGoodsStatus(KdsGoodsStatusType status) {
    m_c->setKdsGoodsStatusTypeNotifierProvider(status);
}
bool HomeState::topBarShown() const {
    return m_c->showProvider();
}
void HomeState::setTopBarShown(bool shown) {
    m_c->setShowProvider(shown);
}
bool HomeState::sideIngredientsDropDownOpen() const {
    return m_c->sideIngredientsDropDownShowProvider();
}
void HomeState::setSideIngredientsDropDownOpen(bool open) {
    m_c->setSideIngredientsDropDownShowProvider(open);
}
bool HomeState::cookingDropDownOpen() const {
    return m_c->cookingDropDownShowProvider();
}
void HomeState::setCookingDropDownOpen(bool open) {
    m_c->setCookingDropDownShowProvider(open);
}
bool HomeState::sideIngredientsShown() const {
    return m_c->showSideIngredientsProvider();
}
bool HomeState::cookingShown() const {
    return m_c->showCookingProvider();
}
bool HomeState::foodDeliveryShown() const {
    return m_c->showFoodDeliveryProvider();
}
bool HomeState::sideIngredientsHasFinished() const {
    return m_c->existSideIngredientsFinishProvider();
}
bool HomeState::cookingHasFinished() const {
    return m_c->existCookingFinishProvider();
}
bool HomeState::finishedView() const {
    return m_c->isEveryWorkModeFinishStatusProvider();
}
KdsCardDisplayTemplateType HomeState::cardTemplate() const {
    return m_c->kdsCardDisplayTemplateProvider();
}
int HomeState::sideIngredientsBadge() const {
    // No count becomes -1, which keeps it apart from a count of 0 for callers and for
    // HomeTexts::badgeText.
    return m_c->homeCardData()->sideIngredientsRedDotCountProvider().value_or(-1);
}
int HomeState::cookingBadge() const {
    // As above, -1 stands for no count.
    return m_c->homeCardData()->cookingRedDotCountProvider().value_or(-1);
}
int HomeState::foodDeliveryBadge() const {
    // This count is a plain number with no empty state, so there is no -1 to put in its place.
    return m_c->homeCardData()->foodDeliveringRedDotCountProvider();
}
QList<int> HomeState::statusChipCounts() const {
    return m_c->homeCardData()->allTimeoutAddRedDotCountListProvider();
}
QString HomeState::sideIngredientsBadgeText() const {
    // The badge belongs to the unfinished view; in any other view the text is empty, whatever the
    // count.
    if (sideIngredientsView() != KdsWorkModeSideIngredientsType::unFinish) return {};
    return HomeTexts::badgeText(sideIngredientsBadge());
}
QString HomeState::cookingBadgeText() const {
    // The same rule for cooking, by its own view: the two tabs' badges are hidden independently.
    if (cookingView() != KdsWorkModeCookingType::unFinish) return {};
    return HomeTexts::badgeText(cookingBadge());
}
QString HomeState::foodDeliveryBadgeText() const {
    return HomeTexts::badgeText(foodDeliveryBadge());
}
QStringList HomeState::statusChipBadgeTexts() const {
    QStringList texts;
    // One text for each count, in the same order, so a chip finds its count and its text at the
    // same index.
    for (int count : statusChipCounts())
        texts << HomeTexts::badgeText(count);
    return texts;
}
bool HomeState::refundNotice() const {
    return m_c->dishReturnNotifyProvider();
}
QString HomeState::deviceNameText(const QString &name, const QString &id) {
    // Works from its arguments alone and not from the container, so the text fits whatever name
    // and id the caller passes.
    return HomeTexts::deviceNameText(name, id);
}

QString HomeState::deviceName() const {
    return m_c->kdsNameProvider();
}
QString HomeState::deviceId() const {
    return m_c->kdsIdProvider();
}

QStringList HomeState::goodsSourceTitles() {
    QStringList keys;
    // The titles stand in the order of values(), so an index into this list is also the source's
    // position there. The three title lists below keep the same rule, and a reordered enum list
    // reorders the titles with it.
    for (KdsGoodsSourceType s : values<KdsGoodsSourceType>())
        keys << title(s);
    return keys;
}

QStringList HomeState::goodsStatusTitles() {
    QStringList keys;
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        keys << title(s);
    return keys;
}

QStringList HomeState::sideIngredientsViewTitles() {
    QStringList keys;
    for (KdsWorkModeSideIngredientsType v : values<KdsWorkModeSideIngredientsType>())
        keys << title(v);
    return keys;
}

QStringList HomeState::cookingViewTitles() {
    QStringList keys;
    for (KdsWorkModeCookingType v : values<KdsWorkModeCookingType>())
        keys << title(v);
    return keys;
}

void HomeState::resetScreenState() {
    // Resets the state in the container only; QML learns of it through the forwarded signals of
    // the values that change.
    m_c->resetHomeScreenState();
}
