/*
 * Turns kitchen cards into formatted rows and keeps views in step with the smallest changes it
 * can. Cards arrive as a whole list, which applyList compares by key, or as the feed's
 * differences, which applyChanges finds by place. Both paths reuse a face while its card looks the
 * same, and both end with cardsApplied. The rows, their order by place and the index of places by
 * first line must agree; sync rebuilds that index, and the difference path updates it card by
 * card. Pending marks, change texts and allergens are worked out on reading, so their sources must
 * announce changes separately.
 */
#include "ui/models/home_card_model.h"
#include "device/loop_watchdog.h"

#include "kitchen/all_day_counts.h"
#include "kitchen/allergen_words.h"
#include "kitchen/card_highlight_settings.h"
#include "kitchen/line_change_tracker.h"
#include "state/provider_container.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QSet>

namespace {

// The tags go out as maps with a real QColor, since a view can't read the packed number as a
// colour; the alpha part is kept.
QVariantList tagList(const QList<CardTag> &tags) {
    QVariantList out;
    for (const CardTag &t : tags)
        out << QVariantMap{{QStringLiteral("key"), t.key},
                           {QStringLiteral("color"), QColor::fromRgba(t.color)}};
    return out;
}

} // namespace

HomeCardModel::HomeCardModel(ProviderContainer *container, QObject *parent)
    : QAbstractListModel(parent), m_container(container),
      m_feed(new CardViewFeed(container->homeCardData(), this)) {
    // The connections stand before the first update at the end, so that a signal sent during it
    // already reaches the model.
    connect(m_feed, &CardViewFeed::reset, this, &HomeCardModel::sync);
    connect(m_feed, &CardViewFeed::changed, this, &HomeCardModel::applyChanges);
    connect(container, &ProviderContainer::isEveryWorkModeFinishStatusProviderChanged, this,
            &HomeCardModel::sync);
    connect(container, &ProviderContainer::kdsCardDisplayTemplateProviderChanged, this, &HomeCardModel::sync);
    watchLayout();
    m_feed->update();
}

// Without a container there is no feed to read: such a model is filled through setCards, and
// setDishFilter only stores its key.
HomeCardModel::HomeCardModel(QObject *parent) : QAbstractListModel(parent), m_container(nullptr) {
    watchLayout();
}

namespace {
// One clock for all the models in the program. While it is empty, tapNow falls back to the
// milliseconds of Qt's deadline clock.
std::function<qint64()> &tapClock() {
    static std::function<qint64()> clock;
    return clock;
}
qint64 tapNow() {
    return tapClock() ? tapClock()() : QDeadlineTimer::current().deadline();
}
} // namespace

void HomeCardModel::setTapClock(std::function<qint64()> clock) {
    tapClock() = std::move(clock);
}

// Reports the first row whose position may have changed; rows above it still stand where they did.
// Layout changes and taps must be stamped by the same clock, or the guard would compare unrelated
// times.
void HomeCardModel::watchLayout() {
    const auto from = [this](int row) { m_tapGuard.layoutChanged(row, tapNow()); };
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [from](const QModelIndex &, int first, int) { from(first); });
    connect(this, &QAbstractItemModel::rowsRemoved, this,
            [from](const QModelIndex &, int first, int) { from(first); });
    connect(this, &QAbstractItemModel::rowsMoved, this,
            [from](const QModelIndex &, int start, int, const QModelIndex &, int row) {
                // A move shifts the rows between both ends. From row 7 to 3 it reports 3; from row
                // 2 to 6 it reports 2.
                from(qMin(start, row));
            });
    connect(this, &QAbstractItemModel::modelReset, this, [from] { from(0); });
    connect(this, &QAbstractItemModel::layoutChanged, this, [from] { from(0); });
}

bool HomeCardModel::acceptTap(int row, bool requestInFlight) {
    return m_tapGuard.accept(row, tapNow(), requestInFlight);
}

int HomeCardModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant HomeCardModel::data(const QModelIndex &index, int role) const {
    // Refuses a stale or foreign index before the row is read, so that at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const Row &r = m_rows.at(index.row());
    const CardFace &f = r.face;
    switch (Role(role)) {
    case KeyRole:
        return r.key;
    case TableTextRole:
        return f.tableText;
    case DishNameRole:
        return f.dishName;
    case TagsRole:
        return tagList(f.tags);
    case RemarkRole:
        return f.remark;
    case LevelRole:
        return f.level;
    case OpacityRole:
        return f.opacity;
    case ElapsedHoursRole:
        return f.elapsedHours;
    case ElapsedMinutesRole:
        return f.elapsedMinutes;
    case TimeKeyRole:
        return f.timeKey;
    case TimeArgsRole:
        return f.timeArgs;
    case ShownQuantityRole:
        return f.shownQuantity;
    case TotalRole:
        return f.total;
    case UnitRole:
        return f.unit;
    case QuantityBoxRole:
        return f.quantityBox;
    case QuantityPrefixRole:
        return f.quantityPrefix;
    case QuantityTextRole:
        return f.quantityText;
    case DetailsForLinesRole:
        return f.detailsForLines;
    case TextLinesRole:
        return f.textLines;
    case HeaderColorRole:
        return QColor::fromRgba(f.headerColor);
    case TitleColorRole:
        return QColor::fromRgba(f.titleColor);
    case DetailsColorRole:
        return QColor::fromRgba(f.detailsColor);
    case TimeColorRole:
        return QColor::fromRgba(f.timeColor);
    case QuantityColorRole:
        return QColor::fromRgba(f.quantityColor);
    case PendingCallRole:
        return f.pendingCall;
    case LineCountRole:
        return int(r.card.size());
    case PendingBumpRole:
        // This and the four roles after it are computed from the row's lines and outside sources
        // at each reading, apart from the stored face.
        return isPending(index.row());
    case ChangeMarkedRole:
        return !changeTexts(index.row()).isEmpty();
    case ChangeTextsRole:
        return changeTexts(index.row());
    case AllergenItemsRole:
        return allergenItems(index.row());
    }
    // Reached for roles outside the enum, such as Qt::DisplayRole.
    return {};
}

QHash<int, QByteArray> HomeCardModel::roleNames() const {
    return {{KeyRole, "cardKey"},
            {TableTextRole, "tableText"},
            {DishNameRole, "dishName"},
            {TagsRole, "tags"},
            {RemarkRole, "remark"},
            {LevelRole, "level"},
            {OpacityRole, "cardOpacity"},
            {ElapsedHoursRole, "elapsedHours"},
            {ElapsedMinutesRole, "elapsedMinutes"},
            {TimeKeyRole, "timeKey"},
            {TimeArgsRole, "timeArgs"},
            {ShownQuantityRole, "shownQuantity"},
            {TotalRole, "total"},
            {UnitRole, "unit"},
            {QuantityBoxRole, "quantityBox"},
            {QuantityPrefixRole, "quantityPrefix"},
            {QuantityTextRole, "quantityText"},
            {DetailsForLinesRole, "detailsForLines"},
            {TextLinesRole, "textLines"},
            {HeaderColorRole, "headerColor"},
            {TitleColorRole, "titleColor"},
            {DetailsColorRole, "detailsColor"},
            {TimeColorRole, "timeColor"},
            {QuantityColorRole, "quantityColor"},
            {PendingCallRole, "pendingCall"},
            {LineCountRole, "lineCount"},
            {PendingBumpRole, "pendingBump"},
            {ChangeMarkedRole, "changeMarked"},
            {ChangeTextsRole, "changeTexts"},
            {AllergenItemsRole, "allergenItems"}};
}

void HomeCardModel::setPendingSource(std::function<bool(const QString &)> isPending) {
    // An empty function is allowed: isPending then answers false for each row.
    m_isPending = std::move(isPending);
    pendingChanged();
}

void HomeCardModel::pendingChanged() {
    if (m_rows.isEmpty()) return;
    // Which rows are affected isn't known here, so the whole range is told, but for one role only,
    // and views needn't read the faces again.
    emit dataChanged(index(0), index(int(m_rows.size()) - 1), {PendingBumpRole});
}

