#include "state/home_card_data_providers.h"

#include "state/provider_container.h"

#include <QDateTime>

using namespace DisplayPipeline;

namespace {

SharedCardList share(std::optional<KdsCardList> cards) {
    return cards ? std::make_shared<const KdsCardList>(std::move(*cards)) : nullptr;
}
SharedCardList share(KdsCardList cards) {
    return std::make_shared<const KdsCardList>(std::move(cards));
}

std::optional<KdsCardList> unshare(const SharedCardList &cards) {
    return cards ? std::optional<KdsCardList>(*cards) : std::nullopt;
}

QSet<QString> spuIds(const NonMergeSpuLists &records) {
    QSet<QString> ids;
    for (const NonMergeSpuList &r : records)
        if (r.spuIdList())
            for (const QString &id : *r.spuIdList())
                ids.insert(id);
    return ids;
}

} // namespace

HomeCardDataProviders::HomeCardDataProviders(ProviderContainer *container, QObject *parent)
    : QObject(parent), m_now([] { return QDateTime::currentMSecsSinceEpoch(); }), m_container(container) {
    bindInputs(container);
    bindLists();
    bindShowValues();
    bindCounts();
}

void HomeCardDataProviders::bindInputs(ProviderContainer *c) {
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
    m_linesSynced.setBinding([this] {
        const CardSourceState store = m_container->homeCardSourceDataProvider();
        const DisplayConfig window = m_windowConfig.value();
        const qint64 now = m_now();
        m_pipeline.syncLines(store, *m_container->homeCardSourceData(), window, now);
        m_announcer.announceIf(m_pipeline.timeoutJustPassed(), window, now);
        return ++m_syncs;
    });
    m_listsSynced.setBinding([this] {
        m_linesSynced.value();
        m_pipeline.syncLists(m_displayConfig.value());
        return ++m_syncs;
    });
    // Read by nothing on the home screen: made only when asked for, at the lists' time.
    m_kdsCardItemListFilterByTimeAndTimeoutProvider.setBinding([this]() -> SharedKdsCardItemList {
        m_linesSynced.value();
        const CardSourceState store = m_container->homeCardSourceDataProvider();
        std::optional<KdsCardItemList> annotated =
            filterByTimeAndTimeout(store ? std::optional<KdsCardItemList>(*store) : std::nullopt,
                                   m_windowConfig.value(), m_pipeline.now());
        return annotated ? std::make_shared<const KdsCardItemList>(std::move(*annotated)) : nullptr;
    });
    const auto unFinish = [this](KdsWorkModeType stage) {
        return [this, stage] {
            m_listsSynced.value();
            return share(m_pipeline.unFinishData(stage));
        };
    };
    const auto finish = [this](KdsWorkModeFinishedType kind) {
        return [this, kind] {
            m_listsSynced.value();
            return share(m_pipeline.finishData(kind));
        };
    };
    m_unFinishSideIngredientsDataProvider.setBinding(unFinish(KdsWorkModeType::sideIngredients));
    m_unFinishCookingDataProvider.setBinding(unFinish(KdsWorkModeType::cooking));
    m_unFinishDeliveringDataProvider.setBinding(unFinish(KdsWorkModeType::foodDelivery));
    m_finishSideIngredientsDataProvider.setBinding(finish(KdsWorkModeFinishedType::sideIngredientsFinish));
    m_finishCookingDataProvider.setBinding(finish(KdsWorkModeFinishedType::cookingFinish));
    m_completedDataProvider.setBinding(finish(KdsWorkModeFinishedType::doneFinish));
}

