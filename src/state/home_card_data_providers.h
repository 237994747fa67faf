#pragma once

#include "kitchen/display_pipeline.h"
#include "kitchen/incremental_display_pipeline.h"

#include <QObject>
#include <QProperty>
#include <QVariant>
#include <functional>

class ProviderContainer;

using SharedKdsCardItemList = std::shared_ptr<const KdsCardItemList>;

// The display pipeline's derived values over the container's cells: the store's state, the configuration
// values and the screen's choices. The card lists are kept between recomputations (a store change redoes
// only the lines it touched); the lists and their filtered forms are made when read, the current cards,
// counts and badges are bindings. "now" is read from the clock once per store change (or change of the
// time window's settings).
class HomeCardDataProviders : public QObject {
    Q_OBJECT
    // Made when read (the card lists do not need it), so a push does not copy every line for it.
    Q_PROPERTY(SharedKdsCardItemList kdsCardItemListFilterByTimeAndTimeoutProvider READ
                   kdsCardItemListFilterByTimeAndTimeoutProvider NOTIFY
                       kdsCardItemListFilterByTimeAndTimeoutProviderChanged)
    Q_PROPERTY(SharedCardList unFinishSideIngredientsDataProvider READ unFinishSideIngredientsDataProvider
                   NOTIFY unFinishSideIngredientsDataProviderChanged)
    Q_PROPERTY(SharedCardList unFinishCookingDataProvider READ unFinishCookingDataProvider NOTIFY
                   unFinishCookingDataProviderChanged)
    Q_PROPERTY(SharedCardList unFinishDeliveringDataProvider READ unFinishDeliveringDataProvider NOTIFY
                   unFinishDeliveringDataProviderChanged)
    Q_PROPERTY(SharedCardList finishSideIngredientsDataProvider READ finishSideIngredientsDataProvider NOTIFY
                   finishSideIngredientsDataProviderChanged)
    Q_PROPERTY(SharedCardList finishCookingDataProvider READ finishCookingDataProvider NOTIFY
                   finishCookingDataProviderChanged)
    Q_PROPERTY(
        SharedCardList completedDataProvider READ completedDataProvider NOTIFY completedDataProviderChanged)
    Q_PROPERTY(
        SharedCardList unFinishSideIngredientsShowDataProvider READ unFinishSideIngredientsShowDataProvider
            NOTIFY unFinishSideIngredientsShowDataProviderChanged)
    Q_PROPERTY(SharedCardList unFinishCookingShowDataProvider READ unFinishCookingShowDataProvider NOTIFY
                   unFinishCookingShowDataProviderChanged)
    Q_PROPERTY(SharedCardList unFinishDeliveringShowDataProvider READ unFinishDeliveringShowDataProvider
                   NOTIFY unFinishDeliveringShowDataProviderChanged)
    Q_PROPERTY(SharedCardList finishSideIngredientsShowDataProvider READ finishSideIngredientsShowDataProvider
                   NOTIFY finishSideIngredientsShowDataProviderChanged)
    Q_PROPERTY(SharedCardList finishCookingShowDataProvider READ finishCookingShowDataProvider NOTIFY
                   finishCookingShowDataProviderChanged)
    Q_PROPERTY(SharedCardList completedShowDataProvider READ completedShowDataProvider NOTIFY
                   completedShowDataProviderChanged)
    // Made when read, like the lists: a screen that follows the view by its changes does not make it.
    Q_PROPERTY(SharedCardList cardDataProvider READ cardDataProvider NOTIFY cardDataProviderChanged)
    Q_PROPERTY(int unFinishSideIngredientsDataCountProvider READ unFinishSideIngredientsDataCountProvider
                   NOTIFY unFinishSideIngredientsDataCountProviderChanged BINDABLE
                       bindableUnFinishSideIngredientsDataCountProvider)
    Q_PROPERTY(int unFinishCookingDataCountProvider READ unFinishCookingDataCountProvider NOTIFY
                   unFinishCookingDataCountProviderChanged BINDABLE bindableUnFinishCookingDataCountProvider)
    Q_PROPERTY(
        int unFinishDeliveringDataCountProvider READ unFinishDeliveringDataCountProvider NOTIFY
            unFinishDeliveringDataCountProviderChanged BINDABLE bindableUnFinishDeliveringDataCountProvider)
    Q_PROPERTY(
        std::optional<int> sideIngredientsRedDotCountProvider READ sideIngredientsRedDotCountProvider NOTIFY
            sideIngredientsRedDotCountProviderChanged BINDABLE bindableSideIngredientsRedDotCountProvider)
    Q_PROPERTY(std::optional<int> cookingRedDotCountProvider READ cookingRedDotCountProvider NOTIFY
                   cookingRedDotCountProviderChanged BINDABLE bindableCookingRedDotCountProvider)
    Q_PROPERTY(
        int foodDeliveringRedDotCountProvider READ foodDeliveringRedDotCountProvider NOTIFY
            foodDeliveringRedDotCountProviderChanged BINDABLE bindableFoodDeliveringRedDotCountProvider)
    // The five status chips of the current mode in chip order; empty in the done mode.
    Q_PROPERTY(
        QList<int> allTimeoutAddRedDotCountListProvider READ allTimeoutAddRedDotCountListProvider NOTIFY
            allTimeoutAddRedDotCountListProviderChanged BINDABLE bindableAllTimeoutAddRedDotCountListProvider)

public:
    explicit HomeCardDataProviders(ProviderContainer *container, QObject *parent = nullptr);

