#pragma once

#include "config/stall_info.h"

#include <QStringList>

// The stall drop-down's selection: starts from copies of the chosen stalls; a tap toggles a stall.
class StallChoice {
public:
    explicit StallChoice(const StallInfoList &chosen);
    // Gives the selection to report after the tap.
    StallInfoList tap(const StallInfo &stall);
    const StallInfoList &selected() const { return m_selected; }
    const QStringList &selectedIds() const { return m_ids; }
    bool isSelected(const StallInfo &stall) const {
        return m_ids.contains(stall.stallId.value_or(QString()));
    }

private:
    StallInfoList m_selected;
    QStringList m_ids;
};
