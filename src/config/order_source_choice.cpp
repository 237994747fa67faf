/*
 * Keeps the chosen codes in m_values and updates them on each tap, moving the "0" code along with
 * the individual ones. m_values itself is in tap order.
 */
#include "config/order_source_choice.h"

namespace {
QStringList everyValue() {
    QStringList all;
    for (const SourceItem &item : OrderSourceConfig::sourceList())
        all << item.value;
    return all;
}
} // namespace

OrderSourceChoice::OrderSourceChoice(const SourceItemList &chosen) {
    for (const SourceItem &item : chosen)
        m_values << item.value;
    if (m_values.contains(OrderSourceConfig::allValue)) m_values = everyValue();
}

SourceItemList OrderSourceChoice::tap(const QString &value) {
    const QString all = OrderSourceConfig::allValue;
    if (value == all) {
        m_values = m_values.contains(all) ? QStringList() : everyValue();
    } else if (m_values.contains(value)) {
        m_values.removeAll(value);
        // Dropping one source also ends "every source": with all eleven codes held, tapping "3"
        // leaves nine.
        m_values.removeAll(all);
    } else {
        m_values << value;
        // everyValue() includes "0" itself, which must be skipped here or the selection could
        // never count as complete.
        bool complete = true;
        for (const QString &v : everyValue())
            if (v != all && !m_values.contains(v)) complete = false;
        if (complete && !m_values.contains(all)) m_values << all;
    }
    return selectedItems();
}
