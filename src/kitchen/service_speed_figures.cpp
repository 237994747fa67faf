/*
 * Turns a list of dish lines into two views of speed: making-time figures per local clock hour,
 * and the median and 90th percentile duration per dish. compute groups the lines by the hour of
 * their order and hands each group to MakingTimeStats, while dishRows measures each line itself,
 * sorts the durations of a dish and ranks them. csv writes those dish rows as text. The current
 * time and the UTC offset come in as arguments and nothing is kept between calls.
 */
#include "kitchen/service_speed_figures.h"

#include "kitchen/life_cycle_stages.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kHour = 3'600'000;

// The hour an instant falls in, on the local clock.
qint64 hourOf(qint64 ms, qint64 utcOffsetMs) {
    const qint64 local = ms + utcOffsetMs;
    // The second modulo keeps the remainder from 0 to kHour - 1 for negative times too, as % takes
    // the sign of its left side. With ms 0 and an offset of 19,800,000 (5.5 hours) the remainder
    // is 1,800,000 and the result -1,800,000, so local hours need not start on UTC ones.
    return local - ((local % kHour) + kHour) % kHour - utcOffsetMs;
}

// The same start as the timeout colours and the drawer: a held order waits from its release.
qint64 startOf(const ItemList &line) {
    return (line.waitFlag() == QStringLiteral("2") ? line.openTime() : line.createTime()).value_or(0);
}

// When the line finished the last stage it passes; 0 while it has not (or its stages do not read).
qint64 finishOfLastStage(const ItemList &line) {
    const auto stages = decodeLifeCycleStages(line.lifeCycle());
    if (!stages) return 0;
    const QString last = stages->last();
    const auto &t = last == QStringLiteral("1")   ? line.preparedTime()
                    : last == QStringLiteral("2") ? line.cookedTime()
                                                  : line.deliveredTime();
    return t.value_or(0);
}

QString dishName(const ItemList &line) {
    const QString spu = line.spuName().value_or(QString());
    return spu.isEmpty() ? line.skuName().value_or(QString()) : spu;
}

QList<DishSpeed> dishRows(const QList<ItemList> &lines, qint64 now, qint64 range) {
    QHash<QString, QList<qint64>> byDish;
    for (const ItemList &line : lines) {
        const qint64 start = startOf(line);
        const qint64 finish = finishOfLastStage(line);
        // Zero stands for a missing time here. The range is measured from createTime even for a
        // held order, whose duration runs from openTime.
        if (finish <= 0 || start <= 0 || finish < start || now - line.createTime().value_or(0) > range)
            continue;
        byDish[dishName(line)].append(finish - start);
    }
    QList<DishSpeed> rows;
    for (auto it = byDish.begin(); it != byDish.end(); ++it) {
        std::sort(it->begin(), it->end());
        rows << DishSpeed{it.key(), int(it->size()), ServiceSpeedFigures::nearestRank(*it, 50),
                          ServiceSpeedFigures::nearestRank(*it, 90)};
    }
    std::sort(rows.begin(), rows.end(), [](const DishSpeed &a, const DishSpeed &b) {
        // The name settles equal medians; without it their order would follow the hash, which has
        // none to rely on.
        return a.medianMs != b.medianMs ? a.medianMs > b.medianMs : a.dish < b.dish;
    });
    return rows;
}

QString minutes(qint64 ms) {
    return QString::number(double(ms) / 60'000.0, 'f', 1);
}

} // namespace

namespace ServiceSpeedFigures {

qint64 nearestRank(const QList<qint64> &sorted, int percent) {
    if (sorted.isEmpty()) return 0;
    // With 4 values, 50 % gives rank 2 and 90 % gives ceil(3.6) = 4, the largest. The clamp below
    // keeps a percent of 0 or above 100 inside the list.
    const auto rank = qsizetype(std::ceil(double(percent) * double(sorted.size()) / 100.0));
    return sorted.at(std::clamp<qsizetype>(rank, 1, sorted.size()) - 1);
}

ServiceSpeed compute(const QList<ItemList> &lines, qint64 now, int rangeHours, qint64 utcOffsetMs) {
    const qint64 range = qint64(std::max(rangeHours, 1)) * kHour;
    ServiceSpeed out;
    QHash<qint64, QList<ItemList>> byHour;
    for (const ItemList &line : lines)
        byHour[hourOf(line.createTime().value_or(0), utcOffsetMs)].append(line);
    // At 10:20 with a range of 2 hours this yields three entries, 08:00, 09:00 and 10:00; an hour
    // without orders still gets its entry.
    for (qint64 h = hourOf(now - range, utcOffsetMs); h <= now; h += kHour)
        out.hours << HourSpeed{h, MakingTimeStats::compute(byHour.value(h), now, int(range / kHour))};
    out.dishes = dishRows(lines, now, range);
    return out;
}

QString csvField(const QString &field) {
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); })) return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csv(const QList<DishSpeed> &dishes, const QStringList &header) {
    QStringList rows;
    QStringList head;
    for (const QString &h : header)
        head << csvField(h);
    rows << head.join(QLatin1Char(','));
    for (const DishSpeed &d : dishes)
        rows << QStringList{csvField(d.dish), QString::number(d.counted), minutes(d.medianMs),
                            minutes(d.percentile90Ms)}
                    .join(QLatin1Char(','));
    return rows.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace ServiceSpeedFigures
