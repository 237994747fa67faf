#pragma once

#include "kitchen/display_config.h"
#include "kitchen/home_card_source_data_notifier.h"

#include <set>
#include <vector>

// The store's lines inside the display range, kept between recomputations: follows the store's changed
// lines and the clock (lines leave the range as they age), and collects the positions whose kept line
// changed for the card lists to redo. Also answers the timeout announcement's question without a pass
// over the lines.
class DisplayWindowLines {
public:
    // Brings the kept lines up to the store's state and to `now`.
    void sync(const CardSourceState &state, const HomeCardSourceDataNotifier &store,
              const DisplayConfig &window, qint64 now);

    // The line at `pos` when it is inside the range, else null.
    const ItemList *line(qsizetype pos) const;
    qsizetype size() const { return qsizetype(m_lines.size()); }
    qint64 now() const { return m_now; }
    // Whether the store holds lines (the announcement looks only then).
    bool hasLines() const { return !m_lines.empty(); }

    // Positions changed since the last take; `all` when everything must be redone.
    struct Changes {
        bool all = false;
        QList<qsizetype> positions;
    };
    Changes takeChanges();

    // A line waiting at a configured stage passed the first timeout within the last minute.
    bool timeoutJustPassed() const;

private:
    void rebuild();
    void refresh(qsizetype pos);
    void mark(qsizetype pos);
    void followClock(qint64 before, qint64 now);

    // Copies of the store's lines (sharing their data, not the store's list, which the store then edits
    // in place).
    std::vector<ItemList> m_lines;
    const QList<ItemList> *m_source = nullptr; // the store's lines during a sync
    quint64 m_revision = 0;
    DisplayConfig m_window;
    qint64 m_now = 0;
    bool m_synced = false;
    std::vector<char> m_inWindow;
    std::set<std::pair<qint64, qsizetype>> m_byCreateTime; // every line
    std::multiset<qint64> m_waitingStarts;                 // lines in range waiting at a configured stage
    std::vector<std::optional<qint64>> m_waitingStartOf;
    std::vector<qint64> m_createTimeOf;
    bool m_allChanged = true;
    std::vector<char> m_marked;
    QList<qsizetype> m_changed;
};
