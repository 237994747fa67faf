#include "kitchen/kept_card_list.h"

#include <QVarLengthArray>
#include <algorithm>

using namespace DisplayLineRules;

namespace {

qint64 orZero(const std::optional<qint64> &v) {
    return v.value_or(0);
}
bool isRefundEntry(const ItemList &e) {
    return e.isRefund() == QLatin1String("1");
}

// A plain decimal number of up to 18 digits (so it fits), -1 for any other text. Two such numbers are
// in the order of the texts as integers, leading zeros aside.
qint64 plainNumber(const std::optional<QString> &text) {
    if (!text || text->isEmpty() || text->size() > 18) return -1;
    qint64 n = 0;
    for (QChar c : *text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}

// Members of a group in card order: by createTime, then in the order the entries came.
bool memberBefore(qint64 createA, int passA, qsizetype posA, qint64 createB, int passB, qsizetype posB) {
    return std::tie(createA, passA, posA) < std::tie(createB, passB, posB);
}

} // namespace

bool KeptCardList::KeyLess::operator()(const SlotKey &a, const SlotKey &b) const {
    if (!finished) {
        // Earliest call first, then by itemId; pending-call cards last.
        if (a.pendingCall != b.pendingCall) return b.pendingCall;
        if (a.openTime != b.openTime) return a.openTime < b.openTime;
        if (a.itemNumber >= 0 && b.itemNumber >= 0) {
            if (a.itemNumber != b.itemNumber) return a.itemNumber < b.itemNumber;
        } else {
            if (itemIdLess(a.itemId, b.itemId)) return true;
            if (itemIdLess(b.itemId, a.itemId)) return false;
        }
    } else {
        // Latest finish first, then latest creation.
        if (a.stageTime != b.stageTime) return a.stageTime > b.stageTime;
        if (a.createTime != b.createTime) return a.createTime > b.createTime;
    }
    return a.rank < b.rank;
}

KeptCardList::KeptCardList(ListRecipe recipe, DisplayConfig config)
    : m_recipe(std::move(recipe)), m_config(std::move(config)), m_order(KeyLess{m_recipe.finished}) {}

void KeptCardList::setLine(qsizetype pos, const ItemList *line) {
    if (pos >= qsizetype(m_lines.size())) m_lines.resize(std::size_t(pos) + 1);
    LineRuns next = line ? runsOf(*line, m_recipe, m_config) : LineRuns{};
    std::vector<QString> touched;
    groupKeys(m_lines[std::size_t(pos)], touched);
    groupKeys(next, touched);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    // Every touched group leaves the order before its members change (the chips count a card out as it
    // was counted in) and before any is placed again: a line that moves to another group gives that group
    // the slot key its old group had, and placing first would find it taken.
    for (const QString &key : touched)
        unplaceGroup(key);
    removeLine(pos);
    addLine(pos, std::move(next));
    for (const QString &key : touched)
        placeGroup(key);
}

void KeptCardList::groupKeys(const LineRuns &runs, std::vector<QString> &keys) const {
    for (const EntryRun &run : runs.runs)
        if (grouped(run.entry)) keys.push_back(groupKey(run.entry));
}

bool KeptCardList::grouped(const ItemList &entry) const {
    return m_recipe.merge.sameInOrder && !MergeRules::alone(entry, m_recipe.options.nonMergeSpuList);
}

QString KeptCardList::groupKey(const ItemList &entry) const {
    return MergeRules::cardKey(entry, m_recipe.merge.acrossOrders, m_recipe.merge.comboItems,
                               m_recipe.finished);
}

KeptCardList::SlotKey KeptCardList::keyOf(const ItemList &first, Rank rank) const {
    SlotKey k{.rank = rank};
    if (m_recipe.finished) {
        k.stageTime = MergeRules::stageTime(first, m_recipe.options).value_or(0);
        k.createTime = orZero(first.createTime());
    } else {
        k.pendingCall = first.waitFlag() == QLatin1String("1");
        k.openTime = orZero(first.openTime());
        k.itemId = first.itemId();
        k.itemNumber = plainNumber(k.itemId);
    }
    return k;
}

void KeptCardList::removeLine(qsizetype pos) {
    LineRuns &old = m_lines[std::size_t(pos)];
    m_qualifying -= old.qualifies;
    for (const EntryRun &run : std::as_const(old.runs)) {
        m_units -= run.units;
        if (!grouped(run.entry)) {
            eraseSlot(keyOf(run.entry, {0, run.pass, pos, 0}));
            m_cards -= run.units;
            continue;
        }
        const QString key = groupKey(run.entry);
        std::vector<Member> &members = m_groups[key].members;
        const qint64 created = orZero(run.entry.createTime());
        auto it = std::lower_bound(members.begin(), members.end(), 0, [&](const Member &m, int) {
            return memberBefore(m.createTime, m.pass, m.pos, created, run.pass, pos);
        });
        if (it != members.end() && it->pos == pos && it->pass == run.pass) members.erase(it);
    }
    old = {};
}

void KeptCardList::addLine(qsizetype pos, LineRuns runs) {
    m_qualifying += runs.qualifies;
    for (const EntryRun &run : std::as_const(runs.runs)) {
        m_units += run.units;
        Member m = memberOf(run, pos);
        if (!grouped(run.entry)) {
            placeSlot(keyOf(run.entry, {0, run.pass, pos, 0}), Slot{.run = std::move(m)});
            m_cards += run.units;
            continue;
        }
        const QString key = groupKey(run.entry);
        std::vector<Member> &members = m_groups[key].members;
        auto it = std::lower_bound(members.begin(), members.end(), m, [](const Member &a, const Member &b) {
            return memberBefore(a.createTime, a.pass, a.pos, b.createTime, b.pass, b.pos);
        });
        members.insert(it, std::move(m));
    }
    m_lines[std::size_t(pos)] = std::move(runs);
}

void KeptCardList::unplaceGroup(const QString &key) {
    const auto found = m_groups.find(key);
    if (found == m_groups.end()) return;
    Group &g = found->second;
    for (const SlotKey &k : g.places)
        eraseSlot(k);
    m_cards -= qsizetype(g.places.size());
    g.places.clear();
}

// Puts a group's card (or its refund and other parts) back in the order after its members changed.
void KeptCardList::placeGroup(const QString &key) {
    const auto found = m_groups.find(key);
    if (found == m_groups.end()) return;
    Group &g = found->second;
    if (g.members.empty()) {
        m_groups.erase(found);
        return;
    }
    // The group stands where its first entry came.
    const Member *firstSeen = &g.members.front();
    bool refunds = false;
    for (const Member &m : g.members) {
        if (std::tie(m.pass, m.pos) < std::tie(firstSeen->pass, firstSeen->pos)) firstSeen = &m;
        refunds = refunds || m.entry.refundNum().value_or(0) != 0;
    }
    const auto place = [&](const ItemList &first, int part) {
        const SlotKey k = keyOf(first, {1, firstSeen->pass, firstSeen->pos, std::max(part, 0)});
        placeSlot(k, Slot{.group = &g, .part = part});
        g.places.push_back(k);
        ++m_cards;
    };
    // A finished card with refunded units shows them apart, before its other units.
    if (!m_recipe.finished || !refunds) return place(g.members.front().entry, -1);
    for (int part : {0, 1}) {
        const auto first = std::find_if(g.members.cbegin(), g.members.cend(), [&](const Member &m) {
            return isRefundEntry(m.entry) == (part == 0);
        });
        if (first != g.members.cend()) place(first->entry, part);
    }
}

KeptCardList::Member KeptCardList::memberOf(const EntryRun &run, qsizetype pos) const {
    Member m{run.pass, pos, run.entry, run.units, orZero(run.entry.createTime())};
    if (m_recipe.finished) return m;
    m.waitStart = waitStart(run.entry);
    for (KdsGoodsSourceType s : values<KdsGoodsSourceType>())
        m.sources |= quint8(HomeCardDataProviderUtils::keptBySource(run.entry, s) << int(s));
    for (KdsGoodsStatusType s : values<KdsGoodsStatusType>())
        m.statuses |= quint8(HomeCardDataProviderUtils::keptByStatus(run.entry, s) << int(s));
    return m;
}

ItemList KeptCardList::shown(const Member &m, qint64 now) const {
    return m_recipe.finished ? m.entry : annotatedFrom(m.entry, m.waitStart, m_config, now);
}

KdsCard KeptCardList::groupCard(const Slot &slot, qint64 now) const {
    KdsCard card;
    for (const Member &m : slot.group->members) {
        if (slot.part >= 0 && isRefundEntry(m.entry) != (slot.part == 0)) continue;
        const ItemList e = shown(m, now);
        for (int i = 0; i < m.units; ++i)
            card.append(e);
    }
    return card;
}

// Hands `out` the cards of one slot, in order, with their unit within the slot.
template <typename Out> void KeptCardList::slotCards(const Slot &slot, qint64 now, Out out) const {
    const int n = slot.run ? slot.run->units : 1;
    if (!slot.cached) {
        KdsCard card = slot.run ? KdsCard{shown(*slot.run, now)} : groupCard(slot, now);
        if (!m_recipe.finished) {
            for (int i = 0; i < n; ++i)
                out(i, card);
            return;
        }
        slot.cached = std::move(card);
    }
    for (int i = 0; i < n; ++i)
        out(i, *slot.cached);
}

std::optional<KdsCardList> KeptCardList::cards(qint64 now) const {
    if (m_qualifying == 0) return std::nullopt;
    KdsCardList out;
    out.reserve(m_cards);
    for (const auto &[key, slot] : m_order)
        slotCards(slot, now, [&](int, const KdsCard &card) { out.append(card); });
    return out;
}

std::vector<KeptCardList::PlacedCard> KeptCardList::placedCards(qint64 now) const {
    std::vector<PlacedCard> out;
    out.reserve(std::size_t(m_cards));
    // An entry, not a structured binding: clang before 16 cannot capture a binding in the lambda.
    for (const auto &entry : m_order)
        slotCards(entry.second, now, [&](int unit, const KdsCard &card) {
            out.push_back({{entry.first, unit}, card});
        });
    return out;
}

bool KeptCardList::before(bool finished, const Place &a, const Place &b) {
    const KeyLess less{finished};
    if (less(a.slot, b.slot)) return true;
    if (less(b.slot, a.slot)) return false;
    return a.unit < b.unit;
}

void KeptCardList::setRecording(bool on) {
    m_recording = on;
    m_gone.clear();
    m_placed.clear();
    m_byMinute.clear();
    m_takenAt.reset();
    m_aged.clear();
    for (auto &entry : m_order) {
        entry.second.minute.reset();
        indexMinute(entry);
    }
}

void KeptCardList::placeSlot(const SlotKey &k, Slot slot) {
    const auto [it, placed] = m_order.emplace(k, std::move(slot));
    if (!placed) return;
    countChips(it->second, 1);
    indexMinute(*it);
    if (m_recording) m_placed.push_back(k);
}

void KeptCardList::eraseSlot(const SlotKey &k) {
    const auto it = m_order.find(k);
    if (it != m_order.end()) {
        countChips(it->second, -1);
        if (it->second.minute) m_byMinute.erase(*it->second.minute);
        m_order.erase(it);
    }
    if (m_recording) m_gone.push_back(k);
}

void KeptCardList::countChips(const Slot &slot, int sign) {
    if (m_recipe.finished) return;
    const auto entry = [](const Member &m, qint64 units) {
        return ChipTally::Entry{m.waitStart, units, m.sources, m.statuses};
    };
    // A run is `units` cards of one entry each.
    if (slot.run) return m_chips.addCards(std::array{entry(*slot.run, 1)}, slot.run->units, sign);
    QVarLengthArray<ChipTally::Entry, 8> entries;
    for (const Member &m : slot.group->members)
        entries.append(entry(m, m.units));
    m_chips.addCards(entries, 1, sign);
}

qint64 KeptCardList::shownWaitStart(const Slot &slot) const {
    return slot.run ? slot.run->waitStart : slot.group->members.front().waitStart;
}

namespace {

constexpr qint64 kMinute = 60'000;

// Where in a minute a time falls.
qint64 inMinute(qint64 t) {
    return (t % kMinute + kMinute) % kMinute;
}

} // namespace

void KeptCardList::indexMinute(const OrderEntry &e) {
    if (!m_recording || m_recipe.finished) return;
    // The shown minutes move on when the time since the waiting start passes a whole minute.
    e.second.minute = m_byMinute.emplace(inMinute(shownWaitStart(e.second)), &e);
}

// Finds the slots whose shown waiting time moved on to another minute since the last take.
void KeptCardList::minuteChanges(qint64 now) {
    if (!m_recording || m_recipe.finished) return;
    const std::optional<qint64> from = std::exchange(m_takenAt, now);
    if (!from || now == *from) return;
    const auto take = [this](auto first, auto last) {
        for (auto it = first; it != last; ++it)
            m_aged.push_back(it->second);
    };
    if (now < *from || now - *from >= kMinute) return take(m_byMinute.cbegin(), m_byMinute.cend());
    const qint64 a = inMinute(*from);
    const qint64 b = inMinute(now);
    if (a < b) return take(m_byMinute.upper_bound(a), m_byMinute.upper_bound(b));
    take(m_byMinute.upper_bound(a), m_byMinute.cend());
    take(m_byMinute.cbegin(), m_byMinute.upper_bound(b));
}

KeptCardList::Changes KeptCardList::takeTouched(qint64 now) {
    minuteChanges(now);
    const KeyLess less = m_order.key_comp();
    const auto same = [&](const SlotKey &a, const SlotKey &b) { return !less(a, b) && !less(b, a); };
    for (std::vector<SlotKey> *keys : {&m_gone, &m_placed}) {
        std::sort(keys->begin(), keys->end(), less);
        keys->erase(std::unique(keys->begin(), keys->end(), same), keys->end());
    }
    Changes t;
    for (const SlotKey &k : m_placed) {
        const auto it = m_order.find(k);
        if (it == m_order.end()) continue; // put in and taken out again
        slotCards(it->second, now, [&](int unit, const KdsCard &card) {
            t.placed.push_back({{k, unit}, card});
        });
    }
    agedCards(now, t);
    t.gone = std::move(m_gone);
    m_gone.clear();
    m_placed.clear();
    m_aged.clear();
    return t;
}

// The cards of the aged slots that were neither taken out nor put in (those come with the others). A
// slot's rank names it while it is in the order, so ranks tell them apart without comparing keys.
void KeptCardList::agedCards(qint64 now, Changes &t) const {
    if (m_aged.empty()) return;
    std::vector<Rank> moved;
    moved.reserve(m_gone.size() + m_placed.size());
    for (const std::vector<SlotKey> *keys : {&m_gone, &m_placed})
        for (const SlotKey &k : *keys)
            moved.push_back(k.rank);
    std::sort(moved.begin(), moved.end());
    t.aged.reserve(m_aged.size());
    for (const OrderEntry *e : m_aged) {
        if (std::binary_search(moved.cbegin(), moved.cend(), e->first.rank)) continue;
        slotCards(e->second, now, [&](int unit, const KdsCard &card) {
            t.aged.push_back({{e->first, unit}, card});
        });
    }
}

std::array<HomeCardDataProviderUtils::EntryCount, 5>
KeptCardList::chipCounts(qint64 now, KdsGoodsSourceType source) const {
    return m_chips.counts(source, m_config, now);
}
