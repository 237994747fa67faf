/*
 * Decides what one dish line adds to a card list and how long it has waited. A recipe built from
 * the configuration says which counts, finish time and merge settings a list uses, and runsOf
 * applies it to a line. The waiting-time functions share timeoutLevelFor, so an annotated line and
 * a bare timeout check agree. Nothing is stored here: times are in milliseconds and the current
 * time is passed in.
 */
#include "kitchen/display_line_rules.h"

#include <cmath>

namespace DisplayLineRules {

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

// The higher threshold must be tested first, or level "2" would never be reached. Both limits are
// inclusive: with 10 and 20 minutes, 599,999 ms gives none, 600,000 gives "1" and 1,200,000 gives
// "2".
std::optional<QString> timeoutLevelFor(qint64 d, qint64 t1, qint64 t2) {
    if (d >= t2) return QStringLiteral("2");
    if (d >= t1) return QStringLiteral("1");
    return std::nullopt;
}

// Entries a line gives for one stage count: one for a one-piece line, else the whole part of the count.
int entriesFor(const ItemList &line, double count) {
    // A count of 2.7 gives 2 entries and 0.5 gives none, but a one-piece line gives one entry for
    // 0.5 as well. Negative counts give none, except on a one-piece line.
    if (count == 0) return 0;
    if (is(line.itemGoodsType(), QLatin1StringView("2"))) return 1;
    return count > 0 ? int(std::trunc(count)) : 0;
}

// Returns a reference into the configuration, which must outlive it. The fallback is side
// ingredients, as in stageCount; the two must stay paired.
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

double stageCount(const ItemList &l, KdsWorkModeType stage) {
    switch (stage) {
    case KdsWorkModeType::cooking:
        return orZero(l.cookingNum());
    case KdsWorkModeType::foodDelivery:
        return orZero(l.deliveringNum());
    default:
        return orZero(l.preparingNum());
    }
}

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

} // namespace

// The never-merged ids are copied into the options because the merge call takes its three switches
// as arguments but this set through the options.
ListRecipe unFinishRecipe(KdsWorkModeType stage, const DisplayConfig &config) {
    const ModeMergeSettings &s = settingsOf(stage, config);
    return {.stage = stage, .merge = s, .options = {.nonMergeSpuList = s.nonMergeSpuIds}};
}

// A dish that has finished a stage is counted at one of the later stages, so each list adds up all
// of those. For the side ingredients list, cooking 2, delivering 1 and completed 3 give 6 entries,
// before refunds.
std::optional<ListRecipe> finishRecipe(KdsWorkModeFinishedType kind, const DisplayConfig &config) {
    ListRecipe r{.finished = true};
    if (kind == KdsWorkModeFinishedType::sideIngredientsFinish) {
        r.counts = {Count::cooking, Count::delivering, Count::completed};
        r.merge = config.sideGoods;
    } else if (kind == KdsWorkModeFinishedType::cookingFinish) {
        r.counts = {Count::delivering, Count::completed};
        r.time = StageTime::cooked;
        r.merge = config.make;
    } else {
        // The done view: finished at the last configured stage, merged within one order only.
        r.merge = {.sameInOrder = true};
        // Tested from the last stage backwards, so the first configured one found is where dishes
        // end.
        if (config.showFoodDelivery) {
            r.counts = {Count::completed};
            r.time = StageTime::delivered;
        } else if (config.showCooking) {
            r.counts = {Count::delivering, Count::completed};
            r.time = StageTime::cooked;
        } else if (config.showSideIngredients) {
            r.counts = {Count::cooking, Count::delivering, Count::completed};
        } else {
            return std::nullopt;
        }
    }
    // Appended after the branches so that refunds come last in every finished list; a count's
    // position becomes the pass number in runsOf.
    r.counts.append(Count::refund);
    // Reads r.merge, so it must follow the branches that fill it.
    r.options = {.isFinishStatus = true,
                 .workModeFinishedType = kind,
                 .nonMergeSpuList = r.merge.nonMergeSpuIds,
                 .showFoodDelivery = config.showFoodDelivery,
                 .showCooking = config.showCooking,
                 .showSideIngredients = config.showSideIngredients};
    return r;
}

