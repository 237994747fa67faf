#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One order source: the label shown and its code.
struct SourceItem {
    QString name;
    QString value;
    bool operator==(const SourceItem &) const = default;
};

using SourceItemList = QList<SourceItem>;

// The fixed table of order sources. "0" stands for every source.
class OrderSourceConfig {
public:
    static const SourceItemList &sourceList();
    // The table's items whose value is in `values`, in table order.
    static SourceItemList getSourceItemListByValues(const QStringList &values);
    static inline const QString allValue = QStringLiteral("0");
};
