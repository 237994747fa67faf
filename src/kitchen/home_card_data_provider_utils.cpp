/*
 * Turns a flat list of entries, one per unit, into cards, and filters and counts those cards.
 * mergeSameGoods groups entries by a text key, then sorts: unfinished cards by opening time,
 * finished ones by stage time with refunds split off first. The sorts read only a card's first
 * entry, so grouping and splitting must leave a first entry that speaks for the card. The filters
 * and the counting share the same per-entry tests, which keeps the counts equal to what filtering
 * would give.
 */
#include "kitchen/home_card_data_provider_utils.h"

#include "device/log_work.h"
#include "kitchen/integer_text.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QString kSep = QStringLiteral("_");

// An absent value matches no code, so a flag that is not set counts as off.
bool is(const std::optional<QString> &v, QLatin1StringView code) {
    // The codes are one character: compare it before calling the general comparison.
    if (!v || v->size() != code.size()) return false;
    return code.size() == 1 ? v->front() == QLatin1Char(code.front()) : *v == code;
}

// The separator is written even for an absent part, so later parts keep their place: "Tea", no
// property and method "hot" give "Tea__hot". Absent and empty parts look the same.
void appendPart(QString &key, const std::optional<QString> &part) {
    key += kSep;
    if (part) key += *part;
}

// Two entries merge only when these texts are equal, so leaving a field out allows merging across
// it: the order id is left out for differentOrder, the combo flag for mergeCombo.
QString baseKey(const ItemList &e, bool differentOrder, bool mergeCombo) {
    QString key = e.skuName().value_or(QString());
    key.reserve(64);
    appendPart(key, e.propertyValue());
    appendPart(key, e.method());
    appendPart(key, e.attach());
    appendPart(key, e.remark());
    appendPart(key, e.isBox());
    if (!differentOrder) appendPart(key, e.busiOrderId());
    if (!mergeCombo) appendPart(key, e.isPackageSubGoods());
    return key;
}

qint64 orZero(const std::optional<qint64> &v) {
    return v.value_or(0);
}

// Sort keys are read once per card into one array: comparing through the entries' shared data would
// touch scattered memory O(n log n) times.
template <typename Key, typename Less>
void sortByKeys(KdsCardList &cards, const QList<Key> &keys, Less less) {
    // keys[i] must belong to cards[i]. Indices are sorted instead of cards, and equal keys keep
    // their earlier order.
    QList<qsizetype> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return less(keys[a], keys[b]); });
    KdsCardList sorted;
    sorted.reserve(cards.size());
    // Each index occurs once, so no card is moved from twice.
    for (qsizetype i : order)
        sorted.append(std::move(cards[i]));
    cards = std::move(sorted);
}

// itemId points into the card's entry. This holds because sortByKeys moves the cards only after
// the last comparison.
struct UnfinishedKey {
    qint64 openTime;
    const std::optional<QString> *itemId;
};

// Oldest opening time first, then itemId. An absent time counts as 0 and so comes first. Cards
// must not be empty, since the first entry is read.
void sortUnfinished(KdsCardList &cards) {
    QList<UnfinishedKey> keys;
    keys.reserve(cards.size());
    for (const KdsCard &c : std::as_const(cards))
        keys.append({orZero(c.first().openTime()), &c.first().itemId()});
    sortByKeys(cards, keys, [](const UnfinishedKey &a, const UnfinishedKey &b) {
        if (a.openTime != b.openTime) return a.openTime < b.openTime;
        return itemIdLess(*a.itemId, *b.itemId);
    });
    // Pending-call cards go last, in their order.
    std::stable_partition(cards.begin(), cards.end(),
                          [](const KdsCard &c) { return !is(c.first().waitFlag(), QLatin1StringView("1")); });
}

} // namespace

// A refunded entry uses its refund time whatever the list. Otherwise the finished type picks the
// stage, and an absent type counts as doneFinish. A time that is not set gives 0; nothing is
// returned only for a done list with no stage shown.
std::optional<qint64> MergeRules::stageTime(const ItemList &e, const MergeSameGoodsOptions &o) {
    if (is(e.isRefund(), QLatin1StringView("1"))) return orZero(e.refundedTime());
    switch (o.workModeFinishedType.value_or(KdsWorkModeFinishedType::doneFinish)) {
    case KdsWorkModeFinishedType::sideIngredientsFinish:
        return orZero(e.preparedTime());
    case KdsWorkModeFinishedType::cookingFinish:
        return orZero(e.cookedTime());
    case KdsWorkModeFinishedType::doneFinish:
        // The last stage shown decides when a unit was done, so delivery is asked before cooking
        // and cooking before side ingredients.
        if (o.showFoodDelivery) return orZero(e.deliveredTime());
        if (o.showCooking) return orZero(e.cookedTime());
        if (o.showSideIngredients) return orZero(e.preparedTime());
        return std::nullopt;
    }
    return std::nullopt;
}