bool HomeCardModel::isPending(int row) const {
    if (!m_isPending || row < 0 || row >= count()) return false;
    // One pending line is enough to mark the whole card. A line without an id is asked about as an
    // empty string.
    for (const ItemList &entry : m_rows.at(row).card)
        if (m_isPending(entry.itemId().value_or(QString()))) return true;
    return false;
}

QStringList HomeCardModel::itemIds(int row) const {
    QStringList ids;
    if (row < 0 || row >= count()) return ids;
    for (const ItemList &entry : m_rows.at(row).card) {
        const QString id = entry.itemId().value_or(QString());
        // Several entries can share an item id; each id is listed once, in the order of its first
        // line. Lines without an id together give one empty string.
        if (!ids.contains(id)) ids << id;
    }
    return ids;
}

void HomeCardModel::setHighlightSources(const LineChangeTracker *changes,
                                        const CardHighlightSettings *settings) {
    // Either source may be null: changeTexts or allergenItems then answers with an empty list.
    m_changes = changes;
    m_highlights = settings;
    highlightsChanged();
}

void HomeCardModel::highlightsChanged() {
    if (m_rows.isEmpty()) return;
    emit dataChanged(index(0), index(int(m_rows.size()) - 1),
                     {ChangeMarkedRole, ChangeTextsRole, AllergenItemsRole});
}

void HomeCardModel::linesChanged(const QStringList &itemIds) {
    // A set, because each line of each card is looked up in it.
    const QSet<QString> ids(itemIds.cbegin(), itemIds.cend());
    const auto marked = [&](const Row &r) {
        return std::any_of(r.card.cbegin(), r.card.cend(),
                           [&](const ItemList &e) { return ids.contains(e.itemId().value_or(QString())); });
    };
    // One signal per run of neighbouring rows that hold one of the lines.
    for (int row = 0; row < count(); ++row) {
        if (!marked(m_rows.at(row))) continue;
        int last = row;
        while (last + 1 < count() && marked(m_rows.at(last + 1)))
            ++last;
        // With the lines found in rows 2, 3 and 5, this sends 2 to 3 and then 5 alone. Allergens
        // are left out, as they don't depend on the tracker.
        emit dataChanged(index(row), index(last), {ChangeMarkedRole, ChangeTextsRole});
        // The loop's own step then goes on behind the run.
        row = last;
    }
}

// The differences of the card's lines still to be seen, each once: {key, args} for the screen to translate.
QVariantList HomeCardModel::changeTexts(int row) const {
    QVariantList out;
    // Leaves early in the common case, before the ids of the card are collected.
    if (!m_changes || m_changes->isEmpty()) return out;
    QList<LineDifference> seen;
    for (const QString &id : itemIds(row)) {
        const std::optional<LineChange> change = m_changes->change(id);
        if (!change) continue;
        for (const LineDifference &d : change->differences) {
            // Two lines of one card may carry an equal difference; the card shows it once.
            if (seen.contains(d)) continue;
            seen.append(d);
            out << QVariantMap{{QStringLiteral("key"), d.key}, {QStringLiteral("args"), d.args}};
        }
    }
    return out;
}

// The options and remark items of the card's first line (those its face shows) that hold an allergen word.
QStringList HomeCardModel::allergenItems(int row) const {
    if (!m_highlights || row < 0 || row >= count()) return {};
    const QStringList words = m_highlights->activeWords();
    if (words.isEmpty() || m_rows.at(row).card.isEmpty()) return {};
    const ItemList &first = m_rows.at(row).card.first();
    return AllergenWords::flaggedItems(
        {first.propertyValue().value_or(QString()), first.method().value_or(QString()),
         first.attach().value_or(QString()), first.remark().value_or(QString())},
        words);
}

// This and the two getters below answer an out of range row with an empty or zero value, so a row
// that has just vanished can be asked about.
KdsCard HomeCardModel::card(int row) const {
    return row >= 0 && row < count() ? m_rows.at(row).card : KdsCard();
}