void HomeCardDataProviders::bindShowValues() {
    m_unFinishSideIngredientsShowDataProvider.setBinding([this] {
        const HomeViewChoice v = m_filterChoice.value();
        return share(unFinishShowData(unshare(m_unFinishSideIngredientsDataProvider.value()),
                                      KdsWorkModeType::sideIngredients, v.source, v.status));
    });
    m_unFinishCookingShowDataProvider.setBinding([this] {
        const HomeViewChoice v = m_filterChoice.value();
        return share(unFinishShowData(unshare(m_unFinishCookingDataProvider.value()),
                                      KdsWorkModeType::cooking, v.source, v.status));
    });
    m_unFinishDeliveringShowDataProvider.setBinding([this] {
        const HomeViewChoice v = m_filterChoice.value();
        return share(unFinishShowData(unshare(m_unFinishDeliveringDataProvider.value()),
                                      KdsWorkModeType::foodDelivery, v.source, v.status));
    });
    m_finishSideIngredientsShowDataProvider.setBinding([this] {
        return share(finishShowData(unshare(m_finishSideIngredientsDataProvider.value()),
                                    m_filterChoice.value().source));
    });
    m_finishCookingShowDataProvider.setBinding([this] {
        return share(
            finishShowData(unshare(m_finishCookingDataProvider.value()), m_filterChoice.value().source));
    });
    m_completedShowDataProvider.setBinding([this] {
        return share(finishShowData(unshare(m_completedDataProvider.value()), m_filterChoice.value().source));
    });
    // Only the current view's show value is read, so the other views are not recomputed for it.
    m_cardDataProvider.setBinding([this] {
        const HomeViewChoice v = m_viewChoice.value();
        ShowData show;
        switch (v.mode) {
        case KdsWorkModeType::sideIngredients:
            if (v.sideIngredientsType == KdsWorkModeSideIngredientsType::unFinish)
                show.unFinishSideIngredients = *m_unFinishSideIngredientsShowDataProvider.value();
            else
                show.finishSideIngredients = unshare(m_finishSideIngredientsShowDataProvider.value());
            break;
        case KdsWorkModeType::cooking:
            if (v.cookingType == KdsWorkModeCookingType::unFinish)
                show.unFinishCooking = *m_unFinishCookingShowDataProvider.value();
            else
                show.finishCooking = unshare(m_finishCookingShowDataProvider.value());
            break;
        case KdsWorkModeType::foodDelivery:
            show.unFinishDelivering = *m_unFinishDeliveringShowDataProvider.value();
            break;
        case KdsWorkModeType::done:
            show.completed = unshare(m_completedShowDataProvider.value());
            break;
        }
        return share(cardData(v, show));
    });
}

void HomeCardDataProviders::bindCounts() {
    const auto count = [this](KdsWorkModeType stage) {
        return [this, stage] {
            m_listsSynced.value();
            return m_pipeline.unFinishEntryCount(stage);
        };
    };
    m_unFinishSideIngredientsDataCountProvider.setBinding(count(KdsWorkModeType::sideIngredients));
    m_unFinishCookingDataCountProvider.setBinding(count(KdsWorkModeType::cooking));
    m_unFinishDeliveringDataCountProvider.setBinding(count(KdsWorkModeType::foodDelivery));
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
    m_allTimeoutAddRedDotCountListProvider.setBinding([this] {
        QList<int> counts;
        for (KdsGoodsStatusType status : values<KdsGoodsStatusType>())
            if (const std::optional<int> n = allTimeoutAddRedDotCountProvider(status)) counts.append(*n);
        return counts;
    });
}

int HomeCardDataProviders::chipCount(const SharedCardList &unfinished, KdsGoodsStatusType status) const {
    return statusChipCount(unshare(unfinished), m_filterChoice.value().source, status);
}

int HomeCardDataProviders::unFinishSideIngredientsAllTimeoutAddDataCountProvider(
    KdsGoodsStatusType status) const {
    return chipCount(m_unFinishSideIngredientsDataProvider.value(), status);
}

int HomeCardDataProviders::unFinishCookingAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const {
    return chipCount(m_unFinishCookingDataProvider.value(), status);
}

int HomeCardDataProviders::unFinishDeliveringAllTimeoutAddDataCountProvider(KdsGoodsStatusType status) const {
    return chipCount(m_unFinishDeliveringDataProvider.value(), status);
}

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