namespace {

using MergeRules::stageTime;

// A card where some entry has a non-zero refundNum becomes up to two cards, the refunded entries
// first. Empty halves are left out, so a fully refunded card stays one card.
KdsCardList splitRefunds(const KdsCardList &cards) {
    KdsCardList out;
    out.reserve(cards.size());
    for (const KdsCard &card : cards) {
        const bool hasRefund = std::any_of(card.cbegin(), card.cend(),
                                           [](const ItemList &e) { return e.refundNum().value_or(0) != 0; });
        if (!hasRefund) {
            out.append(card);
            continue;
        }
        KdsCard refunds;
        KdsCard others;
        for (const ItemList &e : card)
            (is(e.isRefund(), QLatin1StringView("1")) ? refunds : others).append(e);
        if (!refunds.isEmpty()) out.append(refunds);
        if (!others.isEmpty()) out.append(others);
    }
    return out;
}

void sortFinished(KdsCardList &cards, const MergeSameGoodsOptions &o) {
    const bool doneList = o.workModeFinishedType.value_or(KdsWorkModeFinishedType::doneFinish) ==
                          KdsWorkModeFinishedType::doneFinish;
    // A done list of a KDS with no stage configured has no time to order by: keep the merge order.
    if (doneList && !o.showFoodDelivery && !o.showCooking && !o.showSideIngredients) return;
    // Latest stage time first, then latest creation time, the reverse of the unfinished order.
    QList<std::pair<qint64, qint64>> keys;
    keys.reserve(cards.size());
    for (const KdsCard &c : std::as_const(cards))
        keys.append({stageTime(c.first(), o).value_or(0), orZero(c.first().createTime())});
    sortByKeys(cards, keys, [](const auto &a, const auto &b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second > b.second;
    });
}

void logData(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}

// An entry without an order source passes neither dine nor takeout, and neither does one whose
// code is in neither set. The pack choice looks at isBox alone, so it can overlap with the other
// two.
bool keepBySource(const ItemList &e, KdsGoodsSourceType source) {
    static const QSet<QString> dinner{"1", "2", "3"};
    static const QSet<QString> takeout{"4", "6", "7", "8", "9"};
    switch (source) {
    case KdsGoodsSourceType::all:
        return true;
    case KdsGoodsSourceType::dine:
        return e.orderSource() && dinner.contains(*e.orderSource());
    case KdsGoodsSourceType::takeout:
        return e.orderSource() && takeout.contains(*e.orderSource());
    case KdsGoodsSourceType::pack:
        return is(e.isBox(), QLatin1StringView("1"));
    }
    return true;
}

// The timeout choice takes both levels "1" and "2"; the other choices test a single flag.
bool keepByStatus(const ItemList &e, KdsGoodsStatusType status) {
    switch (status) {
    case KdsGoodsStatusType::all:
        return true;
    case KdsGoodsStatusType::timeout:
        return is(e.timeoutLevel(), QLatin1StringView("1")) || is(e.timeoutLevel(), QLatin1StringView("2"));
    case KdsGoodsStatusType::hurryDish:
        return is(e.urgentFlag(), QLatin1StringView("1"));
    case KdsGoodsStatusType::add:
        return is(e.isAdd(), QLatin1StringView("1"));
    case KdsGoodsStatusType::pendingCall:
        return is(e.waitFlag(), QLatin1StringView("1"));
    }
    return true;
}

template <typename Keep> KdsCardList filterEntries(const KdsCardList &cards, Keep keep) {
    KdsCardList out;
    out.reserve(cards.size());
    for (const KdsCard &card : cards) {
        // The test is also true for a card without entries, so emptiness is checked before the
        // card is kept.
        if (std::all_of(card.cbegin(), card.cend(), keep)) {
            if (!card.isEmpty()) out.append(card); // unchanged: share it
            continue;
        }
        KdsCard kept;
        for (const ItemList &e : card)
            if (keep(e)) kept.append(e);
        if (!kept.isEmpty()) out.append(std::move(kept));
    }
    return out;
}

// The distinct lines of a card: the first entry of each itemId.
QList<ItemList> distinctLines(const KdsCard &card) {
    // Entries without an itemId all count as one line, because they share the empty id.
    QList<ItemList> lines;
    QSet<QString> seen;
    for (const ItemList &e : card) {
        const QString id = e.itemId().value_or(QString());
        if (seen.contains(id)) continue;
        seen.insert(id);
        lines.append(e);
    }
    return lines;
}

} // namespace

