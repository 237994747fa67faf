/*
 * Turns the container's source lines and settings into the card lists, the filtered show lists and
 * the counts that the screens read. Work passes through two bindings: m_linesSynced feeds the
 * lines to the pipeline, and m_listsSynced then applies the merge settings to the lists. Both
 * return a fresh number, which is part of the key under which list(), show() and the other cached
 * getters keep their results. Code that reads m_pipeline has to read one of the two first, or it
 * may see an older state.
 */
#include "state/home_card_data_providers.h"

#include "state/provider_container.h"

#include <QDateTime>

using namespace DisplayPipeline;

namespace {

// None becomes a null pointer, while an empty list stays a real, empty one; unshare() keeps the
// same distinction on the way back.
SharedCardList share(std::optional<KdsCardList> cards) {
    return cards ? std::make_shared<const KdsCardList>(std::move(*cards)) : nullptr;
}
SharedCardList share(KdsCardList cards) {
    return std::make_shared<const KdsCardList>(std::move(cards));
}

std::optional<KdsCardList> unshare(const SharedCardList &cards) {
    return cards ? std::optional<KdsCardList>(*cards) : std::nullopt;
}

// Joins the ids of all records into one set: a record without a list adds nothing, and an id named
// by two records counts once.
QSet<QString> spuIds(const NonMergeSpuLists &records) {
    QSet<QString> ids;
    for (const NonMergeSpuList &r : records)
        if (r.spuIdList())
            for (const QString &id : *r.spuIdList())
                ids.insert(id);
    return ids;
}

} // namespace

// The clock is set in the initialiser list because the binding of the lines reads it. The bindings
// then follow in the order in which they depend on one another, inputs first, so that none is
// evaluated over an input that is not bound yet.
HomeCardDataProviders::HomeCardDataProviders(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentMSecsSinceEpoch(); }), m_container(container) {
    bindInputs(container);
    bindLists();
    bindShowValues();
    bindCounts();
}

void HomeCardDataProviders::bindInputs(ProviderContainer *c) {
    // Kept apart from the merge settings below because these are the only settings the line sync
    // reads: a changed merge setting leaves m_linesSynced as it is and redoes just the lists.
    m_windowConfig.setBinding([c] {
        DisplayConfig d;
        d.firstTimeoutMinutes = c->firstTimeoutProvider();
        d.secondTimeoutMinutes = c->secondTimeoutProvider();
        d.orderDisplayRangeHours = c->orderDisplayRangeProvider();
        d.timeoutReminders = c->timeoutRemindersProvider();
        d.showSideIngredients = c->showSideIngredientsProvider();
        d.showCooking = c->showCookingProvider();
        d.showFoodDelivery = c->showFoodDeliveryProvider();
        return d;
    });
    m_displayConfig.setBinding([this, c] {
        DisplayConfig d = m_windowConfig.value();
        d.sideGoods = {
            c->sideGoodsSetUp()->useMergeSameInOrder(), c->sideGoodsSetUp()->useMergeSameAcrossOrders(),
            c->sideGoodsSetUp()->useMergeComboItems(), spuIds(c->sideGoodsSetUp()->useNonMergeSpuList())};
        d.make = {c->makeSetup()->useMergeSameInOrder(), c->makeSetup()->useMergeSameAcrossOrders(),
                  c->makeSetup()->useMergeComboItems(), spuIds(c->makeSetup()->useNonMergeSpuList())};
        d.passGoods = {
            c->passGoodsSetUp()->useMergeSameInOrder(), c->passGoodsSetUp()->useMergeSameAcrossOrders(),
            c->passGoodsSetUp()->useMergeComboItems(), spuIds(c->passGoodsSetUp()->useNonMergeSpuList())};
        return d;
    });
    // Carries source and status and leaves the other fields at their defaults, so it compares
    // equal when just the work mode changes, and the show lists made for it keep their key.
    m_filterChoice.setBinding([c] {
        HomeViewChoice filters;
        filters.source = c->kdsGoodsSourceTypeProvider();
        filters.status = c->kdsGoodsStatusTypeProvider();
        return filters;
    });
    m_viewChoice.setBinding([c] {
        return HomeViewChoice{c->currentWorkModeProvider(), c->kdsWorkModeSideIngredientsTypeProvider(),
                              c->kdsWorkModeCookingTypeProvider(), c->kdsGoodsSourceTypeProvider(),
                              c->kdsGoodsStatusTypeProvider()};
    });
}

