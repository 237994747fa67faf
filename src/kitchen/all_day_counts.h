#pragma once

#include "kitchen/kds_card.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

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

// The all-day counts kept per dish while cards come and go: a change costs what its cards hold.
class AllDayTally {
public:
    void clear() { m_dishes.clear(); }
    // Counts a card's entries in (+1) or out (-1); `touched` gets the keys of the dishes it changed.
    void count(const KdsCard &card, int sign, QSet<QString> &touched);
    // The dish of `key`; none when none of its entries is counted.
    std::optional<AllDayCount> dish(const QString &key) const;
    QList<QString> keys() const { return m_dishes.keys(); }

private:
    struct Dish {
        AllDayCount count;
        qint64 entries = 0; // the dish leaves when its last entry does (weights need not add up to 0)
    };
    QHash<QString, Dish> m_dishes;
};