// Such entries never merge: each unit gets a card of its own, even next to units of the same line.
bool MergeRules::alone(const ItemList &e, const QSet<QString> &nonMergeSpuList) {
    return is(e.itemGoodsType(), QLatin1StringView("2")) ||
           (e.spuId() && nonMergeSpuList.contains(*e.spuId()));
}

// Finished entries group by itemId alone, so the two switches have no effect on them.
QString MergeRules::cardKey(const ItemList &e, bool differentOrder, bool mergeCombo, bool finished) {
    if (finished) return e.itemId().value_or(QString());
    // The key depends on the cashier's fields only: remember it with the line's data.
    return e.memoized(std::size_t(differentOrder) * 2 + std::size_t(mergeCombo), [&] {
        QString k = baseKey(e, differentOrder, mergeCombo);
        k += kSep;
        // Keeps pending-call entries off the cards of other entries; sortUnfinished relies on this
        // when it tests only the first entry.
        if (is(e.waitFlag(), QLatin1StringView("1"))) k += QLatin1Char('1');
        return k;
    });
}

// When compareIntegerText gives a result, its sign decides. Otherwise integer text goes before
// other text, so "12" comes before "a1", and the rest compares as plain strings. An absent id
// counts as empty.
bool itemIdLess(const std::optional<QString> &a, const std::optional<QString> &b) {
    static const QString none;
    const QString &ta = a ? *a : none;
    const QString &tb = b ? *b : none;
    if (const std::optional<int> c = compareIntegerText(ta, tb)) return *c < 0;
    const bool ia = isIntegerText(ta);
    const bool ib = isIntegerText(tb);
    if (ia != ib) return ia;
    return ta < tb;
}

// With sameOrderSwitch off every entry becomes its own card. With it on, entries that must stay
// alone go straight to the cards and the others collect in groups, which are appended afterwards;
// the closing sort sets the final order.
KdsCardList HomeCardDataProviderUtils::mergeSameGoods(bool differentOrderSwitch, bool mergeComboItemsSwitch,
                                                      bool sameOrderSwitch, const QList<ItemList> &entries,
                                                      const MergeSameGoodsOptions &o) {
    KdsCardList cards;
    if (!sameOrderSwitch) {
        cards.reserve(entries.size());
        for (const ItemList &e : entries)
            cards.append(KdsCard{e});
    } else {
        KdsCardList groups;
        // Maps a key to an index into groups, not to a pointer, because appending may move the
        // groups.
        QHash<QString, qsizetype> groupOf;
        groupOf.reserve(entries.size() / 2);
        // Entries of one line come in a row and share their data: compute the key once per line.
        const ItemList *lastLine = nullptr;
        qsizetype lastGroup = -1;
        for (const ItemList &e : entries) {
            if (lastLine && lastLine->isSameData(e) && lastGroup >= 0) {
                groups[lastGroup].append(e);
                continue;
            }
            if (MergeRules::alone(e, o.nonMergeSpuList)) {
                cards.append(KdsCard{e});
                // Forgets the previous line, so the next entry is tested afresh and cannot slip
                // into the last group.
                lastLine = nullptr;
                continue;
            }
            const QString key =
                MergeRules::cardKey(e, differentOrderSwitch, mergeComboItemsSwitch, o.isFinishStatus);
            auto it = groupOf.constFind(key);
            if (it == groupOf.constEnd()) {
                // The size is read before the append, so it is the index of the group added next.
                it = groupOf.insert(key, groups.size());
                groups.append(KdsCard{});
            }
            groups[*it].append(e);
            lastLine = &e;
            lastGroup = *it;
        }
        for (KdsCard &g : groups) {
            // Puts the earliest created entry first, which makes it the one the card sorts read.
            std::stable_sort(g.begin(), g.end(), [](const ItemList &a, const ItemList &b) {
                return orZero(a.createTime()) < orZero(b.createTime());
            });
            cards.append(std::move(g));
        }
    }
    if (!o.isFinishStatus) {
        sortUnfinished(cards);
        return cards;
    }
    // Must come before sorting, because a refund card is ordered by its refund time. Cards of a
    // single entry have nothing to split.
    if (sameOrderSwitch) cards = splitRefunds(cards);
    sortFinished(cards, o);
    return cards;
}

