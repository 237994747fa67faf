#pragma once

#include "kitchen/kds_card.h"

#include <QList>
#include <QString>

// One dish of the all-day panel: how many units of it wait in the shown unfinished cards.
struct AllDayCount {
    QString key;        // identifies the dish across orders: name and properties
    QString dishName;   // spuName
    QString properties; // propertyValue and method joined with ";" (the order's remark is not a property)
    double units = 0;   // a weighed dish counts its weight, as its card shows it
    bool operator==(const AllDayCount &) const = default;
};

namespace AllDayCounts {

// The dishes of `cards` with the units waiting, largest first, then by name. Counted from the cards the
// grid shows, so the panel and the grid never disagree.
QList<AllDayCount> compute(const KdsCardList &cards);

// The dish key of a line.
QString keyOf(const ItemList &line);

// The cards of the one dish `key` (all cards for an empty key).
KdsCardList onlyDish(const KdsCardList &cards, const QString &key);

} // namespace AllDayCounts