    // Tests inject the time (ms since 1970) and the player of the timeout announcement.
    void setClock(std::function<qint64()> now) { m_now = std::move(now); }
    // The time the derived values are computed for, for figures that must agree with them.
    qint64 now() const { return m_now(); }
    void setTimeoutAnnouncementPlayer(std::function<void()> play) { m_announcer.setPlayer(std::move(play)); }

    // The card lists and their filtered forms, made when read (and then kept until an input changes), so
    // that a push builds only what the screen shows.
    SharedCardList unFinishSideIngredientsDataProvider() const;
    SharedCardList unFinishCookingDataProvider() const;
    SharedCardList unFinishDeliveringDataProvider() const;
    SharedCardList finishSideIngredientsDataProvider() const;
    SharedCardList finishCookingDataProvider() const;
    SharedCardList completedDataProvider() const;
    SharedCardList unFinishSideIngredientsShowDataProvider() const;
    SharedCardList unFinishCookingShowDataProvider() const;
    SharedCardList unFinishDeliveringShowDataProvider() const;
    SharedCardList finishSideIngredientsShowDataProvider() const;
    SharedCardList finishCookingShowDataProvider() const;
    SharedCardList completedShowDataProvider() const;

    // The current view's cards.
    SharedCardList cardDataProvider() const;

    // The store's lines inside the display range, annotated at the lists' time; none without lines.
    SharedKdsCardItemList kdsCardItemListFilterByTimeAndTimeoutProvider() const;

    // Chip counts keyed by a status (entries after the current source filter and that status).
    int unFinishSideIngredientsAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const;
    int unFinishCookingAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const;
    int unFinishDeliveringAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const;
    // The count above for the current mode; none in the done mode.
    std::optional<int> allTimeoutAddRedDotCountProvider(KdsGoodsStatusType status) const;

    // For a screen that follows the current view's kept list by its changes (CardViewFeed): the lists
    // brought up to date, the view, and the index of the list it shows (as IncrementalDisplayPipeline::list).
    IncrementalDisplayPipeline &syncedPipeline();
    HomeViewChoice viewChoice() const { return m_viewChoice.value(); }
    static int shownListIndex(const HomeViewChoice &view);

#define KDS_DERIVED(Type, name, Name)                                                                        \
    Type name() const {                                                                                      \
        return m_##name.value();                                                                             \
    }                                                                                                        \
    QBindable<Type> bindable##Name() {                                                                       \
        return &m_##name;                                                                                    \
    }
    KDS_DERIVED(int, unFinishSideIngredientsDataCountProvider, UnFinishSideIngredientsDataCountProvider)
    KDS_DERIVED(int, unFinishCookingDataCountProvider, UnFinishCookingDataCountProvider)
    KDS_DERIVED(int, unFinishDeliveringDataCountProvider, UnFinishDeliveringDataCountProvider)
    KDS_DERIVED(std::optional<int>, sideIngredientsRedDotCountProvider, SideIngredientsRedDotCountProvider)
    KDS_DERIVED(std::optional<int>, cookingRedDotCountProvider, CookingRedDotCountProvider)
    KDS_DERIVED(int, foodDeliveringRedDotCountProvider, FoodDeliveringRedDotCountProvider)
    KDS_DERIVED(QList<int>, allTimeoutAddRedDotCountListProvider, AllTimeoutAddRedDotCountListProvider)
#undef KDS_DERIVED