KdsCardList HomeCardDataProviderUtils::itemListShowDataFilter(KdsGoodsSourceType source,
                                                              const KdsCardList &cards,
                                                              std::optional<KdsGoodsStatusType> status) {
    KdsCardList out =
        source == KdsGoodsSourceType::all
            ? cards
            : filterEntries(cards, [source](const ItemList &e) { return keepBySource(e, source); });
    if (!status) {
        logData(QStringLiteral("经过堂食外卖打包筛选后数据的长度为：") + QString::number(out.size()));
        return out;
    }
    // With "all" the filter is skipped, so cards pass through untouched, even empty ones.
    if (*status != KdsGoodsStatusType::all)
        out = filterEntries(out, [s = *status](const ItemList &e) { return keepByStatus(e, s); });
    logData(QStringLiteral("经过超时加菜筛选后数据的长度为：") + QString::number(out.size()));
    return out;
}

int HomeCardDataProviderUtils::itemListShowDataEntryCount(KdsGoodsSourceType source, const KdsCardList &cards,
                                                          KdsGoodsStatusType status) {
    // The status value is the index into the counts. The log gets the number of cards while the
    // caller gets the number of entries.
    const EntryCount count = itemListShowDataEntryCounts(source, cards)[std::size_t(status)];
    logEntryCount(count);
    return count.entries;
}

// Answers for all five statuses in one pass, without building filtered cards. A card with 3 units
// of one line at timeout level "1" and no other flag, under source "all", adds 3 entries and 1
// card to both "all" and "timeout", and nothing to the rest.
std::array<HomeCardDataProviderUtils::EntryCount, 5>
HomeCardDataProviderUtils::itemListShowDataEntryCounts(KdsGoodsSourceType source, const KdsCardList &cards) {
    constexpr std::size_t kStatuses = 5;
    std::array<EntryCount, kStatuses> out{};
    for (const KdsCard &card : cards) {
        std::array<int, kStatuses> n{};
        // The units of one line come in a row: test each line once.
        const ItemList *last = nullptr;
        std::array<bool, kStatuses> keep{};
        for (const ItemList &e : card) {
            if (!last || !last->isSameData(e)) {
                const bool bySource = keepBySource(e, source);
                for (std::size_t s = 0; s < kStatuses; ++s)
                    keep[s] = bySource && keepByStatus(e, KdsGoodsStatusType(s));
            }
            last = &e;
            for (std::size_t s = 0; s < kStatuses; ++s)
                n[s] += keep[s];
        }
        for (std::size_t s = 0; s < kStatuses; ++s) {
            out[s].entries += n[s];
            // With both filters at "all" a card stays even without entries, as the filter keeps it.
            out[s].cards += n[s] > 0 || (source == KdsGoodsSourceType::all &&
                                         KdsGoodsStatusType(s) == KdsGoodsStatusType::all);
        }
    }
    return out;
}

bool HomeCardDataProviderUtils::keptBySource(const ItemList &entry, KdsGoodsSourceType source) {
    return keepBySource(entry, source);
}

bool HomeCardDataProviderUtils::keptByStatus(const ItemList &entry, KdsGoodsStatusType status) {
    return keepByStatus(entry, status);
}

// Writes the same text and number that itemListShowDataFilter logs for the same source and status.
void HomeCardDataProviderUtils::logEntryCount(const EntryCount &count) {
    logData(QStringLiteral("经过超时加菜筛选后数据的长度为：") + QString::number(count.cards));
}

// Unlike cardKey, this leaves out the waitFlag part, so a pending-call entry and a normal one can
// have equal keys.
QString HomeCardDataProviderUtils::getMergeKey(const ItemList &entry, bool differentOrderSwitch,
                                               bool mergeComboItemsSwitch) {
    return baseKey(entry, differentOrderSwitch, mergeComboItemsSwitch);
}

// Each line counts once, however many of its units are on the card: three entries of one itemId
// with goodsNum 3 give 3, not 9. Fractions are cut off, so 2.7 counts as 2, and an absent number
// counts as 1.
int HomeCardDataProviderUtils::getTotalGoodsNum(const KdsCard &card) {
    int total = 0;
    for (const ItemList &line : distinctLines(card))
        total += line.goodsNum() ? int(std::trunc(*line.goodsNum())) : 1;
    return total;
}

int HomeCardDataProviderUtils::getStageTotalGoodsNum(const KdsCard &card, KdsWorkModeType mode) {
    if (mode == KdsWorkModeType::done) return 0;
    int total = 0;
    for (const ItemList &line : distinctLines(card)) {
        // Modes other than sideIngredients and cooking read deliveringNum; done has already
        // returned 0.
        const std::optional<double> &count = mode == KdsWorkModeType::sideIngredients ? line.preparingNum()
                                             : mode == KdsWorkModeType::cooking       ? line.cookingNum()
                                                                                      : line.deliveringNum();
        // An absent count adds 1, while a stored 0 adds nothing.
        total += count ? int(std::trunc(*count)) : 1;
    }
    return total;
}
