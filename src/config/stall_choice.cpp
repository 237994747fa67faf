/*
 * Holds the selection twice, as stall records and as a list of their ids. Membership is decided by
 * id, so tapping a stall whose other fields have changed still deselects it.
 */
#include "config/stall_choice.h"

StallChoice::StallChoice(const StallInfoList &chosen) : m_selected(chosen.cbegin(), chosen.cend()) {
    for (const StallInfo &s : m_selected)
        m_ids << s.stallId.value_or(QString());
}

StallInfoList StallChoice::tap(const StallInfo &stall) {
    const QString id = stall.stallId.value_or(QString());
    if (m_ids.contains(id)) {
        m_ids.removeAll(id);
        m_selected.removeIf([&](const StallInfo &s) { return s.stallId == stall.stallId; });
    } else {
        m_ids << id;
        m_selected << stall;
    }
    return StallInfoList(m_selected.cbegin(), m_selected.cend());
}
