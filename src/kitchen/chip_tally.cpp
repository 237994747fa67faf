/*
 * Keeps running sums per source so that reading counts is a lookup. Statuses other than timeout
 * sit in plain tables; waiting starts sit in an ordered map, and m_timedOut holds their sum up to
 * m_threshold, which each read first moves to the current time.
 */
#include "kitchen/chip_tally.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kMinute = 60'000;
constexpr auto kTimeout = std::size_t(KdsGoodsStatusType::timeout);

// Counts saturate rather than wrap.
int saturated(qint64 n) {
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

} // namespace

void ChipTally::addStatic(std::size_t source, const std::array<qint64, kStatuses> &entries, qint64 copies,
                          int sign) {
    const bool everyCard = source == std::size_t(KdsGoodsSourceType::all);
    for (std::size_t st = 0; st < kStatuses; ++st) {
        if (st == kTimeout) continue;
        // Three copies of a card with 2 units in a status add 6 entries but 3 cards. Counting out
        // must pass the same entries to cancel this exactly.
        m_entries[source][st] += sign * copies * entries[st];
        // With both filters at "all" a card stays even without entries, as the filter keeps it.
        const bool kept = entries[st] > 0 || (everyCard && st == std::size_t(KdsGoodsStatusType::all));
        m_cards[source][st] += kept ? sign * copies : 0;
    }
}

void ChipTally::addWait(qint64 start, std::size_t slot, qint64 n) {
    if (n == 0) return;
    Waits &w = m_waits[start];
    w[slot] += n;
    // A start the threshold has already passed will not be visited again on its way forward, so
    // the sum is corrected here.
    if (start <= m_threshold) m_timedOut[slot] += n;
    if (std::all_of(w.cbegin(), w.cend(), [](qint64 v) { return v == 0; })) m_waits.erase(start);
}

void ChipTally::moveThreshold(qint64 threshold) const {
    const auto add = [this](const Waits &w, int sign) {
        for (std::size_t i = 0; i < w.size(); ++i)
            m_timedOut[i] += sign * w[i];
    };
    // The old threshold's key is already counted, hence upper_bound: going from 100 to 200 adds
    // keys 101 to 200, and going back subtracts the same keys.
    if (threshold > m_threshold) {
        for (auto it = m_waits.upper_bound(m_threshold); it != m_waits.end() && it->first <= threshold; ++it)
            add(it->second, 1);
    } else {
        for (auto it = m_waits.upper_bound(threshold); it != m_waits.end() && it->first <= m_threshold; ++it)
            add(it->second, -1);
    }
    m_threshold = threshold;
}

// With timeouts of 10 and 20 minutes the threshold is now less 600,000 ms, and a start exactly
// there counts as timed out.
ChipTally::Counts ChipTally::counts(KdsGoodsSourceType source, const DisplayConfig &config,
                                    qint64 now) const {
    // An entry has timed out once it waited the shorter of the two timeouts.
    moveThreshold(now - std::min(qint64(config.firstTimeoutMinutes) * kMinute,
                                 qint64(config.secondTimeoutMinutes) * kMinute));
    const auto s = std::size_t(source);
    Counts out{};
    for (std::size_t st = 0; st < kStatuses; ++st) {
        const bool timeout = st == kTimeout;
        out[st].entries = saturated(timeout ? m_timedOut[s] : m_entries[s][st]);
        out[st].cards = saturated(timeout ? m_timedOut[kSources + s] : m_cards[s][st]);
    }
    return out;
}
