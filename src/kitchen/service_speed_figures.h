#pragma once

#include "kitchen/item_list.h"
#include "kitchen/making_time_stats.h"

#include <QList>
#include <QString>
#include <QStringList>

// One clock hour of the display range: the making-time figures of the orders placed in it.
struct HourSpeed {
    qint64 hourStart = 0; // ms since the epoch of the hour's first moment, local time
    QList<StageTimeFigures> stages;
    bool operator==(const HourSpeed &) const = default;
};

// One dish: how long its lines took from the order to the end of their last stage.
struct DishSpeed {
    QString dish;
    int counted = 0;
    qint64 medianMs = 0;
    qint64 percentile90Ms = 0;
    bool operator==(const DishSpeed &) const = default;
};

struct ServiceSpeed {
    QList<HourSpeed> hours;  // the clock hours from the one `rangeHours` before now to now's, oldest first
    QList<DishSpeed> dishes; // slowest median first, then by name
};

namespace ServiceSpeedFigures {

// The figures over the lines inside the display range, by the same rules as the drawer's (see
// MakingTimeStats): a line belongs to the local clock hour of its order; `utcOffsetMs` is the local
// time's offset from UTC. A dish counts a line once its last stage (by its lifeCycle) has finished.
ServiceSpeed compute(const QList<ItemList> &lines, qint64 now, int rangeHours, qint64 utcOffsetMs);

// Nearest rank over sorted values, as MakingTimeStats: the smallest value with `percent` % at or below it.
qint64 nearestRank(const QList<qint64> &sorted, int percent);

// The per-dish rows as CSV (RFC 4180: commas, CRLF line ends, a field with a comma, quote or line break
// in quotes with its quotes doubled); times in minutes with one decimal. `header` names the four columns.
QString csv(const QList<DishSpeed> &dishes, const QStringList &header);
QString csvField(const QString &field);

} // namespace ServiceSpeedFigures