int HomeCardModel::total(int row) const {
    return row >= 0 && row < count() ? m_rows.at(row).face.total : 0;
}

QString HomeCardModel::key(int row) const {
    return row >= 0 && row < count() ? m_rows.at(row).key : QString();
}

// A line can head several cards, so its id alone isn't a unique key. Cards headed by a, b, a get
// "a#0", "b#0", "a#1". renumber must build keys the same way, or the next full list would take
// unchanged cards for new ones.
QStringList HomeCardModel::keysOf(const KdsCardList &cards) {
    QStringList keys;
    keys.reserve(cards.size());
    QHash<QString, int> seen;
    seen.reserve(cards.size());
    for (const KdsCard &card : cards) {
        const QString id = card.isEmpty() ? QString() : card.first().itemId().value_or(QString());
        keys << id + QLatin1Char('#') + QString::number(seen[id]++);
    }
    return keys;
}

void HomeCardModel::setDishFilter(const QString &key) {
    if (key == m_dishFilter) return;
    m_dishFilter = key;
    // The key is stored first, as sync reads it to choose the cards.
    if (m_container) sync();
}

namespace {

// An empty card and a first line without an id both give an empty string, just as in keysOf, so
// both ways of numbering group the cards alike.
QString firstLineOf(const KdsCard &card) {
    return card.isEmpty() ? QString() : card.first().itemId().value_or(QString());
}

} // namespace

void HomeCardModel::sync() {
    LoopWatchdog::markStarted("card model update");
    KdsCardList cards;
    std::vector<Place> places;
    for (CardViewFeed::Card &c : m_feed->cards()) {
        // The filter decides whether a card is shown at all; a card that holds the dish keeps its
        // other lines too.
        if (!m_dishFilter.isEmpty() && AllDayCounts::onlyDish({c.card}, m_dishFilter).isEmpty()) continue;
        cards.append(std::move(c.card));
        // Cards and places are filled side by side: applyList pairs them by position.
        places.push_back(std::move(c.place));
    }
    applyList(cards, places, m_container->isEveryWorkModeFinishStatusProvider(),
              m_container->kdsCardDisplayTemplateProvider());
    // Built anew from the finished rows. As these stand in the order of their places, each line's
    // list comes out sorted, which indexPlace and renumber rely on.
    m_placesOfLine.clear();
    for (const Row &r : std::as_const(m_rows))
        m_placesOfLine[firstLineOf(r.card)].push_back(r.place);
}

void HomeCardModel::setCards(const KdsCardList &cards, bool finished,
                             KdsCardDisplayTemplateType cardTemplate) {
    // With no places given, each row gets an empty one. The lookups by place can't tell such rows
    // apart, so these lists must be updated as a whole.
    applyList(cards, {}, finished, cardTemplate);
}

void HomeCardModel::applyList(const KdsCardList &cards, const std::vector<Place> &places, bool finished,
                              KdsCardDisplayTemplateType cardTemplate) {
    // A card whose lines look as before keeps its face when the view and template stay, so a push formats
    // only the cards it changed.
    const bool sameView = finished == m_finished && cardTemplate == m_template;
    // Taken before any row moves: these are old positions, good for reading old cards and for
    // marking who stays. Once the removals begin, only the presence of a key still counts.
    const QHash<QString, qsizetype> current = rowsByKey();
    m_finished = finished;
    m_template = cardTemplate;
    QList<Row> next;
    std::vector<bool> stays(std::size_t(m_rows.size()), false);
    const QStringList keys = keysOf(cards);
    next.reserve(cards.size());
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const qsizetype old = current.value(keys.at(i), -1);
        if (old >= 0) stays[std::size_t(old)] = true;
        const Place place = places.empty() ? Place{} : places[std::size_t(i)];
        // The face is left empty in the new list and marked as kept; emitChanges then leaves the
        // row's own face alone.
        if (sameView && old >= 0 && CardFormatter::sameFace(m_rows.at(old).card, cards.at(i)))
            next.append({keys.at(i), cards.at(i), {}, true, place}); // keeps the current face
        else
            next.append({keys.at(i), cards.at(i), CardFormatter::format(cards.at(i), finished, cardTemplate),
                         false, place});
    }
    const int before = count();
    // The order matters: removals use the old positions, placing expects that only kept rows
    // remain, and emitChanges expects both lists to match row by row.
    removeGone(stays);
    placeAndInsert(next, current);
    emitChanges(next);
    if (count() != before) emit countChanged();
    emit cardsApplied();
}

