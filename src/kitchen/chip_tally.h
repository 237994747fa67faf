#pragma once

#include "kitchen/display_config.h"
#include "kitchen/home_card_data_provider_utils.h"

#include <array>
#include <map>

// The status chips' counts of an unfinished card list, kept as its cards come and go, so that reading
// them costs nothing that grows with the list. Every status but timeout is fixed when an entry comes;
// the timeout chip counts the entries and cards whose waiting start lies far enough back, found by
// moving a threshold over the waiting starts as the clock moves.
class ChipTally {
public:
    static constexpr std::size_t kSources = 4;
    static constexpr std::size_t kStatuses = 5;
    using Counts = std::array<HomeCardDataProviderUtils::EntryCount, kStatuses>;

    // An entry of a card as the chips see it: its units, where its waiting starts and which source and
    // status filters keep it (a bit per value; the timeout bit is not read).
    struct Entry {
        qint64 waitStart = 0;
        qint64 units = 0;
        quint8 sources = 0;
        quint8 statuses = 0;
    };

    // Counts (sign +1) or counts out (sign -1) `copies` equal cards made of `entries`.
    template <typename Entries> void addCards(const Entries &entries, qint64 copies, int sign);

    // The counts by status after the source filter, at `now` under `config`'s timeouts.
    Counts counts(KdsGoodsSourceType source, const DisplayConfig &config, qint64 now) const;

private:
    // Per source: entries (the first four) and cards (the last four) whose waiting starts at the key.
    using Waits = std::array<qint64, 2 * kSources>;
    void addStatic(std::size_t source, const std::array<qint64, kStatuses> &entries, qint64 copies, int sign);
    void addWait(qint64 start, std::size_t slot, qint64 n);
    void moveThreshold(qint64 threshold) const;

    std::array<std::array<qint64, kStatuses>, kSources> m_entries{};
    std::array<std::array<qint64, kStatuses>, kSources> m_cards{};
    std::map<qint64, Waits> m_waits;
    // The sums of m_waits over the keys up to m_threshold.
    mutable qint64 m_threshold = std::numeric_limits<qint64>::min();
    mutable Waits m_timedOut{};
};

template <typename Entries> void ChipTally::addCards(const Entries &entries, qint64 copies, int sign) {
    constexpr auto kTimeout = std::size_t(KdsGoodsStatusType::timeout);
    for (std::size_t s = 0; s < kSources; ++s) {
        std::array<qint64, kStatuses> kept{};
        std::optional<qint64> earliest;
        for (const Entry &e : entries) {
            if (!(e.sources >> s & 1) || e.units <= 0) continue;
            for (std::size_t st = 0; st < kStatuses; ++st)
                if (st != kTimeout && (e.statuses >> st & 1)) kept[st] += e.units;
            addWait(e.waitStart, s, sign * copies * e.units);
            earliest = std::min(earliest.value_or(e.waitStart), e.waitStart);
        }
        addStatic(s, kept, copies, sign);
        // A card counts for the timeout chip from when its earliest kept entry times out.
        if (earliest) addWait(*earliest, kSources + s, sign * copies);
    }
}
