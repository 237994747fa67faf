/*
 * Groups the entries of cards into dishes by a key of name and properties and adds up their units.
 * AllDayCounts::compute recounts a whole card list and sorts it, while AllDayTally keeps running
 * sums in a hash and adjusts them one card at a time. Both use the same key and unit helpers, so
 * they group and weigh entries alike, and onlyDish filters cards by that same key.
 */
#include "kitchen/all_day_counts.h"

#include <QHash>
#include <algorithm>

namespace {

// Absent and empty values are both skipped, so they give the same key and leave no stray ";".
QString propertiesOf(const ItemList &line) {
    QStringList parts;
    for (const std::optional<QString> *v : {&line.propertyValue(), &line.method()})
        if (v->has_value() && !(*v)->isEmpty()) parts << **v;
    return parts.join(QLatin1Char(';'));
}

// Type "2" adds its goodsNum, so 0.75 adds 0.75 and a missing one adds 0; an entry of another type
// adds 1 whatever its goodsNum.
double unitsOf(const ItemList &entry) {
    return entry.itemGoodsType() == QStringLiteral("2") ? entry.goodsNum().value_or(0) : 1.0;
}

} // namespace

namespace AllDayCounts {

// The control character keeps name and properties apart: "AB" with "C" and "A" with "BC" get
// different keys. It also means a key is never empty, which leaves the empty key free to stand for
// all cards in onlyDish.
QString keyOf(const ItemList &line) {
    return line.spuName().value_or(QString()) + QChar(0x1f) + propertiesOf(line);
}

QList<AllDayCount> compute(const KdsCardList &cards) {
    QList<AllDayCount> dishes;
    // Holds positions, not pointers, because appending may move the dishes; they are valid only
    // until the sort.
    QHash<QString, qsizetype> indexOf;
    for (const KdsCard &card : cards) {
        for (const ItemList &entry : card) {
            const QString key = keyOf(entry);
            auto it = indexOf.constFind(key);
            if (it == indexOf.constEnd()) {
                it = indexOf.insert(key, dishes.size());
                dishes.append({key, entry.spuName().value_or(QString()), propertiesOf(entry), 0});
            }
            dishes[*it].units += unitsOf(entry);
        }
    }
    // Equal units fall back to the unique key, so the order does not depend on the order of the
    // cards.
    std::stable_sort(dishes.begin(), dishes.end(), [](const AllDayCount &a, const AllDayCount &b) {
        if (a.units != b.units) return a.units > b.units;
        return a.key < b.key;
    });
    return dishes;
}

KdsCardList onlyDish(const KdsCardList &cards, const QString &key) {
    if (key.isEmpty()) return cards;
    KdsCardList kept;
    // A matching card is kept whole, with its other dishes.
    for (const KdsCard &card : cards)
        if (std::any_of(card.begin(), card.end(), [&](const ItemList &e) { return keyOf(e) == key; }))
            kept.append(card);
    return kept;
}

} // namespace AllDayCounts

// A card must be counted out with the content it was counted in with, or its old key and units
// stay behind. `touched` is added to, not cleared.
void AllDayTally::count(const KdsCard &card, int sign, QSet<QString> &touched) {
    const ItemList *last = nullptr;
    QString key;
    for (const ItemList &entry : card) {
        // The units of one line come in a row: its key is made once.
        if (!last || !last->isSameData(entry)) key = AllDayCounts::keyOf(entry);
        last = &entry;
        touched.insert(key);
        auto it = m_dishes.find(key);
        if (it == m_dishes.end())
            it =
                m_dishes.insert(key, {{key, entry.spuName().value_or(QString()), propertiesOf(entry), 0}, 0});
        it->entries += sign;
        it->count.units += sign * unitsOf(entry);
        if (it->entries <= 0) m_dishes.erase(it);
    }
}

std::optional<AllDayCount> AllDayTally::dish(const QString &key) const {
    const auto it = m_dishes.constFind(key);
    return it == m_dishes.cend() ? std::nullopt : std::optional<AllDayCount>(it->count);
}
