#pragma once

#include "kitchen/kds_enums.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <optional>

class ItemList;
class PushDTOList;

// One line of a dish operation: what this KDS sends for it and what the main cashier echoes back.
struct DishStatusTransItem {
    std::optional<QString> itemId;
    std::optional<double> optNum;
    std::optional<QString> lifeCycle;
    std::optional<qint64> version;

    // The line's id, lifeCycle and version with the units the operation moves on it.
    static DishStatusTransItem ofLine(const ItemList &line, double optNum);
    // The pushed line as it was moved: its id, optNum, lifeCycle and version.
    static DishStatusTransItem ofPushLine(const PushDTOList &line);
    bool operator==(const DishStatusTransItem &) const = default;
};

// A dish operation: what to do and to which lines. A plain value, so it can be kept and sent later.
struct DishStatusTrans {
    KdsDishStatusTransType type = KdsDishStatusTransType::sideIngredientsFinish;
    QList<DishStatusTransItem> items;
    bool operator==(const DishStatusTrans &) const = default;
};

// The three finishes move units on; the three recovers bring them back.
bool isFinish(KdsDishStatusTransType type);
// The recover that undoes a finish; none for a recover.
std::optional<KdsDishStatusTransType> reverseOf(KdsDishStatusTransType finish);

Q_DECLARE_METATYPE(DishStatusTrans)
