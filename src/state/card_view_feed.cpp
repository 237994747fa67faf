#include "state/card_view_feed.h"

#include "device/log_work.h"
#include "state/home_card_data_providers.h"

#include <limits>

namespace {

constexpr qint64 kMinute = 60'000;

} // namespace

CardViewFeed::CardViewFeed(HomeCardDataProviders *data, QObject *parent) : QObject(parent), m_data(data) {
    connect(data, &HomeCardDataProviders::listsSynced, this, &CardViewFeed::update);
    connect(data, &HomeCardDataProviders::viewChoiceChanged, this, &CardViewFeed::update);
}

std::vector<CardViewFeed::Card> CardViewFeed::cards() const {
    std::vector<Card> out;
    out.reserve(m_cards.size());
    for (const auto &[place, card] : m_cards)
        out.push_back({place, card});
    return out;
}

void CardViewFeed::update() {
    IncrementalDisplayPipeline &pipeline = m_data->syncedPipeline();
    const HomeViewChoice view = m_data->viewChoice();
    const int index = HomeCardDataProviders::shownListIndex(view);
    KeptCardList *list = pipeline.hasLines() ? pipeline.list(index) : nullptr;
    const Basis basis{list, pipeline.generation(), view};
    const qint64 now = pipeline.now();
    // The timeout filter keeps a card by its waiting time, which moves for every card. A minute or more
    // since the last read (or a clock set back) moves every card's shown time.
    const bool byClock = view.status == KdsGoodsStatusType::timeout && index < 3;
    if (!list || m_basis != basis || byClock || now - m_readAt >= kMinute || now < m_readAt) {
        if (m_basis != basis) pipeline.follow(index);
        m_basis = basis;
        readAll(list, now);
        log();
        emit reset();
        return;
    }
    std::vector<Card> removed;
    std::vector<Card> aged;
    const std::vector<Card> added = readChanges(list, now, removed, aged);
    log();
    emit changed(removed, added, aged);
}

void CardViewFeed::readAll(KeptCardList *list, qint64 now) {
    m_readAt = now;
    m_less = PlaceLess{list && list->finished()};
    m_cards = decltype(m_cards)(m_less);
    if (!list) return;
    list->takeTouched(now); // what it recorded is in the read below
    for (Card &c : list->placedCards(now))
        if (std::optional<KdsCard> card = shown(c.card)) m_cards.emplace_hint(m_cards.end(), c.place, *card);
}

std::vector<CardViewFeed::Card> CardViewFeed::readChanges(KeptCardList *list, qint64 now,
                                                          std::vector<Card> &removed,
                                                          std::vector<Card> &aged) {
    m_readAt = now;
    const KeptCardList::Changes touched = list->takeTouched(now);
    for (const KeptCardList::SlotKey &slot : touched.gone) {
        auto it = m_cards.lower_bound({slot, 0});
        while (it != m_cards.end() && !m_less({slot, std::numeric_limits<int>::max()}, it->first)) {
            removed.push_back({it->first, it->second});
            it = m_cards.erase(it);
        }
    }
    std::vector<Card> added;
    for (const Card &c : touched.placed) {
        const auto old = m_cards.find(c.place);
        if (old != m_cards.end()) { // put in again without being taken out: the old card leaves all the same
            removed.push_back({old->first, old->second});
            m_cards.erase(old);
        }
        if (std::optional<KdsCard> card = shown(c.card)) {
            m_cards.emplace(c.place, *card);
            added.push_back({c.place, *card});
        }
    }
    // The filters keep a card by fields that do not move with the clock (the timeout filter reads every
    // card again), so an aged card is shown exactly when it was before.
    for (const Card &c : touched.aged) {
        const auto it = m_cards.find(c.place);
        if (it == m_cards.end()) continue;
        std::optional<KdsCard> card = shown(c.card);
        if (!card) { // not expected, but a card the filters drop must not stay on screen
            removed.push_back({it->first, it->second});
            m_cards.erase(it);
            continue;
        }
        it->second = *card;
        aged.push_back({c.place, std::move(*card)});
    }
    return added;
}

// The card as the view's filters leave it (none when they keep none of its entries).
std::optional<KdsCard> CardViewFeed::shown(const KdsCard &card) const {
    const HomeViewChoice &v = m_basis->view;
    const bool unfinished = HomeCardDataProviders::shownListIndex(v) < 3;
    const bool bySource = v.source != KdsGoodsSourceType::all;
    const bool byStatus = unfinished && v.status != KdsGoodsStatusType::all;
    if (!bySource && !byStatus) return card.isEmpty() ? std::nullopt : std::optional<KdsCard>(card);
    const auto keep = [&](const ItemList &e) {
        return (!bySource || HomeCardDataProviderUtils::keptBySource(e, v.source)) &&
               (!byStatus || HomeCardDataProviderUtils::keptByStatus(e, v.status));
    };
    if (std::all_of(card.cbegin(), card.cend(), keep))
        return card.isEmpty() ? std::nullopt : std::optional<KdsCard>(card);
    KdsCard kept;
    for (const ItemList &e : card)
        if (keep(e)) kept.append(e);
    return kept.isEmpty() ? std::nullopt : std::optional<KdsCard>(std::move(kept));
}

// The log lines the view's filters write when the shown cards are made.
void CardViewFeed::log() const {
    // As the show values: nothing when the list has no cards before the filters.
    if (!m_basis || !m_basis->list || m_basis->list->cardCount() == 0) return;
    const HomeViewChoice &v = m_basis->view;
    const QString n = QString::number(qsizetype(m_cards.size()));
    const auto write = [](const QString &text) { LogWork::instance().writeLog(text, LogErrorType::kdsData); };
    switch (HomeCardDataProviders::shownListIndex(v)) {
    case 0:
        write(QStringLiteral("经过超时加菜筛选后数据的长度为：") + n);
        return write(QStringLiteral("待配菜数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：") + n);
    case 1:
        write(QStringLiteral("经过超时加菜筛选后数据的长度为：") + n);
        return write(QStringLiteral("待制作数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：") + n);
    case 2:
        write(QStringLiteral("经过超时加菜筛选后数据的长度为：") + n);
        return write(QStringLiteral("待传菜数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：") + n);
    default:
        return write(QStringLiteral("经过堂食外卖打包筛选后数据的长度为：") + n);
    }
}
