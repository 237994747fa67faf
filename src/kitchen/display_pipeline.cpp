#include "kitchen/display_pipeline.h"

#include "device/log_work.h"
#include "device/voice_play_handle.h"

#include <cmath>

namespace {

constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 3'600'000;

qint64 orZero(const std::optional<qint64> &v) {
    return v.value_or(0);
}
double orZero(const std::optional<double> &v) {
    return v.value_or(0.0);
}
bool is(const std::optional<QString> &v, QLatin1StringView code) {
    return v && *v == code;
}

std::optional<QString> timeoutLevelFor(qint64 d, qint64 t1, qint64 t2) {
    if (d >= t2) return QStringLiteral("2");
    if (d >= t1) return QStringLiteral("1");
    return std::nullopt;
}

ItemList::Changes annotate(qint64 distance, const DisplayConfig &c) {
    const std::optional<QString> level =
        timeoutLevelFor(distance, c.firstTimeoutMinutes * kMinute, c.secondTimeoutMinutes * kMinute);
    return {.timeoutLevel = level, .timeDistance = distance, .timeoutLevelToNull = !level};
}

// Entries a line gives for one stage count: one for a one-piece line, else the whole part of the count.
int entriesFor(const ItemList &line, double count) {
    if (count == 0) return 0;
    if (is(line.itemGoodsType(), QLatin1StringView("2"))) return 1;
    return count > 0 ? int(std::trunc(count)) : 0;
}

void appendEntries(QList<ItemList> &entries, const ItemList &entry, int n) {
    for (int i = 0; i < n; ++i)
        entries.append(entry); // shared data: a pointer copy each
}

const ModeMergeSettings &settingsOf(KdsWorkModeType stage, const DisplayConfig &c) {
    switch (stage) {
    case KdsWorkModeType::cooking:
        return c.make;
    case KdsWorkModeType::foodDelivery:
        return c.passGoods;
    default:
        return c.sideGoods;
    }
}

const std::optional<double> &countOf(const ItemList &l, KdsWorkModeType stage) {
    switch (stage) {
    case KdsWorkModeType::cooking:
        return l.cookingNum();
    case KdsWorkModeType::foodDelivery:
        return l.deliveringNum();
    default:
        return l.preparingNum();
    }
}

enum class Count { cooking, delivering, completed, refund };

double countOf(const ItemList &l, Count c) {
    switch (c) {
    case Count::cooking:
        return orZero(l.cookingNum());
    case Count::delivering:
        return orZero(l.deliveringNum());
    case Count::completed:
        return orZero(l.completedNum());
    case Count::refund:
        return orZero(l.refundNum());
    }
    return 0;
}

enum class StageTime { prepared, cooked, delivered };

qint64 finishTimeOf(const ItemList &l, StageTime t) {
    switch (t) {
    case StageTime::prepared:
        return orZero(l.preparedTime());
    case StageTime::cooked:
        return orZero(l.cookedTime());
    case StageTime::delivered:
        return orZero(l.deliveredTime());
    }
    return 0;
}

void logData(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}

} // namespace

