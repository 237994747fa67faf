#pragma once

#include "kitchen/item_list.h"

#include <QList>
#include <QString>
#include <QStringList>

// One difference a cook must see on a card: a text key and its arguments, translated by the screen
// ("kds_change_units" with "3", "2", "份" reads "3→2份").
struct LineDifference {
    QString key;
    QStringList args;
    bool operator==(const LineDifference &) const = default;
};

// What counts as a change of a line already on the board, and how the difference reads. Pure functions.
namespace LineChangeRules {

// The differences that alter the work between the line as it was first shown (`before`) and as it is now:
// fewer units (a partial refund or a smaller quantity), a newly hurried dish, and each property, method,
// add-on or remark that was added ("+...") or dropped ("-..."). Empty when nothing of that changed.
QList<LineDifference> differences(const ItemList &before, const ItemList &after);
// The difference of a line that arrives on the board as a dish added to an order already shown.
QList<LineDifference> addedDish();
// Whether a line went on through the kitchen between two states: a stage count moved without a refund.
bool movedOn(const ItemList &before, const ItemList &after);
// The items of a property, method, add-on or remark text ("大份;微辣" has "大份" and "微辣").
QStringList items(const QString &text);

} // namespace LineChangeRules

// One row of a change in the card's detail: what a field read before and reads now.
struct LineChangeRow {
    QString key; // the field's label
    QString before;
    QString after;
    bool operator==(const LineChangeRow &) const = default;
};

namespace LineChangeRules {
// The fields that differ between the two states: units (with the unit name), property, method, add-ons and
// remark; a dish added to its order shows its units as "" before. (A new hurry shows as a difference only.)
QList<LineChangeRow> detailRows(const ItemList &before, const ItemList &after, bool addedDish);
} // namespace LineChangeRules
