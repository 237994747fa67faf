/*
 * Carries the stored dish lines to the cards on screen. Lines are first cut to the display range
 * and annotated, then expanded and merged into cards per stage, then filtered by source and
 * status, and last cardData picks the list for the current view. A missing result means there is
 * no list, which differs from an empty one. The steps keep no state; only the announcer does,
 * which reads the same annotated lines and remembers when it last played.
 */
#include "kitchen/display_pipeline.h"

#include "device/log_work.h"
#include "device/voice_play_handle.h"
#include "kitchen/display_line_rules.h"

using namespace DisplayLineRules;

namespace {

constexpr qint64 kMinute = 60'000;

qint64 orZero(const std::optional<qint64> &v) {
    return v.value_or(0);
}

void logData(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}

// Expands the lines' runs into entries, count by count, and builds the cards; none when no line qualifies.
std::optional<KdsCardList> build(const QList<ItemList> &lines, const ListRecipe &recipe,
                                 const DisplayConfig &config) {
    // One bucket per count, indexed by a run's pass; an unfinished list has just one. Entries are
    // thus ordered by count first and by line second: lines A and B with delivering 1 and
    // completed 1 each give A, B for delivering, then A, B for completed.
    QList<QList<EntryRun>> byPass(recipe.finished ? recipe.counts.size() : 1);
    bool any = false;
    for (const ItemList &line : lines) {
        const LineRuns r = runsOf(line, recipe, config);
        // Kept apart from the entries because a line can qualify without giving any; the list then
        // exists although nothing was added to it.
        any = any || r.qualifies;
        for (const EntryRun &run : r.runs)
            byPass[run.pass].append(run);
    }
    if (!any) return std::nullopt;
    QList<ItemList> entries;
    for (const QList<EntryRun> &runs : std::as_const(byPass))
        for (const EntryRun &run : runs)
            for (int i = 0; i < run.units; ++i)
                entries.append(run.entry); // shared data: a pointer copy each
    const ModeMergeSettings &s = recipe.merge;
    // Three bool arguments in a row, in another order than the struct's fields: a swap would still
    // compile and merge the wrong cards.
    return HomeCardDataProviderUtils::mergeSameGoods(s.acrossOrders, s.comboItems, s.sameInOrder, entries,
                                                     recipe.options);
}

} // namespace