signals:
    void kdsCardItemListFilterByTimeAndTimeoutProviderChanged();
    void unFinishSideIngredientsDataProviderChanged();
    void unFinishCookingDataProviderChanged();
    void unFinishDeliveringDataProviderChanged();
    void finishSideIngredientsDataProviderChanged();
    void finishCookingDataProviderChanged();
    void completedDataProviderChanged();
    void unFinishSideIngredientsShowDataProviderChanged();
    void unFinishCookingShowDataProviderChanged();
    void unFinishDeliveringShowDataProviderChanged();
    void finishSideIngredientsShowDataProviderChanged();
    void finishCookingShowDataProviderChanged();
    void completedShowDataProviderChanged();
    void cardDataProviderChanged();
    void unFinishSideIngredientsDataCountProviderChanged();
    void unFinishCookingDataCountProviderChanged();
    void unFinishDeliveringDataCountProviderChanged();
    void sideIngredientsRedDotCountProviderChanged();
    void cookingRedDotCountProviderChanged();
    void foodDeliveringRedDotCountProviderChanged();
    void allTimeoutAddRedDotCountListProviderChanged();
    void displayConfigChanged();
    void viewChoiceChanged();
    void listsSynced();

private:
    void bindInputs(ProviderContainer *c);
    void bindLists();
    void bindShowValues();
    SharedCardList list(int index) const;
    SharedCardList show(int index) const;
    void bindCounts();
    int chipCount(int index, KdsGoodsStatusType status) const;

    std::function<qint64()> m_now;
    TimeoutAnnouncer m_announcer;
    // The card lists kept between recomputations; the two sync values below bring it up to date (the
    // lines with the store and the clock, then the lists with the merge settings) before any list is read.
    IncrementalDisplayPipeline m_pipeline;
    quint64 m_syncs = 0;

    // Inputs gathered from the container.
    // Each stage reads only its own inputs: the time window not the merge switches, the filters not the
    // shown work mode, so a merge save or a tab switch re-runs (and logs, and announces) nothing else.
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, DisplayConfig, m_windowConfig,
                               &HomeCardDataProviders::displayConfigChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, DisplayConfig, m_displayConfig,
                               &HomeCardDataProviders::displayConfigChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, HomeViewChoice, m_filterChoice,
                               &HomeCardDataProviders::viewChoiceChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, HomeViewChoice, m_viewChoice,
                               &HomeCardDataProviders::viewChoiceChanged)
    ProviderContainer *m_container;
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, quint64, m_linesSynced,
                               &HomeCardDataProviders::kdsCardItemListFilterByTimeAndTimeoutProviderChanged)
    mutable SharedKdsCardItemList m_annotated;
    mutable quint64 m_annotatedAt = 0;
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, quint64, m_listsSynced,
                               &HomeCardDataProviders::listsSynced)
    // A value made when read, kept while the inputs it was made from stay.
    template <typename Key> struct MadeWhenRead {
        mutable SharedCardList value;
        mutable std::optional<Key> from;
    };
    template <typename Key, typename Make>
    SharedCardList madeWhenRead(const MadeWhenRead<Key> &slot, const Key &from, Make make) const {
        if (slot.from != from) {
            slot.value = make();
            slot.from = from;
        }
        return slot.value;
    }
    MadeWhenRead<quint64> m_lists[6];
    // The chip counts of every status of one unfinished list, counted from the kept list when first read.
    struct ChipCounts {
        std::optional<std::tuple<quint64, int, KdsGoodsSourceType>> from;
        std::array<HomeCardDataProviderUtils::EntryCount, 5> counts{};
    };
    mutable ChipCounts m_chips;
    MadeWhenRead<std::pair<quint64, HomeViewChoice>> m_shows[6];

    MadeWhenRead<std::pair<quint64, HomeViewChoice>> m_current;
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, int, m_unFinishSideIngredientsDataCountProvider,
                               &HomeCardDataProviders::unFinishSideIngredientsDataCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, int, m_unFinishCookingDataCountProvider,
                               &HomeCardDataProviders::unFinishCookingDataCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, int, m_unFinishDeliveringDataCountProvider,
                               &HomeCardDataProviders::unFinishDeliveringDataCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, std::optional<int>,
                               m_sideIngredientsRedDotCountProvider,
                               &HomeCardDataProviders::sideIngredientsRedDotCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, std::optional<int>, m_cookingRedDotCountProvider,
                               &HomeCardDataProviders::cookingRedDotCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, int, m_foodDeliveringRedDotCountProvider,
                               &HomeCardDataProviders::foodDeliveringRedDotCountProviderChanged)
    Q_OBJECT_BINDABLE_PROPERTY(HomeCardDataProviders, QList<int>, m_allTimeoutAddRedDotCountListProvider,
                               &HomeCardDataProviders::allTimeoutAddRedDotCountListProviderChanged)
};
