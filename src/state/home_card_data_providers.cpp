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
std::optional<KdsCardItemList> unshare(const SharedKdsCardItemList &list) {
    return list ? std::optional<KdsCardItemList>(*list) : std::nullopt;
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
    m_kdsCardItemListFilterByTimeAndTimeoutProvider.setBinding([this]() -> SharedKdsCardItemList {
        const CardSourceState store = m_container->homeCardSourceDataProvider();
        const DisplayConfig config = m_windowConfig.value();
        const qint64 now = m_now();
        std::optional<KdsCardItemList> annotated = filterByTimeAndTimeout(
            store ? std::optional<KdsCardItemList>(*store) : std::nullopt, config, now);
        m_announcer.check(annotated, config, now);
        return annotated ? std::make_shared<const KdsCardItemList>(std::move(*annotated)) : nullptr;
    });
    auto annotated = [this] { return unshare(m_kdsCardItemListFilterByTimeAndTimeoutProvider.value()); };
    m_unFinishSideIngredientsDataProvider.setBinding([=, this] {
        return share(unFinishData(annotated(), KdsWorkModeType::sideIngredients, m_displayConfig.value()));
    });
    m_unFinishCookingDataProvider.setBinding([=, this] {
        return share(unFinishData(annotated(), KdsWorkModeType::cooking, m_displayConfig.value()));
    });
    m_unFinishDeliveringDataProvider.setBinding([=, this] {
        return share(unFinishData(annotated(), KdsWorkModeType::foodDelivery, m_displayConfig.value()));
    });
    m_finishSideIngredientsDataProvider.setBinding([=, this] {
        return share(
            finishData(annotated(), KdsWorkModeFinishedType::sideIngredientsFinish, m_displayConfig.value()));
    });
    m_finishCookingDataProvider.setBinding([=, this] {
        return share(
            finishData(annotated(), KdsWorkModeFinishedType::cookingFinish, m_displayConfig.value()));
    });
    m_completedDataProvider.setBinding([=, this] {
        return share(finishData(annotated(), KdsWorkModeFinishedType::doneFinish, m_displayConfig.value()));
    });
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
    m_unFinishSideIngredientsDataCountProvider.setBinding(
        [this] { return entryCount(unshare(m_unFinishSideIngredientsDataProvider.value())); });
    m_unFinishCookingDataCountProvider.setBinding(
        [this] { return entryCount(unshare(m_unFinishCookingDataProvider.value())); });
    m_unFinishDeliveringDataCountProvider.setBinding(
        [this] { return entryCount(unshare(m_unFinishDeliveringDataProvider.value())); });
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
