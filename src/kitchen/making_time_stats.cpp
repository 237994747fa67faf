/*
 * Works out, for each stage, how long the given lines took from their start to that stage's
 * finish, and reduces the durations to a count, a median and a 90th percentile. compute() runs
 * figuresFor() once per stage over the same lines, so one line can count in several stages.
 * Nothing is kept between calls, and the clock comes in as `now`.
 */
#include "kitchen/making_time_stats.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kHour = 3'600'000;

qint64 orZero(const std::optional<qint64> &v) {
    return v.value_or(0);
}

qint64 stageFinish(const ItemList &line, KdsWorkModeType stage) {
    switch (stage) {
    case KdsWorkModeType::sideIngredients:
        return orZero(line.preparedTime());
    case KdsWorkModeType::cooking:
        return orZero(line.cookedTime());
    default:
        return orZero(line.deliveredTime());
    }
}

// The same start as the timeout colours: a held order waits from its release.
qint64 startOf(const ItemList &line) {
    return line.waitFlag() == QStringLiteral("2") ? orZero(line.openTime()) : orZero(line.createTime());
}

// Nearest rank: the smallest value with at least `percent` % of the values at or below it.
qint64 percentile(const QList<qint64> &sorted, int percent) {
    // Needs a sorted list with at least one value. Of 4 values, 50 % gives rank 2 and 90 % gives
    // ceil(3.6) = 4, the largest; the rank is then lowered by 1 to index the list.
    const auto rank = qsizetype(std::ceil(double(percent) * double(sorted.size()) / 100.0));
    return sorted.at(std::max<qsizetype>(rank, 1) - 1);
}

StageTimeFigures figuresFor(const QList<ItemList> &lines, KdsWorkModeType stage, qint64 now, qint64 range) {
    QList<qint64> durations;
    for (const ItemList &line : lines) {
        const qint64 finish = stageFinish(line, stage);
        const qint64 start = startOf(line);
        // Absent times read as 0 and drop out here. The age is taken from createTime, also for a
        // held order whose duration runs from openTime.
        if (finish <= 0 || start <= 0 || finish < start || now - orZero(line.createTime()) > range) continue;
        durations.append(finish - start);
    }
    StageTimeFigures f;
    f.stage = stage;
    f.counted = int(durations.size());
    if (durations.isEmpty()) return f;
    std::sort(durations.begin(), durations.end());
    f.medianMs = percentile(durations, 50);
    f.percentile90Ms = percentile(durations, 90);
    return f;
}

} // namespace

namespace MakingTimeStats {

QList<StageTimeFigures> compute(const QList<ItemList> &lines, qint64 now, int rangeHours) {
    const qint64 range = qint64(rangeHours) * kHour;
    QList<StageTimeFigures> out;
    for (KdsWorkModeType stage :
         {KdsWorkModeType::sideIngredients, KdsWorkModeType::cooking, KdsWorkModeType::foodDelivery})
        out.append(figuresFor(lines, stage, now, range));
    return out;
}

} // namespace MakingTimeStats