namespace DisplayPipeline {

std::optional<KdsCardItemList> filterByTimeAndTimeout(const std::optional<KdsCardItemList> &store,
                                                      const DisplayConfig &config, qint64 now) {
    if (!store || !store->hasLines()) return std::nullopt;
    const qint64 range = qint64(config.orderDisplayRangeHours.value_or(2)) * kHour;
    QList<ItemList> kept;
    kept.reserve(store->itemList()->size());
    for (const ItemList &line : *store->itemList()) {
        const qint64 created = orZero(line.createTime());
        if (now - created > range) continue;
        const qint64 start = is(line.waitFlag(), QLatin1StringView("2")) ? orZero(line.openTime()) : created;
        kept.append(line.copyWith(annotate(now - start, config)));
    }
    return store->copyWith(std::move(kept));
}

std::optional<KdsCardList> unFinishData(const std::optional<KdsCardItemList> &annotated,
                                        KdsWorkModeType stage, const DisplayConfig &config) {
    if (!annotated || !annotated->itemList()) return std::nullopt;
    QList<ItemList> entries;
    bool any = false;
    for (const ItemList &line : *annotated->itemList()) {
        const double count = orZero(countOf(line, stage));
        if (count == 0) continue;
        any = true;
        appendEntries(entries, line, entriesFor(line, count));
    }
    if (!any) return std::nullopt;
    const ModeMergeSettings &s = settingsOf(stage, config);
    return HomeCardDataProviderUtils::mergeSameGoods(s.acrossOrders, s.comboItems, s.sameInOrder, entries,
                                                     {.nonMergeSpuList = s.nonMergeSpuIds});
}

std::optional<KdsCardList> finishData(const std::optional<KdsCardItemList> &annotated,
                                      KdsWorkModeFinishedType kind, const DisplayConfig &config) {
    if (!annotated || !annotated->itemList()) return std::nullopt;
    QList<Count> counts;
    StageTime time = StageTime::prepared;
    ModeMergeSettings settings;
    if (kind == KdsWorkModeFinishedType::sideIngredientsFinish) {
        counts = {Count::cooking, Count::delivering, Count::completed};
        settings = config.sideGoods;
    } else if (kind == KdsWorkModeFinishedType::cookingFinish) {
        counts = {Count::delivering, Count::completed};
        time = StageTime::cooked;
        settings = config.make;
    } else {
        // The done view: finished at the last configured stage, merged within one order only.
        settings = {.sameInOrder = true};
        if (config.showFoodDelivery) {
            counts = {Count::completed};
            time = StageTime::delivered;
        } else if (config.showCooking) {
            counts = {Count::delivering, Count::completed};
            time = StageTime::cooked;
        } else if (config.showSideIngredients) {
            counts = {Count::cooking, Count::delivering, Count::completed};
        } else {
            return std::nullopt;
        }
    }
    counts.append(Count::refund);

    QList<ItemList> selected;
    for (const ItemList &line : *annotated->itemList())
        if (std::any_of(counts.cbegin(), counts.cend(), [&](Count c) { return countOf(line, c) != 0; }))
            selected.append(line);
    if (selected.isEmpty()) return std::nullopt;

    QList<ItemList> entries;
    for (Count c : std::as_const(counts)) {
        const bool refund = c == Count::refund;
        for (const ItemList &line : std::as_const(selected)) {
            const int n = entriesFor(line, countOf(line, c));
            if (n == 0) continue;
            const qint64 finished = refund ? orZero(line.refundedTime()) : finishTimeOf(line, time);
            ItemList::Changes changes = annotate(finished - orZero(line.createTime()), config);
            if (refund) changes.isRefund = QStringLiteral("1");
            appendEntries(entries, line.copyWith(changes), n);
        }
    }
    return HomeCardDataProviderUtils::mergeSameGoods(settings.acrossOrders, settings.comboItems,
                                                     settings.sameInOrder, entries,
                                                     {.isFinishStatus = true,
                                                      .workModeFinishedType = kind,
                                                      .nonMergeSpuList = settings.nonMergeSpuIds,
                                                      .showFoodDelivery = config.showFoodDelivery,
                                                      .showCooking = config.showCooking,
                                                      .showSideIngredients = config.showSideIngredients});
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
    logData(prefix + QString::number(out.size()));
    return out;
}

std::optional<KdsCardList> finishShowData(const std::optional<KdsCardList> &cards,
                                          KdsGoodsSourceType source) {
    if (!cards || cards->isEmpty()) return std::nullopt;
    return HomeCardDataProviderUtils::itemListShowDataFilter(source, *cards);
}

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
    return entryCount(HomeCardDataProviderUtils::itemListShowDataFilter(source, *unfinished, status));
}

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
    if (std::none_of(list->cbegin(), list->cend(), [](const KdsCard &c) { return c.isEmpty(); }))
        return *list;
    KdsCardList out;
    for (const KdsCard &c : *list)
        if (!c.isEmpty()) out.append(c);
    return out;
}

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

void TimeoutAnnouncer::check(const std::optional<KdsCardItemList> &annotated, const DisplayConfig &config,
                             qint64 now) {
    if (!config.timeoutReminders || !annotated || !annotated->itemList()) return;
    const qint64 t1 = config.firstTimeoutMinutes * kMinute;
    auto justPassed = [t1](const ItemList &l) {
        if (!l.timeoutLevel() || l.timeoutLevel()->isEmpty()) return false;
        const qint64 past = orZero(l.timeDistance()) - t1;
        return past > 0 && past < kMinute;
    };
    bool due = false;
    for (const ItemList &l : *annotated->itemList()) {
        const bool waiting = (config.showSideIngredients && orZero(l.preparingNum()) != 0) ||
                             (config.showCooking && orZero(l.cookingNum()) != 0) ||
                             (config.showFoodDelivery && orZero(l.deliveringNum()) != 0);
        if (waiting && justPassed(l)) {
            due = true;
            break;
        }
    }
    if (!due || now - m_lastAnnouncement < 1500) return;
    m_lastAnnouncement = now;
    if (m_play) m_play();
}
