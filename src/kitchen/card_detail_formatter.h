#pragma once

#include "kitchen/card_formatter.h"

#include <QList>
#include <QString>

// One row of the detail dialog under the dish name: a label key and its value.
struct CardDetailRow {
    QString key;
    QString value;
    bool operator==(const CardDetailRow &) const = default;
};

// What the detail dialog of a card of one dish shows, apart from its action button.
struct CardDetailFace {
    QString tableText; // the first line's only
    QList<CardTag> tags;
    bool pendingCall = false;
    QString timeKey;
    QStringList timeArgs;
    quint32 timeColor = 0;
    QString dishName;
    bool quantityBox = false; // a box that asks for a number of units
    QString quantityPrefix;   // "<shown>/" inside the box when the shown quantity differs from the total
    QString quantityText;
    QString unit;
    quint32 quantityColor = 0;
    QList<CardDetailRow> rows;
    bool operator==(const CardDetailFace &) const = default;
};

namespace CardDetailFormatter {

// The face of a non-empty card; `operable` when the view is not a finished one.
CardDetailFace format(const KdsCard &lines, bool operable);
// The rows that have a value: property, method, add-ons, the package (packed cards only) and the remark.
QList<CardDetailRow> rows(const KdsCard &lines, int total, bool packed);

} // namespace CardDetailFormatter
