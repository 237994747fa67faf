#pragma once

#include "kitchen/item_list.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

// What a full card list from the main cashier corrects on the board: lines the store did not know (added),
// lines whose cashier fields differ (changed, with the fields' names), and lines the cashier no longer has
// (removed). The KDS's own annotations never count. Lines are told apart by itemId.
struct BoardDifference {
    struct Changed {
        QString itemId;
        QStringList fields;
        friend bool operator==(const Changed &, const Changed &) = default;
    };
    QStringList added;
    QList<Changed> changed;
    QStringList removed;

    qsizetype count() const { return added.size() + changed.size() + removed.size(); }
    bool isEmpty() const { return count() == 0; }
    // One log line: the corrected lines' ids and what differed.
    QString describe() const;

    // `store`: the board's lines; `cashier`: the cashier's full list. Ids keep the cashier's (added,
    // changed) or the store's (removed) order.
    static BoardDifference between(const QList<ItemList> &store, const QList<ItemList> &cashier);
    // The names of the cashier fields in which two lines differ, in the record's field order.
    static QStringList differingFields(const ItemList &before, const ItemList &after);
};

Q_DECLARE_METATYPE(BoardDifference)
