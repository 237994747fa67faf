/*
 * Builds a snapshot of the home screen's derived values by two routes and names the parts in which
 * two snapshots disagree. Settings, random ones included, go into a container with apply(); one
 * route then reads the values through the container's providers, while the other passes store,
 * config, choices and time through the pure stage functions in turn. Both put their values in the
 * same positions, so a value added to one builder needs its counterpart at the same place in the
 * other. Each route empties the log capture it is given at its end, so with a shared capture they
 * must run one after the other.
 */
#pragma once

// The display pipeline's outputs as the container derives them and as a from-scratch run of its pure
// functions gives them, and a comparison that names what differs: the equivalence test and the frames
// fuzz target hold the container to the plain run with it.
#include "../kitchen/log_capture.h"
#include "state/provider_container.h"

#include <random>

namespace PipelineComparison {

using namespace DisplayPipeline;

struct Random {
    explicit Random(unsigned seed) : rng(seed) {}
    // Gives 0 to n - 1, so n must be at least 1. The standard fixes the numbers of mt19937 but not
    // how its distributions use them, so the plain modulo keeps a seed's sequence the same with
    // every standard library.
    int pick(int n) { return int(rng() % unsigned(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    std::mt19937 rng;
};

struct Settings {
    DisplayConfig config;
    void apply(ProviderContainer &c) const {
        const auto code = [](bool on) { return std::optional<QString>(on ? "1" : "0"); };
        c.useBaseSetupModel()->setState(BaseSetUpModel{.voiceReminders = true,
                                                       .firstLevelTimeout = config.firstTimeoutMinutes,
                                                       .secondLevelTimeout = config.secondTimeoutMinutes,
                                                       .workStyleList = workModes(),
                                                       .timeoutReminders = config.timeoutReminders,
                                                       .orderDisplayRange = config.orderDisplayRangeHours});
        const auto never = [](const ModeMergeSettings &m) {
            return NonMergeSpuLists{NonMergeSpuList(QStringLiteral("1"), m.nonMergeSpuIds.values())};
        };
        c.sideGoodsSetUp()->setApplied(
            SideGoogsModel{.mergeSameInOrder = code(config.sideGoods.sameInOrder),
                           .mergeSameAcrossOrders = code(config.sideGoods.acrossOrders),
                           .mergeComboItems = code(config.sideGoods.comboItems),
                           .nonMergeSpuList = never(config.sideGoods)});
        c.makeSetup()->setApplied(MakeSetUpModel{.mergeSameInOrder = code(config.make.sameInOrder),
                                                 .mergeSameAcrossOrders = code(config.make.acrossOrders),
                                                 .mergeComboItems = code(config.make.comboItems),
                                                 .nonMergeSpuList = never(config.make)});
        c.passGoodsSetUp()->setApplied(
            PassGoodsSetUpModel{.mergeSameInOrder = code(config.passGoods.sameInOrder),
                                .mergeSameAcrossOrders = code(config.passGoods.acrossOrders),
                                .mergeComboItems = code(config.passGoods.comboItems),
                                .nonMergeSpuList = never(config.passGoods)});
        // The star applies to the optional workStyleList, which holds a value because setState
        // above has just set it, so this has to come after that call.
        c.kdsWorkMode()->changeWorkMode(*c.useBaseSetupModelProvider()->workStyleList);
    }
    // The order is fixed: side ingredients, cooking, delivery. With no stage switched on the list
    // holds the done mode alone, so it is never empty.
    QList<KdsWorkModeType> workModes() const {
        QList<KdsWorkModeType> modes;
        if (config.showSideIngredients) modes << KdsWorkModeType::sideIngredients;
        if (config.showCooking) modes << KdsWorkModeType::cooking;
        if (config.showFoodDelivery) modes << KdsWorkModeType::foodDelivery;
        return modes.isEmpty() ? QList<KdsWorkModeType>{KdsWorkModeType::done} : modes;
    }
    static Settings random(Random &r) {
        Settings s;
        // The first level is 5 to 24 minutes and the second adds 0 to 29, so the second is 53 at
        // most and never below the first. A first level of 12 and a draw of 0 give 12 and 12,
        // where both are passed at the same moment.
        s.config.firstTimeoutMinutes = 5 + r.pick(20);
        s.config.secondTimeoutMinutes = s.config.firstTimeoutMinutes + r.pick(30);
        s.config.orderDisplayRangeHours = 1 + r.pick(3);
        s.config.timeoutReminders = r.chance(90);
        // Every set of configured stages, the done view alone included.
        const int stages = r.pick(8);
        // Each bit switches one stage: 5 is binary 101, side ingredients and delivery without
        // cooking. With 0, workModes() falls back to the done view.
        s.config.showSideIngredients = stages & 1;
        s.config.showCooking = stages & 2;
        s.config.showFoodDelivery = stages & 4;
        // Each call makes four draws, and the braces fix their order from left to right, which
        // plain function arguments would not. A seed thus keeps its settings; an added or moved
        // draw changes what the later ones yield.
        const auto mode = [&] {
            return ModeMergeSettings{r.chance(70), r.chance(50), r.chance(50),
                                     r.chance(30) ? QSet<QString>{QStringLiteral("spu1")} : QSet<QString>{}};
        };
        s.config.sideGoods = mode();
        s.config.make = mode();
        s.config.passGoods = mode();
        return s;
    }
};

// The screen's choices as the container holds them.
inline HomeViewChoice viewChoice(ProviderContainer &c) {
    return HomeViewChoice{c.currentWorkModeProvider(), c.kdsWorkModeSideIngredientsTypeProvider(),
                          c.kdsWorkModeCookingTypeProvider(), c.kdsGoodsSourceTypeProvider(),
                          c.kdsGoodsStatusTypeProvider()};
}

// The log entries without their time stamps, in a fixed order (the derived values are read lazily, so
// their lines come in another order than the plain run's).
inline QStringList entryTexts(const QStringList &entries) {
    QStringList texts;
    for (const QString &e : entries) {
        // Cuts after the first full-width colon only, since the text behind the time stamp has its
        // own: "T：A长度为：3" becomes "A长度为：3", which the next line keeps. Without such a colon
        // indexOf gives -1, the cut starts at 0 and the entry stays whole.
        const QString text = e.mid(e.indexOf(QChar(0xFF1A)) + 1).trimmed();
        if (text.contains(QStringLiteral("长度为："))) texts << text; // the filters' lines, not the store's
    }
    // Duplicates stay in, so a filter that ran twice on one side and once on the other still
    // counts as a difference.
    texts.sort();
    return texts;
}

// Everything the screens read, in a form that compares whole entries.
struct Outputs {
    std::optional<QList<ItemList>> annotated;
    // Found by position: 0 to 2 are the unfinished lists, 3 to 5 the finished ones, 6 to 11 the
    // same six after the screen's filter. A reported "list 7" is therefore the unfinished cooking
    // list as shown.
    QList<std::optional<KdsCardList>> lists;
    KdsCardList cards;
    QList<int> counts;
    QList<std::optional<int>> badges;
    QList<int> chips;
    QStringList logs;
    bool operator==(const Outputs &) const = default;
};

// Copies the cards out of the shared pointer, so that comparing two snapshots compares contents
// and not addresses. Null becomes an unset optional, which stays distinct from an empty list.
inline std::optional<KdsCardList> opt(const SharedCardList &cards) {
    return cards ? std::optional<KdsCardList>(*cards) : std::nullopt;
}

// `earlier` is for log entries that the caller has already taken from the capture but that belong
// to this snapshot. Without them the plain run, which works out everything afresh, would have
// lines that this side lacks.
inline Outputs fromContainer(ProviderContainer &c, LogCapture &log, const QStringList &earlier = {}) {
    HomeCardDataProviders *h = c.homeCardData();
    Outputs o;
    if (const SharedKdsCardItemList a = h->kdsCardItemListFilterByTimeAndTimeoutProvider())
        o.annotated = a->lines();
    o.lists = {opt(h->unFinishSideIngredientsDataProvider()),
               opt(h->unFinishCookingDataProvider()),
               opt(h->unFinishDeliveringDataProvider()),
               opt(h->finishSideIngredientsDataProvider()),
               opt(h->finishCookingDataProvider()),
               opt(h->completedDataProvider()),
               opt(h->unFinishSideIngredientsShowDataProvider()),
               opt(h->unFinishCookingShowDataProvider()),
               opt(h->unFinishDeliveringShowDataProvider()),
               opt(h->finishSideIngredientsShowDataProvider()),
               opt(h->finishCookingShowDataProvider()),
               opt(h->completedShowDataProvider())};
    // Dereferenced without a test, unlike the lists above: with no store loaded the current cards
    // are an empty list, not null.
    o.cards = *h->cardDataProvider();
    o.counts = {h->unFinishSideIngredientsDataCountProvider(), h->unFinishCookingDataCountProvider(),
                h->unFinishDeliveringDataCountProvider(), h->foodDeliveringRedDotCountProvider()};
    o.badges = {h->sideIngredientsRedDotCountProvider(), h->cookingRedDotCountProvider()};
    o.chips = h->allTimeoutAddRedDotCountListProvider();
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        o.chips << h->unFinishSideIngredientsAllTimeoutAddDataCountProvider(s)
                << h->unFinishCookingAllTimeoutAddDataCountProvider(s)
                << h->unFinishDeliveringAllTimeoutAddDataCountProvider(s);
    // Has to stay behind the reads above, because values are derived when read and it is those
    // reads that write the lines taken here.
    o.logs = entryTexts(earlier + log.take());
    return o;
}

// `announcer` is given when the time window is recomputed (the store or its settings changed).
inline Outputs fromScratch(const CardSourceState &store, const DisplayConfig &config, const HomeViewChoice &v,
                           qint64 now, TimeoutAnnouncer *announcer, LogCapture &log) {
    // A null store is passed on as an unset optional, so the case of no data runs through the same
    // stages as any other.
    const std::optional<KdsCardItemList> annotated =
        filterByTimeAndTimeout(store ? std::optional<KdsCardItemList>(*store) : std::nullopt, config, now);
    if (announcer) announcer->check(annotated, config, now);
    const std::optional<KdsCardList> side = unFinishData(annotated, KdsWorkModeType::sideIngredients, config);
    const std::optional<KdsCardList> cook = unFinishData(annotated, KdsWorkModeType::cooking, config);
    const std::optional<KdsCardList> deliver = unFinishData(annotated, KdsWorkModeType::foodDelivery, config);
    const std::optional<KdsCardList> sideDone =
        finishData(annotated, KdsWorkModeFinishedType::sideIngredientsFinish, config);
    const std::optional<KdsCardList> cookDone =
        finishData(annotated, KdsWorkModeFinishedType::cookingFinish, config);
    const std::optional<KdsCardList> done =
        finishData(annotated, KdsWorkModeFinishedType::doneFinish, config);
    // The status choice narrows the unfinished lists alone. The finished ones take just the
    // source, so changing the status must leave lists 9 to 11 as they are.
    ShowData show{unFinishShowData(side, KdsWorkModeType::sideIngredients, v.source, v.status),
                  unFinishShowData(cook, KdsWorkModeType::cooking, v.source, v.status),
                  unFinishShowData(deliver, KdsWorkModeType::foodDelivery, v.source, v.status),
                  finishShowData(sideDone, v.source),
                  finishShowData(cookDone, v.source),
                  finishShowData(done, v.source)};
    Outputs o;
    if (annotated) o.annotated = annotated->lines();
    o.lists = {side,
               cook,
               deliver,
               sideDone,
               cookDone,
               done,
               show.unFinishSideIngredients,
               show.unFinishCooking,
               show.unFinishDelivering,
               show.finishSideIngredients,
               show.finishCooking,
               show.completed};
    o.cards = cardData(v, show);
    // Delivery appears twice because the container has one provider for its count and another for
    // its red dot, and both must give this number.
    o.counts = {entryCount(side), entryCount(cook), entryCount(deliver), entryCount(deliver)};
    o.badges = {sideIngredientsRedDotCount(entryCount(side), v.sideIngredientsType),
                cookingRedDotCount(entryCount(cook), v.cookingType)};
    // The done mode falls through to delivery here, but the list is used only in the loop below,
    // which that mode skips.
    const std::optional<KdsCardList> current = v.mode == KdsWorkModeType::sideIngredients ? side
                                               : v.mode == KdsWorkModeType::cooking       ? cook
                                                                                          : deliver;
    if (v.mode != KdsWorkModeType::done)
        for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
            o.chips << statusChipCount(current, v.source, s);
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        o.chips << statusChipCount(side, v.source, s) << statusChipCount(cook, v.source, s)
                << statusChipCount(deliver, v.source, s);
    o.logs = entryTexts(log.take());
    return o;
}

// Which of the outputs differ, for the failure message.
inline QString difference(const Outputs &a, const Outputs &b) {
    QStringList parts;
    if (a.annotated != b.annotated) parts << QStringLiteral("time window");
    for (qsizetype i = 0; i < a.lists.size(); ++i)
        if (a.lists.at(i) != b.lists.at(i)) parts << QStringLiteral("list %1").arg(i);
    if (a.cards != b.cards) parts << QStringLiteral("current cards");
    if (a.counts != b.counts) parts << QStringLiteral("counts");
    if (a.badges != b.badges) parts << QStringLiteral("badges");
    if (a.chips != b.chips) parts << QStringLiteral("chips");
    if (a.logs != b.logs) {
        QStringList onlyA = a.logs;
        QStringList onlyB = b.logs;
        // Pairs off equal lines one by one, so repeats count. With x, x, y in a and x, z in b, the
        // first x leaves both lists, the second finds no partner, and x, y against z remain.
        for (const QString &l : a.logs)
            if (onlyB.removeOne(l)) onlyA.removeOne(l);
        // The wording expects the container's snapshot as a and the plain run as b. Both texts go
        // into a single arg call, so a %1 or %2 inside a log line is not taken for a placeholder.
        parts << QStringLiteral("log lines only in the derived values: %1; only in the plain run: %2")
                     .arg(onlyA.join(QStringLiteral(" / ")), onlyB.join(QStringLiteral(" / ")));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace PipelineComparison
