#pragma once

#include "kitchen/chip_tally.h"
#include "kitchen/display_line_rules.h"
#include "kitchen/kds_card.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

// One card list of the display pipeline kept between recomputations: each line's entries as runs of
// (line, units), the groups of merged entries, and the cards in display order. A changed line moves only
// its own runs and the groups it leaves or joins; reading the list expands the runs into cards (the
// entries of an unfinished list get the waiting time of the read, so the clock touches nothing here).
// The cards and their order are those of mergeSameGoods over the same entries.
class KeptCardList {
public:
    // Where a card stands before the sort keys apply: cards of their own before groups, then in the
    // order in which the entries came (count, line), a group's refund part before its other part. It also
    // names the card: a card keeps its rank while its line (or its group's first line) stays.
    struct Rank {
        int grouped = 0;
        int pass = 0;
        qsizetype pos = 0;
        int part = 0;
        auto operator<=>(const Rank &) const = default;
    };
    // A slot of the order: a run of cards of one entry each, or one card of a group (or of its part).
    struct SlotKey {
        bool pendingCall = false;
        qint64 openTime = 0;
        std::optional<QString> itemId{};
        // The itemId as a number when it is a plain one of up to 18 digits (as the main cashier's are),
        // so that the order compares two numbers instead of two texts; -1 otherwise.
        qint64 itemNumber = -1;
        qint64 stageTime = 0;
        qint64 createTime = 0;
        Rank rank;
    };
    // Where one card stands: its slot and, in a run, which of the run's cards it is.
    struct Place {
        SlotKey slot;
        int unit = 0;
        bool sameCard(const Place &o) const { return slot.rank == o.slot.rank && unit == o.unit; }
    };
    struct PlacedCard {
        Place place;
        KdsCard card;
    };
    // The order of the cards of a list (finished lists sort otherwise than unfinished ones).
    static bool before(bool finished, const Place &a, const Place &b);
    bool finished() const { return m_recipe.finished; }

    KeptCardList(DisplayLineRules::ListRecipe recipe, DisplayConfig config);

    // What the line at `pos` gives the list from now on (null: nothing, it left the display range).
    void setLine(qsizetype pos, const ItemList *line);
    // The cards at `now`; none when no line has a non-zero count of the list.
    std::optional<KdsCardList> cards(qint64 now) const;
    // The number of entries of all cards (saturated: lines may count up to 100,000 units each).
    int entryCount() const { return int(std::min<qint64>(m_units, std::numeric_limits<int>::max())); }
    qsizetype cardCount() const { return m_cards; }
    // Whether a line has a non-zero count of the list (else cards() is none).
    bool qualifies() const { return m_qualifying != 0; }
    // The status chips' counts over cards(now) after the source filter, by status (unfinished lists).
    std::array<HomeCardDataProviderUtils::EntryCount, 5> chipCounts(qint64 now,
                                                                    KdsGoodsSourceType source) const;

    // Every card with its place, in order, at `now`.
    std::vector<PlacedCard> placedCards(qint64 now) const;
    // What changed since the last takeTouched while recording: the slots taken out of the order, and the
    // cards (at `now`) of the slots put in that are still there. A slot put back is in both. An unfinished
    // list also hands on, as aged, the cards (at `now`) of the slots that stayed as they were but whose
    // shown waiting time (whole minutes) moved on since: same places, new faces.
    struct Changes {
        std::vector<SlotKey> gone;
        std::vector<PlacedCard> placed;
        std::vector<PlacedCard> aged;
    };
    Changes takeTouched(qint64 now);
    // Only the list a screen follows records what changed (others would keep it for nobody).
    void setRecording(bool on);

private:
    struct Member {
        int pass = 0;
        qsizetype pos = 0;
        ItemList entry;
        int units = 0;
        qint64 createTime = 0;
        // Unfinished lists: what reading and counting the entry needs, taken when it came, so that
        // neither touches the line's fields again.
        qint64 waitStart = 0;
        quint8 sources = 0;  // bit per source filter that keeps it
        quint8 statuses = 0; // bit per status filter that keeps it, timeout aside (it moves with the clock)
    };
    struct KeyLess {
        bool finished = false;
        bool operator()(const SlotKey &a, const SlotKey &b) const;
    };
    struct Group {
        std::vector<Member> members; // in card order: by createTime, then as the entries came
        std::vector<SlotKey> places; // where its card (or its two parts) stands in the order
    };
    struct Slot {
        std::optional<Member> run{};
        const Group *group = nullptr;
        int part = -1; // -1: the whole group; 0: its refund entries; 1: its other entries
        mutable std::optional<KdsCard> cached{}; // finished lists do not change with the clock
        // While recording, unfinished lists: its place in m_byMinute.
        mutable std::optional<std::multimap<qint64, const std::pair<const SlotKey, Slot> *>::iterator>
            minute{};
    };
    using OrderEntry = std::pair<const SlotKey, Slot>;

    void removeLine(qsizetype pos);
    void addLine(qsizetype pos, DisplayLineRules::LineRuns runs);
    void groupKeys(const DisplayLineRules::LineRuns &runs, std::vector<QString> &keys) const;
    void unplaceGroup(const QString &key);
    void placeGroup(const QString &key);
    bool grouped(const ItemList &entry) const;
    QString groupKey(const ItemList &entry) const;
    SlotKey keyOf(const ItemList &first, Rank rank) const;
    Member memberOf(const DisplayLineRules::EntryRun &run, qsizetype pos) const;
    ItemList shown(const Member &m, qint64 now) const;
    KdsCard groupCard(const Slot &slot, qint64 now) const;
    template <typename Out> void slotCards(const Slot &slot, qint64 now, Out out) const;
    void placeSlot(const SlotKey &k, Slot slot);
    void eraseSlot(const SlotKey &k);
    void countChips(const Slot &slot, int sign);
    // The start of the shown card's waiting time (that of its first entry).
    qint64 shownWaitStart(const Slot &slot) const;
    void indexMinute(const OrderEntry &e);
    void agedCards(qint64 now, Changes &t) const;
    void minuteChanges(qint64 now);

    DisplayLineRules::ListRecipe m_recipe;
    DisplayConfig m_config;
    std::map<SlotKey, Slot, KeyLess> m_order;
    std::unordered_map<QString, Group> m_groups;
    std::vector<DisplayLineRules::LineRuns> m_lines;
    int m_qualifying = 0;
    qint64 m_units = 0;
    qsizetype m_cards = 0;
    bool m_recording = false;
    std::vector<SlotKey> m_gone;
    std::vector<SlotKey> m_placed;
    ChipTally m_chips; // unfinished lists
    // While recording an unfinished list: its slots by where in a minute their shown waiting time moves
    // on to the next minute, and the time of the last takeTouched.
    std::multimap<qint64, const OrderEntry *> m_byMinute;
    std::vector<const OrderEntry *> m_aged; // slots whose minutes moved on, found by the last take
    std::optional<qint64> m_takenAt;
};