void HomeCardModel::retranslate() {
    if (m_rows.isEmpty()) return;
    // Faces are formatted when cards arrive, not when they are read, so each one must be made
    // again. The lines, keys and order stay, and no row is moved.
    for (Row &r : m_rows)
        r.face = CardFormatter::format(r.card, m_finished, m_template);
    emit dataChanged(index(0), index(count() - 1));
}

// The home grid's rows stand in the order of their places: a binary search finds a card's row.
int HomeCardModel::lowerRow(const Place &place) const {
    const auto it =
        std::lower_bound(m_rows.cbegin(), m_rows.cend(), place,
                         [this](const Row &r, const Place &p) { return m_feed->before(r.place, p); });
    return int(it - m_rows.cbegin());
}

int HomeCardModel::rowAt(const Place &place) const {
    const int row = lowerRow(place);
    // The card must be the same and must stand equally in the order. A card looked up by a place
    // its row no longer carries gives -1, so callers pass the place the row has now.
    return row < count() && m_rows.at(row).place.sameCard(place) &&
                   !m_feed->before(place, m_rows.at(row).place)
               ? row
               : -1;
}

void HomeCardModel::indexPlace(const QString &id, const Place &place) {
    std::vector<Place> &places = m_placesOfLine[id];
    // Kept sorted, so that walking a line's places meets its rows from top to bottom and numbers
    // them in that order.
    places.insert(std::lower_bound(places.begin(), places.end(), place,
                                   [this](const Place &a, const Place &b) { return m_feed->before(a, b); }),
                  place);
}

void HomeCardModel::unindexPlace(const QString &id, const Place &place) {
    const auto found = m_placesOfLine.find(id);
    if (found == m_placesOfLine.end()) return;
    std::vector<Place> &places = *found;
    // Compares the card, not its standing, so the entry goes even if its order has changed.
    std::erase_if(places, [&](const Place &p) { return p.sameCard(place); });
    if (places.empty()) m_placesOfLine.erase(found);
}

void HomeCardModel::removeRowAt(int row) {
    // The index entry goes first, as it is found through the row's card and place, which the
    // removal destroys.
    unindexPlace(firstLineOf(m_rows.at(row).card), m_rows.at(row).place);
    beginRemoveRows({}, row, row);
    m_rows.remove(row);
    endRemoveRows();
}

// Moves a row to where the card's place stands (the row still carries its old place) and gives it the
// card; returns its new row.
int HomeCardModel::moveRowTo(int row, const CardViewFeed::Card &c) {
    // Uses the old first line and old place; both are overwritten below, and the new card may
    // begin with another line.
    unindexPlace(firstLineOf(m_rows.at(row).card), m_rows.at(row).place);
    const int at = lowerRow(c.place);
    // The search still counted the row at its old place. From row 1 with a result of 4, the row
    // ends at 3, and Qt is given 4, counted before the move.
    const int target = at > row ? at - 1 : at;
    if (target != row) {
        beginMoveRows({}, row, row, {}, target > row ? target + 1 : target);
        // Out and in again: the rows between shift as plain memory (a rotation would move them one by one).
        Row moving = m_rows.takeAt(row);
        m_rows.insert(target, std::move(moving));
        endMoveRows();
    }
    // The new place is set only once the row stands there, so the list stays sorted for the next
    // search.
    m_rows[target].place = c.place;
    m_rows[target].card = c.card;
    indexPlace(firstLineOf(c.card), c.place);
    return target;
}

