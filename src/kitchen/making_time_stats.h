#pragma once

#include "kitchen/item_list.h"
#include "kitchen/kds_enums.h"

#include <QList>

// How long dishes took from the order to the end of one kitchen stage, over the lines inside the display
// range: what a kitchen manager judges a shift by.
struct StageTimeFigures {
    KdsWorkModeType stage = KdsWorkModeType::sideIngredients;
    int counted = 0;     // lines that finished the stage
    qint64 medianMs = 0; // 0 when none counted
    qint64 percentile90Ms = 0;
    bool operator==(const StageTimeFigures &) const = default;
};

namespace MakingTimeStats {

// One entry per stage (side ingredients, cooking, food delivery), in that order. A line counts for a stage
// once the stage's finish time is set; it is timed from its order (a held order from its release), and
// is left out when that start lies outside `rangeHours` before `now` or after the finish. Percentiles
// are nearest-rank, so every figure is a time some dish really took.
QList<StageTimeFigures> compute(const QList<ItemList> &lines, qint64 now, int rangeHours);

} // namespace MakingTimeStats
