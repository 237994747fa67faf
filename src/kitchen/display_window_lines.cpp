/*
 * Keeps a copy of each store line with a flag for whether it lies inside the display range, and
 * redoes only what may have changed. A sync either rebuilds everything or refreshes the store's
 * changed positions and then those the clock moved past. Both ways go through refresh, which keeps
 * the two ordered sets in step with the per-position vectors. Touched positions pile up over
 * several syncs until takeChanges hands them out. The queries answer for the time of the last
 * sync.
 */
#include "kitchen/display_window_lines.h"

#include "kitchen/display_line_rules.h"

using namespace DisplayLineRules;

namespace {

constexpr qint64 kMinute = 60'000;
constexpr qint64 kHour = 3'600'000;

qint64 rangeOf(const DisplayConfig &c) {
    return qint64(c.orderDisplayRangeHours.value_or(2)) * kHour;
}

} // namespace

void DisplayWindowLines::sync(const CardSourceState &state, const HomeCardSourceDataNotifier &store,
                              const DisplayConfig &window, qint64 now) {
    const qint64 before = m_now;
    // Must run before the members below are overwritten: it needs the old revision and window. A
    // first sync, a different window or no answer from changedSince leads to a full rebuild.
    const std::optional<QList<qsizetype>> changed =
        m_synced && window == m_window ? store.changedSince(m_revision) : std::nullopt;
    static const QList<ItemList> none;
    m_source = state && state->itemList() ? &*state->itemList() : &none;
    m_revision = state.revision();
    m_window = window;
    m_now = now;
    m_synced = true;
    if (!changed) {
        rebuild();
    } else {
        for (qsizetype pos : *changed)
            refresh(pos);
        followClock(before, now);
    }
    m_source = nullptr;
}

void DisplayWindowLines::rebuild() {
    const std::size_t n = std::size_t(m_source->size());
    m_lines.assign(n, ItemList());
    m_inWindow.assign(n, 0);
    m_waitingStartOf.assign(n, std::nullopt);
    m_createTimeOf.assign(n, 0);
    m_marked.assign(n, 0);
    m_byCreateTime.clear();
    m_waitingStarts.clear();
    m_changed.clear();
    m_allChanged = true;
    for (qsizetype pos = 0; pos < m_source->size(); ++pos)
        refresh(pos);
}

// Takes the line at `pos` as it is now (a known position is first taken out with its old values).
void DisplayWindowLines::refresh(qsizetype pos) {
    const std::size_t i = std::size_t(pos);
    if (i >= m_inWindow.size()) {
        m_lines.resize(i + 1);
        m_inWindow.resize(i + 1, 0);
        m_waitingStartOf.resize(i + 1);
        m_createTimeOf.resize(i + 1, 0);
        m_marked.resize(i + 1, 0);
    } else {
        m_byCreateTime.erase({m_createTimeOf[i], pos});
        // Erased by iterator to remove one element; erasing by value would drop every line with
        // the same start.
        if (m_waitingStartOf[i]) m_waitingStarts.erase(m_waitingStarts.find(*m_waitingStartOf[i]));
        m_waitingStartOf[i].reset();
    }
    if (pos >= m_source->size()) { // gone (the store never shrinks between full sets; kept for safety)
        m_inWindow[i] = 0;
        return mark(pos);
    }
    const ItemList &l = m_lines[i] = m_source->at(pos);
    m_createTimeOf[i] = l.createTime().value_or(0);
    m_byCreateTime.insert({m_createTimeOf[i], pos});
    m_inWindow[i] = inWindow(l, m_window, m_now);
    if (m_inWindow[i] && waitsAtConfiguredStage(l, m_window)) {
        m_waitingStartOf[i] = waitStart(l);
        m_waitingStarts.insert(*m_waitingStartOf[i]);
    }
    mark(pos);
}

// Lines whose creation time lies between the range's old and new start entered or left the range.
void DisplayWindowLines::followClock(qint64 before, qint64 now) {
    // With a range of 2 hours and a clock going from 10:00 to 10:01, this picks lines created from
    // 8:00 up to but not including 8:01.
    const qint64 from = std::min(before, now) - rangeOf(m_window);
    const qint64 to = std::max(before, now) - rangeOf(m_window);
    if (from == to) return;
    // Collected first, because refresh erases and reinserts elements of the set being walked.
    QList<qsizetype> crossed;
    const auto end = m_byCreateTime.lower_bound({to, 0});
    for (auto it = m_byCreateTime.lower_bound({from, 0}); it != end; ++it)
        crossed.append(it->second);
    for (qsizetype pos : std::as_const(crossed))
        refresh(pos);
}

void DisplayWindowLines::mark(qsizetype pos) {
    if (m_allChanged || m_marked[std::size_t(pos)]) return;
    m_marked[std::size_t(pos)] = 1;
    m_changed.append(pos);
}

const ItemList *DisplayWindowLines::line(qsizetype pos) const {
    if (pos >= size() || !m_inWindow[std::size_t(pos)]) return nullptr;
    return &m_lines[std::size_t(pos)];
}

DisplayWindowLines::Changes DisplayWindowLines::takeChanges() {
    Changes out{m_allChanged, std::move(m_changed)};
    for (qsizetype pos : std::as_const(out.positions))
        m_marked[std::size_t(pos)] = 0;
    m_changed.clear();
    m_allChanged = false;
    return out;
}

bool DisplayWindowLines::timeoutJustPassed() const {
    const qint64 t1 = m_window.firstTimeoutMinutes * kMinute;
    // With a first timeout of 10 minutes and now at 1,200,000, a start must lie above 540,000 and
    // below 600,000; both ends are excluded.
    const auto it = m_waitingStarts.upper_bound(m_now - t1 - kMinute);
    return it != m_waitingStarts.end() && *it < m_now - t1;
}