void HomeCardDataProviders::bindLists() {
    // One reading of the clock goes to both the pipeline and the announcer, so they judge timeouts
    // by the same moment. timeoutJustPassed() is asked after syncLines() so that it reflects the
    // lines just taken in.
    m_linesSynced.setBinding([this] {
        const CardSourceState store = m_container->homeCardSourceDataProvider();
        const DisplayConfig window = m_windowConfig.value();
        const qint64 now = m_now();
        m_pipeline.syncLines(store, *m_container->homeCardSourceData(), window, now);
        m_announcer.announceIf(m_pipeline.timeoutJustPassed(), window, now);
        // The counter is shared by both bindings, so no number comes twice and a run counts as a
        // change for its readers. When the lines get 7, the lists get 8; a merge setting changed
        // afterwards gives the lists 9 and leaves the lines at 7.
        return ++m_syncs;
    });
    m_listsSynced.setBinding([this] {
        // Read for its effect: it makes the lines current before the lists are built on them, and
        // makes this binding run again when they are synced anew.
        m_linesSynced.value();
        m_pipeline.syncLists(m_displayConfig.value());
        return ++m_syncs;
    });
}

namespace {

constexpr KdsWorkModeType kUnFinished[] = {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking,
                                           KdsWorkModeType::foodDelivery};
constexpr KdsWorkModeFinishedType kFinished[] = {KdsWorkModeFinishedType::sideIngredientsFinish,
                                                 KdsWorkModeFinishedType::cookingFinish,
                                                 KdsWorkModeFinishedType::doneFinish};
// The order must match the two arrays above and the pipeline's list indexes. 0 to 2 are unfinished
// and index kUnFinished directly; 3 to 5 are finished and index kFinished after subtracting
// sideFinish, so completed gives 5 - 3 = 2, which is doneFinish. CardViewFeed relies on this split
// too, with its tests for an index below 3.
enum ListIndex { sideUnFinish, cookingUnFinish, deliveringUnFinish, sideFinish, cookingFinish, completed };

} // namespace

// The sync number is both key and trigger: it is evaluated before madeWhenRead() can call the
// lambda, so the lambda finds the pipeline up to date.
SharedCardList HomeCardDataProviders::list(int i) const {
    return madeWhenRead(m_lists[i], m_listsSynced.value(), [&] {
        return share(i < sideFinish ? m_pipeline.unFinishData(kUnFinished[i])
                                    : m_pipeline.finishData(kFinished[i - sideFinish]));
    });
}

SharedCardList HomeCardDataProviders::show(int i) const {
    const HomeViewChoice v = m_filterChoice.value();
    return madeWhenRead(m_shows[i], std::pair(m_listsSynced.value(), v), [&] {
        const std::optional<KdsCardList> cards = unshare(list(i));
        return i < sideFinish ? share(unFinishShowData(cards, kUnFinished[i], v.source, v.status))
                              : share(finishShowData(cards, v.source));
    });
}

// The sync comes first so that the caller gets lists matching the current lines and settings; a
// reference kept for later does not sync by itself.
IncrementalDisplayPipeline &HomeCardDataProviders::syncedPipeline() {
    m_listsSynced.value();
    return m_pipeline;
}

int HomeCardDataProviders::shownListIndex(const HomeViewChoice &v) {
    // Delivery has no choice between unfinished and finished, so its mode alone settles the index.
    // The return after the switch covers a mode outside the four cases.
    switch (v.mode) {
    case KdsWorkModeType::sideIngredients:
        return v.sideIngredientsType == KdsWorkModeSideIngredientsType::unFinish ? sideUnFinish : sideFinish;
    case KdsWorkModeType::cooking:
        return v.cookingType == KdsWorkModeCookingType::unFinish ? cookingUnFinish : cookingFinish;
    case KdsWorkModeType::foodDelivery:
        return deliveringUnFinish;
    case KdsWorkModeType::done:
        return completed;
    }
    return sideUnFinish;
}