namespace DisplayPipeline {

// Gives none only for a missing store or one without lines. If every line is out of range, the
// result still has a value.
std::optional<KdsCardItemList> filterByTimeAndTimeout(const std::optional<KdsCardItemList> &store,
                                                      const DisplayConfig &config, qint64 now) {
    if (!store || !store->hasLines()) return std::nullopt;
    QList<ItemList> kept;
    kept.reserve(store->itemList()->size());
    for (const ItemList &line : *store->itemList())
        if (inWindow(line, config, now)) kept.append(annotated(line, config, now));
    return store->copyWith(std::move(kept));
}

std::optional<KdsCardList> unFinishData(const std::optional<KdsCardItemList> &annotated,
                                        KdsWorkModeType stage, const DisplayConfig &config) {
    if (!annotated || !annotated->itemList()) return std::nullopt;
    return build(*annotated->itemList(), unFinishRecipe(stage, config), config);
}

// None can mean three things: no lines to read, no stage configured for the done view, or no line
// that qualifies for the recipe.
std::optional<KdsCardList> finishData(const std::optional<KdsCardItemList> &annotated,
                                      KdsWorkModeFinishedType kind, const DisplayConfig &config) {
    if (!annotated || !annotated->itemList()) return std::nullopt;
    const std::optional<ListRecipe> recipe = finishRecipe(kind, config);
    if (!recipe) return std::nullopt;
    return build(*annotated->itemList(), *recipe, config);
}

KdsCardList unFinishShowData(const std::optional<KdsCardList> &cards, KdsWorkModeType stage,
                             KdsGoodsSourceType source, KdsGoodsStatusType status) {
    if (!cards || cards->isEmpty()) return {};
    KdsCardList out = HomeCardDataProviderUtils::itemListShowDataFilter(source, *cards, status);
    const QString prefix =
        stage == KdsWorkModeType::cooking
            ? QStringLiteral("待制作数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：")
        : stage == KdsWorkModeType::foodDelivery
            ? QStringLiteral("待传菜数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：")
            : QStringLiteral("待配菜数据经过堂食、外卖、打包、超时、加菜处理后数据长度为：");
    // Logs the number of cards, not of dish units; entryCount gives the latter. With no cards the
    // method has returned earlier and nothing is logged.
    logData(prefix + QString::number(out.size()));
    return out;
}

std::optional<KdsCardList> finishShowData(const std::optional<KdsCardList> &cards,
                                          KdsGoodsSourceType source) {
    if (!cards || cards->isEmpty()) return std::nullopt;
    return HomeCardDataProviderUtils::itemListShowDataFilter(source, *cards);
}

// Cards of 3 and 2 entries give 5.
int entryCount(const std::optional<KdsCardList> &cards) {
    if (!cards) return 0;
    int n = 0;
    for (const KdsCard &card : *cards)
        n += int(card.size());
    return n;
}

int statusChipCount(const std::optional<KdsCardList> &unfinished, KdsGoodsSourceType source,
                    KdsGoodsStatusType status) {
    if (!unfinished) return 0;
    return HomeCardDataProviderUtils::itemListShowDataEntryCount(source, *unfinished, status);
}

// Holds a pointer into show, so no list is copied until one is chosen. A finished list without a
// value leaves it null and gives no cards. Food delivery has a single list, so it has no sub-view
// to check.
KdsCardList cardData(const HomeViewChoice &choice, const ShowData &show) {
    const KdsCardList *list = nullptr;
    switch (choice.mode) {
    case KdsWorkModeType::sideIngredients:
        list = choice.sideIngredientsType == KdsWorkModeSideIngredientsType::unFinish
                   ? &show.unFinishSideIngredients
                   : (show.finishSideIngredients ? &*show.finishSideIngredients : nullptr);
        break;
    case KdsWorkModeType::cooking:
        list = choice.cookingType == KdsWorkModeCookingType::unFinish
                   ? &show.unFinishCooking
                   : (show.finishCooking ? &*show.finishCooking : nullptr);
        break;
    case KdsWorkModeType::foodDelivery:
        list = &show.unFinishDelivering;
        break;
    case KdsWorkModeType::done:
        list = show.completed ? &*show.completed : nullptr;
        break;
    }
    if (!list) return {};
    // Usually no card is empty and the list goes back as it is; it is rebuilt only when an empty
    // card has to be dropped.
    if (std::none_of(list->cbegin(), list->cend(), [](const KdsCard &c) { return c.isEmpty(); }))
        return *list;
    KdsCardList out;
    for (const KdsCard &c : *list)
        if (!c.isEmpty()) out.append(c);
    return out;
}

// No value means no dot is wanted on the finished sub-view. A count of 0 is passed on as 0, so the
// caller must handle it.
std::optional<int> sideIngredientsRedDotCount(int unFinishCount, KdsWorkModeSideIngredientsType sub) {
    if (sub != KdsWorkModeSideIngredientsType::unFinish) return std::nullopt;
    return unFinishCount;
}

std::optional<int> cookingRedDotCount(int unFinishCount, KdsWorkModeCookingType sub) {
    if (sub != KdsWorkModeCookingType::unFinish) return std::nullopt;
    return unFinishCount;
}

} // namespace DisplayPipeline

TimeoutAnnouncer::TimeoutAnnouncer()
    : m_play([] { VoicePlayHandle::orderVoicePlay(VoicePlayOrderType::timeOut); }) {}

// A line is due only within the minute after the first threshold. With 10 minutes, distances from
// 600,001 to 659,999 ms count, but exactly 600,000 does not. A check must therefore fall inside
// that minute or the line is never announced. Nothing is remembered per line, so repeated checks
// in the minute can announce it again.
void TimeoutAnnouncer::check(const std::optional<KdsCardItemList> &annotated, const DisplayConfig &config,
                             qint64 now) {
    if (!annotated || !annotated->itemList()) return;
    const qint64 t1 = config.firstTimeoutMinutes * kMinute;
    auto justPassed = [t1](const ItemList &l) {
        if (!l.timeoutLevel() || l.timeoutLevel()->isEmpty()) return false;
        const qint64 past = orZero(l.timeDistance()) - t1;
        return past > 0 && past < kMinute;
    };
    const QList<ItemList> &lines = *annotated->itemList();
    // Lines whose units wait only at stages this screen does not handle stay silent, however late
    // they are.
    announceIf(
        std::any_of(lines.cbegin(), lines.cend(),
                    [&](const ItemList &l) { return waitsAtConfiguredStage(l, config) && justPassed(l); }),
        config, now);
}

void TimeoutAnnouncer::announceIf(bool due, const DisplayConfig &config, qint64 now) {
    // At least 1500 ms must pass between announcements: after one at time 10,000, a call at 11,499
    // is dropped and one at 11,500 plays. Dropped calls do not move the stored time, so frequent
    // checks cannot put the next announcement off.
    if (!config.timeoutReminders || !due || now - m_lastAnnouncement < 1500) return;
    m_lastAnnouncement = now;
    if (m_play) m_play();
}