void HomeCardModel::insertRow(const CardViewFeed::Card &c) {
    const int row = lowerRow(c.place);
    beginInsertRows({}, row, row);
    m_rows.insert(row,
                  Row{{}, c.card, CardFormatter::format(c.card, m_finished, m_template), false, c.place});
    endInsertRows();
    indexPlace(firstLineOf(c.card), c.place);
}

// A row's key counts the earlier rows of its first line: sets the keys of one line's rows anew.
void HomeCardModel::renumber(const QString &id, std::vector<Place> &changed) {
    const auto found = m_placesOfLine.constFind(id);
    if (found == m_placesOfLine.cend()) return;
    int n = 0;
    for (const Place &place : *found) {
        const int row = rowAt(place);
        const QString key = id + QLatin1Char('#') + QString::number(n++);
        if (row < 0 || m_rows.at(row).key == key) continue;
        if (!m_rows.at(row).key.isEmpty()) changed.push_back(place); // a new row is told by its insertion
        m_rows[row].key = key;
    }
}

void HomeCardModel::applyChanges(const std::vector<CardViewFeed::Card> &removed,
                                 const std::vector<CardViewFeed::Card> &added,
                                 const std::vector<CardViewFeed::Card> &aged) {
    if (!m_dishFilter.isEmpty()) return sync(); // the dish's cards are few; its filter reads them all
    LoopWatchdog::markStarted("card model update");
    const int before = count();
    // A card that leaves and comes again is the same row: it changed, or moved, or both.
    std::vector<int> cameFrom(added.size(), -1);
    std::vector<char> comesAgain(removed.size(), 0);
    // The first lines of both sides are collected: a card that comes, leaves or changes its first
    // line can shift the numbers of other cards under either line.
    QSet<QString> lines;
    for (std::size_t j = 0; j < added.size(); ++j) {
        lines.insert(firstLineOf(added[j].card));
        for (std::size_t i = 0; i < removed.size(); ++i) {
            // Each removed card is paired at most once, so two added cards can't claim the same
            // row.
            if (comesAgain[i] || !removed[i].place.sameCard(added[j].place)) continue;
            comesAgain[i] = 1;
            cameFrom[j] = int(i);
            break;
        }
    }
    for (std::size_t i = 0; i < removed.size(); ++i) {
        lines.insert(firstLineOf(removed[i].card));
        if (comesAgain[i]) continue;
        // True departures go before anything is inserted. Cards that come again stay for now and
        // keep their old places, by which they are found below.
        if (const int row = rowAt(removed[i].place); row >= 0) removeRowAt(row);
    }
    // Places rather than row numbers, because later inserts and moves would make row numbers point
    // at other cards.
    std::vector<Place> changed;
    for (std::size_t j = 0; j < added.size(); ++j) {
        const int from = cameFrom[j] < 0 ? -1 : rowAt(removed[std::size_t(cameFrom[j])].place);
        // Either the card is new, or its old row wasn't found; both are inserted afresh.
        if (from < 0) {
            insertRow(added[j]);
            continue;
        }
        // Compared before the move, which overwrites the old lines.
        const bool sameFace = CardFormatter::sameFace(m_rows.at(from).card, added[j].card);
        Row &r = m_rows[moveRowTo(from, added[j])];
        if (sameFace) continue;
        CardFace face = CardFormatter::format(r.card, m_finished, m_template);
        if (face == r.face) continue;
        r.face = std::move(face);
        changed.push_back(r.place);
    }
    // Runs after all inserts and moves, when the order of each line's cards is final.
    for (const QString &id : std::as_const(lines))
        renumber(id, changed);
    restamp(aged, changed);
    // Sent last, when keys, faces and order are settled, so a view that reads back gets the
    // finished state.
    for (const Place &place : changed)
        if (const int row = rowAt(place); row >= 0) emit dataChanged(index(row), index(row));
    if (count() != before) emit countChanged();
    emit cardsApplied();
}