// The thresholds are multiplied in 64 bits because kMinute is qint64; in int they would overflow
// above 35,791 minutes. When no threshold is reached, the flag states outright that the level is
// to be cleared.
ItemList::Changes annotate(qint64 distance, const DisplayConfig &c) {
    const std::optional<QString> level =
        timeoutLevelFor(distance, c.firstTimeoutMinutes * kMinute, c.secondTimeoutMinutes * kMinute);
    return {.timeoutLevel = level, .timeDistance = distance, .timeoutLevelToNull = !level};
}

qint64 waitStart(const ItemList &line) {
    return is(line.waitFlag(), QLatin1StringView("2")) ? orZero(line.openTime()) : orZero(line.createTime());
}

// Measured from creation even for a called line, unlike waitStart. The limit is inclusive: with
// the default, a line exactly 7,200,000 ms old is still shown.
bool inWindow(const ItemList &line, const DisplayConfig &config, qint64 now) {
    const qint64 range = qint64(config.orderDisplayRangeHours.value_or(2)) * kHour;
    return now - orZero(line.createTime()) <= range;
}

ItemList annotated(const ItemList &line, const DisplayConfig &config, qint64 now) {
    return annotatedFrom(line, waitStart(line), config, now);
}

ItemList annotatedFrom(const ItemList &line, qint64 start, const DisplayConfig &config, qint64 now) {
    const qint64 d = now - start;
    return line.withTimeout(
        timeoutLevelFor(d, config.firstTimeoutMinutes * kMinute, config.secondTimeoutMinutes * kMinute), d);
}

bool timedOut(qint64 start, const DisplayConfig &config, qint64 now) {
    return timeoutLevelFor(now - start, config.firstTimeoutMinutes * kMinute,
                           config.secondTimeoutMinutes * kMinute)
        .has_value();
}

// Counts at a stage that is not configured are ignored: cookingNum 2 with showCooking off does not
// make the line wait.
bool waitsAtConfiguredStage(const ItemList &l, const DisplayConfig &config) {
    return (config.showSideIngredients && orZero(l.preparingNum()) != 0) ||
           (config.showCooking && orZero(l.cookingNum()) != 0) ||
           (config.showFoodDelivery && orZero(l.deliveringNum()) != 0);
}

LineRuns runsOf(const ItemList &line, const ListRecipe &recipe, const DisplayConfig &config) {
    LineRuns out;
    if (!recipe.finished) {
        const double count = stageCount(line, recipe.stage);
        // Qualifying depends on the raw count, not on the entries made: a count of 0.5 on a line
        // that is not one-piece qualifies but adds no run.
        out.qualifies = count != 0;
        if (const int n = entriesFor(line, count); n > 0) out.runs.append({0, line, n});
        return out;
    }
    // For the cooking finish list, delivering 2, completed 1 and refund 1 give passes 0, 1 and 2
    // with 2, 1 and 1 units. A zero count leaves its pass out without renumbering the others.
    for (int pass = 0; pass < recipe.counts.size(); ++pass) {
        const Count c = recipe.counts.at(pass);
        const double count = countOf(line, c);
        out.qualifies = out.qualifies || count != 0;
        const int n = entriesFor(line, count);
        if (n == 0) continue;
        const bool refund = c == Count::refund;
        // Refunded units are timed up to their refund, the others up to the finish of the recipe's
        // stage.
        const qint64 finished = refund ? orZero(line.refundedTime()) : finishTimeOf(line, recipe.time);
        const qint64 created = orZero(line.createTime());
        // Without both times (or with a finish before the order) the making time is unknown: no time and
        // no timeout level, rather than a negative time read as "made at once".
        ItemList::Changes changes =
            finished > 0 && created > 0 && finished >= created
                ? annotate(finished - created, config)
                : ItemList::Changes{.timeoutLevelToNull = true, .timeDistanceToNull = true};
        // Marks only this run's copy; the line itself is unchanged. The finished tap reads this
        // mark to refuse a recover.
        if (refund) changes.isRefund = QStringLiteral("1");
        out.runs.append({pass, line.copyWith(changes), n});
    }
    return out;
}

} // namespace DisplayLineRules
