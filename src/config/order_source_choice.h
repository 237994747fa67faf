#pragma once

#include "config/order_source_config.h"

#include <QStringList>

// The order-source drop-down's selection. "0" ("全部") stands for every source: it is selected exactly
// when every other source is.
class OrderSourceChoice {
public:
    explicit OrderSourceChoice(const SourceItemList &chosen);
    // Gives the selection to report after the tap, as items in table order.
    SourceItemList tap(const QString &value);
    const QStringList &selectedValues() const { return m_values; }
    SourceItemList selectedItems() const { return OrderSourceConfig::getSourceItemListByValues(m_values); }

private:
    QStringList m_values;
};
