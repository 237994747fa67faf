#pragma once

#include "kitchen/kds_card.h"

#include <QStringList>

// A dish line from the fields a test cares about: line({.itemId = "1", .preparingNum = 2.0}).
inline ItemList line(const ItemList::Changes &fields) {
    return ItemList().copyWith(fields);
}

// A card list as text: cards separated by "|", entries by their itemId joined with ","; a refund entry
// is marked with "r".
inline QString layout(const KdsCardList &cards) {
    QStringList out;
    for (const KdsCard &card : cards) {
        QStringList ids;
        for (const ItemList &e : card)
            ids << e.itemId().value_or("?") + (e.isRefund() == QStringLiteral("1") ? "r" : "");
        out << ids.join(',');
    }
    return out.join('|');
}