// clang-format off
SharedCardList HomeCardDataProviders::unFinishSideIngredientsDataProvider() const { return list(sideUnFinish); }
SharedCardList HomeCardDataProviders::unFinishCookingDataProvider() const { return list(cookingUnFinish); }
SharedCardList HomeCardDataProviders::unFinishDeliveringDataProvider() const { return list(deliveringUnFinish); }
SharedCardList HomeCardDataProviders::finishSideIngredientsDataProvider() const { return list(sideFinish); }
SharedCardList HomeCardDataProviders::finishCookingDataProvider() const { return list(cookingFinish); }
SharedCardList HomeCardDataProviders::completedDataProvider() const { return list(completed); }
SharedCardList HomeCardDataProviders::unFinishSideIngredientsShowDataProvider() const { return show(sideUnFinish); }
SharedCardList HomeCardDataProviders::unFinishCookingShowDataProvider() const { return show(cookingUnFinish); }
SharedCardList HomeCardDataProviders::unFinishDeliveringShowDataProvider() const { return show(deliveringUnFinish); }
SharedCardList HomeCardDataProviders::finishSideIngredientsShowDataProvider() const { return show(sideFinish); }
SharedCardList HomeCardDataProviders::finishCookingShowDataProvider() const { return show(cookingFinish); }
SharedCardList HomeCardDataProviders::completedShowDataProvider() const { return show(completed); }
// clang-format on

void HomeCardDataProviders::bindShowValues() {
    using H = HomeCardDataProviders;
    // The unfiltered lists follow the syncs alone; the show lists below also follow the view
    // choice, which includes their source and status filters.
    for (void (H::*changed)() :
         {&H::unFinishSideIngredientsDataProviderChanged, &H::unFinishCookingDataProviderChanged,
          &H::unFinishDeliveringDataProviderChanged, &H::finishSideIngredientsDataProviderChanged,
          &H::finishCookingDataProviderChanged, &H::completedDataProviderChanged})
        connect(this, &H::listsSynced, this, changed);
    for (void (H::*changed)() :
         {&H::unFinishSideIngredientsShowDataProviderChanged, &H::unFinishCookingShowDataProviderChanged,
          &H::unFinishDeliveringShowDataProviderChanged, &H::finishSideIngredientsShowDataProviderChanged,
          &H::finishCookingShowDataProviderChanged, &H::completedShowDataProviderChanged}) {
        connect(this, &H::listsSynced, this, changed);
        connect(this, &H::viewChoiceChanged, this, changed);
    }
    connect(this, &H::listsSynced, this, &H::cardDataProviderChanged);
    connect(this, &H::viewChoiceChanged, this, &H::cardDataProviderChanged);
}

// Only the current view's show value is read, so the other views are not recomputed for it.
SharedCardList HomeCardDataProviders::cardDataProvider() const {
    const HomeViewChoice v = m_viewChoice.value();
    return madeWhenRead(m_current, std::pair(m_listsSynced.value(), v), [&] {
        ShowData shown;
        switch (v.mode) {
        case KdsWorkModeType::sideIngredients:
            // Unfinished show lists are dereferenced, so show() must not give null for them; a
            // finished one may be none, which unshare() passes on.
            if (v.sideIngredientsType == KdsWorkModeSideIngredientsType::unFinish)
                shown.unFinishSideIngredients = *show(sideUnFinish);
            else
                shown.finishSideIngredients = unshare(show(sideFinish));
            break;
        case KdsWorkModeType::cooking:
            if (v.cookingType == KdsWorkModeCookingType::unFinish)
                shown.unFinishCooking = *show(cookingUnFinish);
            else
                shown.finishCooking = unshare(show(cookingFinish));
            break;
        case KdsWorkModeType::foodDelivery:
            shown.unFinishDelivering = *show(deliveringUnFinish);
            break;
        case KdsWorkModeType::done:
            shown.completed = unshare(show(completed));
            break;
        }
        return share(cardData(v, shown));
    });
}