// A card whose shown minutes moved on keeps its row and key: it takes the new lines and, when they show
// otherwise, a new face.
void HomeCardModel::restamp(const std::vector<CardViewFeed::Card> &aged, std::vector<Place> &changed) {
    for (const CardViewFeed::Card &c : aged) {
        const int row = rowAt(c.place);
        // A card that isn't shown is skipped; ageing doesn't insert rows.
        if (row < 0) continue;
        Row &r = m_rows[row];
        const bool sameLines = CardFormatter::sameLines(r.card, c.card);
        const bool sameFace = sameLines && CardFormatter::sameFace(r.card, c.card);
        // The new lines are taken even when the face stays, so that later comparisons start from
        // the current card.
        r.card = c.card;
        if (sameFace) continue;
        // With the same lines only the time part is made again from the old face; otherwise the
        // whole card is formatted.
        CardFace face = sameLines ? CardFormatter::restamped(r.face, r.card, m_finished)
                                  : CardFormatter::format(r.card, m_finished, m_template);
        if (face == r.face) continue;
        r.face = std::move(face);
        changed.push_back(r.place);
    }
}

QHash<QString, qsizetype> HomeCardModel::rowsByKey() const {
    QHash<QString, qsizetype> rows;
    rows.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        rows.insert(m_rows.at(i).key, i);
    return rows;
}

// Removes the rows that do not stay (by their current position), a run of neighbours at a time.
void HomeCardModel::removeGone(const std::vector<bool> &stays) {
    const auto keep = [&](int row) { return stays[std::size_t(row)]; };
    // Goes from the end, so the rows still to be checked keep the positions that the flags were
    // made for. With rows 1, 2 and 4 of five leaving, it removes 4 and then 1 to 2.
    int last = count() - 1;
    while (last >= 0) {
        if (keep(last)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !keep(first - 1))
            --first;
        beginRemoveRows({}, first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first - 1;
    }
}

// Every remaining row is in `next` (and was in `present` before the removals): walks `next` in order,
// moving each kept row to its place and inserting each run of new rows at once.
void HomeCardModel::placeAndInsert(const QList<Row> &next, const QHash<QString, qsizetype> &present) {
    // Rows before i already match the new list. From a, b, c to c, n, a, b it moves c to the
    // front, inserts n behind it, and finds a and b in place.
    int i = 0;
    while (i < next.size()) {
        if (i < count() && m_rows.at(i).key == next.at(i).key) {
            ++i;
            continue;
        }
        if (present.contains(next.at(i).key)) {
            int from = i + 1;
            // Has no end check: a kept key must still stand further down, which holds because the
            // rows before i are matched and kept rows weren't removed.
            while (m_rows.at(from).key != next.at(i).key)
                ++from;
            // The row always moves up here, so the destination needs no correction.
            beginMoveRows({}, from, from, {}, i);
            m_rows.move(from, i);
            endMoveRows();
            ++i;
            continue;
        }
        int end = i;
        while (end < next.size() && !present.contains(next.at(end).key))
            ++end;
        beginInsertRows({}, i, end - 1);
        for (int k = i; k < end; ++k)
            m_rows.insert(k, next.at(k));
        endInsertRows();
        i = end;
    }
}

// Rows in place now carry the same keys as `next`: takes the new lines and tells of changed faces.
void HomeCardModel::emitChanges(const QList<Row> &next) {
    int runStart = -1;
    auto flush = [&](int end) {
        // Nothing is open, so there is nothing to tell.
        if (runStart < 0) return;
        emit dataChanged(index(runStart), index(end - 1));
        runStart = -1;
    };
    for (int i = 0; i < count(); ++i) {
        Row &row = m_rows[i];
        const Row &fresh = next.at(i);
        // Decided before the face is replaced below. Rows just inserted already hold the same face
        // and are not told a second time.
        const bool changed = !fresh.faceKept && !(row.face == fresh.face);
        row.card = fresh.card;
        row.place = fresh.place;
        if (!fresh.faceKept) row.face = fresh.face;
        if (changed && runStart < 0) runStart = i;
        if (!changed) flush(i);
    }
    // Closes a run that reaches the last row, which the loop itself can't end.
    flush(count());
}