void HomeCardDataProviders::bindCounts() {
    // Makes one binding per stage. The stage is captured by value because the returned lambda
    // outlives this call, and the sync number is read so that the count is taken from synced lists
    // and follows later syncs.
    const auto count = [this](KdsWorkModeType stage) {
        return [this, stage] {
            m_listsSynced.value();
            return m_pipeline.unFinishEntryCount(stage);
        };
    };
    m_unFinishSideIngredientsDataCountProvider.setBinding(count(KdsWorkModeType::sideIngredients));
    m_unFinishCookingDataCountProvider.setBinding(count(KdsWorkModeType::cooking));
    m_unFinishDeliveringDataCountProvider.setBinding(count(KdsWorkModeType::foodDelivery));
    // The side and cooking dots also depend on which half of the view is selected; delivery has no
    // such choice, so its dot is the plain count.
    m_sideIngredientsRedDotCountProvider.setBinding([this] {
        return sideIngredientsRedDotCount(m_unFinishSideIngredientsDataCountProvider.value(),
                                          m_viewChoice.value().sideIngredientsType);
    });
    m_cookingRedDotCountProvider.setBinding([this] {
        return cookingRedDotCount(m_unFinishCookingDataCountProvider.value(),
                                  m_viewChoice.value().cookingType);
    });
    m_foodDeliveringRedDotCountProvider.setBinding(
        [this] { return m_unFinishDeliveringDataCountProvider.value(); });
    // In the done mode every status yields none and the list is empty; in the other three modes it
    // holds one count per status, in the order of values().
    m_allTimeoutAddRedDotCountListProvider.setBinding([this] {
        QList<int> counts;
        for (KdsGoodsStatusType status : values<KdsGoodsStatusType>())
            if (const std::optional<int> n = allTimeoutAddRedDotCountProvider(status)) counts.append(*n);
        return counts;
    });
}

SharedKdsCardItemList HomeCardDataProviders::kdsCardItemListFilterByTimeAndTimeoutProvider() const {
    // Keyed by the line sync, not the list sync, because the merge settings play no part in this
    // list.
    const quint64 at = m_linesSynced.value();
    if (at != m_annotatedAt) {
        const CardSourceState store = m_container->homeCardSourceDataProvider();
        std::optional<KdsCardItemList> annotated =
            filterByTimeAndTimeout(store ? std::optional<KdsCardItemList>(*store) : std::nullopt,
                                   m_windowConfig.value(), m_pipeline.now());
        m_annotated = annotated ? std::make_shared<const KdsCardItemList>(std::move(*annotated)) : nullptr;
        m_annotatedAt = at;
    }
    return m_annotated;
}

int HomeCardDataProviders::chipCount(int i, KdsGoodsStatusType status) const {
    // The same inputs are read whatever the outcome: Qt moves the observers of a binding that gains
    // dependencies while it is being notified, which the notification in progress does not survive.
    const quint64 synced = m_listsSynced.value();
    const KdsGoodsSourceType source = m_filterChoice.value().source;
    // Whether the list is none, without making it (the counts come from the kept list).
    if (!m_pipeline.hasLines() || !m_pipeline.list(i)->qualifies()) return 0;
    // Status is left out of the key because one computation yields the counts of all statuses. The
    // loop that fills the red-dot list thus computes once and then picks from the array; asking
    // for another list or source replaces the single cached set.
    const auto from = std::tuple(synced, i, source);
    if (m_chips.from != from) {
        m_chips.counts = m_pipeline.unFinishChipCounts(kUnFinished[i], source);
        m_chips.from = from;
    }
    const HomeCardDataProviderUtils::EntryCount &count = m_chips.counts[std::size_t(status)];
    HomeCardDataProviderUtils::logEntryCount(count);
    return count.entries;
}

int HomeCardDataProviders::unFinishSideIngredientsAllTimeoutAddDataCountProvider(
    KdsGoodsStatusType status) const {
    return chipCount(sideUnFinish, status);
}

int HomeCardDataProviders::unFinishCookingAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const {
    return chipCount(cookingUnFinish, status);
}

int HomeCardDataProviders::unFinishDeliveringAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const {
    return chipCount(deliveringUnFinish, status);
}

// None says that the done view has no such count, which is different from a count of 0.
std::optional<int> HomeCardDataProviders::allTimeoutAddRedDotCountProvider(KdsGoodsStatusType status) const {
    switch (m_viewChoice.value().mode) {
    case KdsWorkModeType::sideIngredients:
        return unFinishSideIngredientsAllTimeoutAddDataCountProvider(status);
    case KdsWorkModeType::cooking:
        return unFinishCookingAllTimeoutAddDataCountProvider(status);
    case KdsWorkModeType::foodDelivery:
        return unFinishDeliveringAllTimeoutAddDataCountProvider(status);
    case KdsWorkModeType::done:
        return std::nullopt;
    }
    return std::nullopt;
}
