/*
 * Holds the dish lines as one list value with a revision, plus an index from itemId to positions
 * and a log of changed positions. A pull answer replaces everything through setState, which
 * rebuilds the index and empties the log. Pushes and answered operations instead find lines
 * through the index, take the list out of the state with takeLines, edit it and put it back with
 * setLines. Between those two calls the state is empty, so each takeLines must be followed by
 * setLines. Observers can pass the last revision they saw to changedSince to learn which positions
 * to redo.
 */
#include "kitchen/home_card_source_data_notifier.h"

#include "device/json_fields.h"
#include "device/log_work.h"
#include "kitchen/card_source_pull_link.h"
#include "kitchen/integer_text.h"
#include "kitchen/life_cycle_stages.h"
#include "kitchen/unit_counts.h"

#include <QSet>
#include <algorithm>

namespace {

void logData(const QString &text) {
    LogWork::instance().writeLog(text, LogErrorType::kdsData);
}

QString orNull(const std::optional<QString> &v) {
    return v ? *v : QStringLiteral("null");
}
QString orNull(const std::optional<qint64> &v) {
    return v ? QString::number(*v) : QStringLiteral("null");
}

// An answered quantity outside the unit range moves nothing; the reason is logged.
bool countsAreInRange(const QList<DishStatusTransItem> &items, QString *error) {
    try {
        for (const DishStatusTransItem &item : items)
            checkUnitCount("optNum", item.optNum);
    } catch (const json_fields::JsonKindError &e) {
        *error = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

// Unit counts of one line, filled from its preparingNum, cookingNum, deliveringNum and
// completedNum, with an absent count taken as 0.
struct Counts {
    double p = 0, c = 0, d = 0, f = 0;
};

// Moves n units from source to target. Never creates units: when the source holds fewer than n, only
// what it holds moves, and the shortfall is logged.
void move(double &source, double &target, double n, const ItemList &line, KdsDishStatusTransType type) {
    double moved = n;
    if (n > source) {
        logData(QStringLiteral(
                    "划菜/恢复操作数量大于来源数量，只移动来源数量：菜品itemId:%1, spuId:%2, 划菜动作：%3, "
                    "操作数量：%4, 来源数量：%5")
                    .arg(orNull(line.itemId()), orNull(line.spuId()), value(type), QString::number(n),
                         QString::number(source)));
        moved = source;
    }
    // Both sides change by the same amount, so the line's total stays as it was: with 2 units in
    // the source, 0 in the target and n = 3, the result is 0 and 2.
    source -= moved;
    target += moved;
}

// The counts after the operation, or none when the operation changes no count.
std::optional<Counts> applyOperation(Counts k, KdsDishStatusTransType type, const QStringList &stages,
                                     double n, const ItemList &line) {
    using Op = KdsDishStatusTransType;
    // Stage "2" selects the cooking count and "3" the delivering count; a stage missing from the
    // list is passed over.
    const bool has2 = stages.contains(QStringLiteral("2"));
    const bool has3 = stages.contains(QStringLiteral("3"));
    switch (type) {
    case Op::sideIngredientsFinish:
        // With stages that hold "3" but not "2", p = 5, d = 0 and n = 2, the units skip cooking
        // and leave p = 3 and d = 2. With neither stage they go straight to f.
        move(k.p, has2 ? k.c : has3 ? k.d : k.f, n, line, type);
        break;
    case Op::cookingFinish:
        move(k.c, has3 ? k.d : k.f, n, line, type);
        break;
    case Op::deliveryFinish:
        move(k.d, k.f, n, line, type);
        break;
    case Op::recoverToSideIngredients:
        // Mirrors the finish step: the units come back from the first later stage the line has,
        // which is where finishing put them.
        move(has2 ? k.c : has3 ? k.d : k.f, k.p, n, line, type);
        break;
    case Op::recoverToCooking:
        move(has3 ? k.d : k.f, k.c, n, line, type);
        break;
    case Op::recoverToDelivery:
        // The main cashier's push brings the new counts.
        return std::nullopt;
    }
    return k;
}

} // namespace

HomeCardSourceDataNotifier::HomeCardSourceDataNotifier(QObject *parent) : QObject(parent) {}

HomeCardSourceDataNotifier::~HomeCardSourceDataNotifier() = default;

void HomeCardSourceDataNotifier::setState(const KdsCardItemList &list) {
    // Lines without an itemId stay out of the index, so no push or answered operation can reach
    // them. An itemId that occurs twice keeps both positions.
    m_index.clear();
    if (list.itemList()) {
        const QList<ItemList> &lines = *list.itemList();
        m_index.reserve(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i).itemId()) m_index[*lines.at(i).itemId()].append(i);
    }
    // The change log is ready before observers hear of the new state.
    m_changes.clear();
    // The log's start and the new state share one revision, so changedSince gives none for an
    // older revision and an empty list for this one.
    m_fullRevision = ++m_revision;
    m_state = CardSourceState(list, m_revision);
}

void HomeCardSourceDataNotifier::noteChanged(const QList<qsizetype> &positions, qsizetype lines) {
    // The log may hold as many entries as there are lines, but at least 64: with 10 lines, 63
    // entries and 2 new positions make 65, so it is dropped. Raising m_fullRevision to the current
    // revision makes changedSince answer none to an observer with an older one, which then redoes
    // everything instead of missing changes.
    if (m_changes.size() + positions.size() > std::max<qsizetype>(lines, 64)) {
        m_changes.clear();
        m_fullRevision = m_revision;
        return;
    }
    for (qsizetype p : positions)
        m_changes.append({m_revision, p});
}

std::optional<QList<qsizetype>> HomeCardSourceDataNotifier::changedSince(quint64 revision) const {
    if (revision < m_fullRevision) return std::nullopt;
    // Positions come out newest first. With a full set at revision 5 and the entries (6, 2), (7,
    // 2) and (7, 4), asking since 6 gives 4 and 2 and stops at the entry of revision 6. Stopping
    // there relies on the log's revisions never decreasing.
    QList<qsizetype> positions;
    QSet<qsizetype> seen;
    // Newest last: walk back to the first change after `revision`.
    for (auto it = m_changes.crbegin(); it != m_changes.crend() && it->first > revision; ++it)
        if (!seen.contains(it->second)) {
            seen.insert(it->second);
            positions.append(it->second);
        }
    return positions;
}

bool HomeCardSourceDataNotifier::setStateFromJson(std::string_view json) {
    QString error;
    std::optional<KdsCardItemList> list = KdsCardItemList::fromJsonText(json, &error);
    if (!list) {
        logData(QStringLiteral("卡片列表数据无法读取，未更新：") + error);
        return false;
    }
    setState(*list);
    return true;
}

void HomeCardSourceDataNotifier::getKdsCardItemList() {
    if (m_link)
        m_link->pullKdsCardData();
    else
        logData(QStringLiteral("获取卡片列表失败：主收银连接未就绪"));
}

QList<ItemList> HomeCardSourceDataNotifier::takeLines(KdsCardItemList *base) {
    CardSourceState current = m_state.value();
    QList<ItemList> lines = current ? current->lines() : QList<ItemList>();
    // The other fields of the card list travel in base, so that setLines can rebuild it around the
    // edited lines.
    if (current) *base = current->copyWith(QList<ItemList>());
    // This local copy shares the list too, so it has to go as well; while it lived, the caller's
    // first edit would copy the whole list.
    current.reset();
    // Drops the property's share without notifying; setLines sets the new state right after.
    m_state.setValueBypassingBindings(CardSourceState());
    return lines;
}

void HomeCardSourceDataNotifier::setLines(const KdsCardItemList &base, QList<ItemList> lines,
                                          const QList<qsizetype> &changed) {
    // The revision goes up before noteChanged stamps its entries with it. Stamped with the old
    // one, they would be missed by an observer that had already seen that revision.
    ++m_revision;
    // The change log is ready before observers hear of the new state.
    noteChanged(changed, lines.size());
    m_state = CardSourceState(base.copyWith(std::move(lines)), m_revision);
}

void HomeCardSourceDataNotifier::optKdsItem(const MqttKdsContent &content) {
    if (!content.pushDTOList() || content.pushDTOList()->isEmpty()) return;
    for (const PushDTOList &push : *content.pushDTOList()) {
        if (!push.itemId() || push.itemId()->isEmpty()) continue;
        const QString &id = *push.itemId();
        ItemList first;
        const auto known = m_index.constFind(id);
        {
            // The block ends before takeLines so that current gives up its share of the list by
            // then.
            const CardSourceState current = m_state.value();
            if (!current) continue; // dropped until the first card list
            if (known != m_index.cend()) first = current->itemList()->at(known->first());
        }
        if (known == m_index.cend()) {
            KdsCardItemList base;
            QList<ItemList> lines = takeLines(&base);
            // The new line's position is the old size, and a later push for the same itemId in
            // this content finds it and takes the update path below. Inserting into the index can
            // invalidate the iterator known, so this branch must not use it afterwards.
            const qsizetype at = lines.size();
            m_index[id].append(at);
            lines.append(ItemList::fromPushLine(push));
            setLines(base, std::move(lines), {at});
            continue;
        }
        // The first stored line decides for all duplicates of the itemId. With version 7 stored, a
        // push of 8 applies and one of 7 does not, unless one of the two flags is set or either
        // version is absent.
        const bool apply = !first.version() || !push.version() || *first.version() < *push.version() ||
                           push.waitFlag() == QLatin1String("2") || push.urgentFlag() == QLatin1String("1");
        if (!apply) continue;
        KdsCardItemList base;
        QList<ItemList> lines = takeLines(&base);
        for (qsizetype i : *known)
            lines[i] = lines.at(i).updatedByPushLine(push);
        setLines(base, std::move(lines), *known);
    }
}

std::optional<ItemList> HomeCardSourceDataNotifier::line(const QString &itemId) const {
    const auto known = m_index.constFind(itemId);
    const CardSourceState current = m_state.value();
    if (known == m_index.cend() || known->isEmpty() || !current || !current->itemList()) return std::nullopt;
    return current->itemList()->at(known->first());
}

bool HomeCardSourceDataNotifier::optKdsItemFromJson(std::string_view json) {
    QString error;
    std::optional<MqttKdsContent> content = MqttKdsContent::fromJsonText(json, &error);
    if (!content) {
        logData(QStringLiteral("推送数据无法读取，未更新：") + error);
        return false;
    }
    optKdsItem(*content);
    return true;
}

// The range and itemId checks cover the whole answer before any count changes, while version and
// lifeCycle are checked line by line as the updates go. Each line that passes is set as a state of
// its own, so observers are notified per updated line, not once per answer.
void HomeCardSourceDataNotifier::dishStatusTransUpdateLocalSourceData(const QList<DishStatusTransItem> &items,
                                                                      KdsDishStatusTransType type) {
    if (items.isEmpty()) return;
    QList<ItemList> selected;
    {
        const CardSourceState start = m_state.value();
        if (!start || !start->hasLines()) return;
        QString error;
        if (!countsAreInRange(items, &error)) {
            logData(QStringLiteral("划菜/恢复操作应答数据无法读取，未更新：") + error);
            return;
        }
        // The answered lines through the index, in the state's order (duplicates of an itemId included).
        QList<qsizetype> positions;
        QSet<QString> seen;
        for (const DishStatusTransItem &item : items) {
            const QString id = item.itemId.value_or(QString());
            // An itemId answered twice must not add its positions twice; the search further down
            // then uses the first item with that id.
            if (seen.contains(id)) continue;
            seen.insert(id);
            if (const auto at = m_index.constFind(id); at != m_index.cend()) positions.append(*at);
        }
        std::sort(positions.begin(), positions.end());
        selected.reserve(positions.size());
        for (qsizetype i : std::as_const(positions))
            selected.append(start->itemList()->at(i));
    }
    for (const ItemList &line : selected) {
        // The sort below dereferences the result of compareIntegerText, so every selected itemId
        // has to be integer text before it runs.
        if (!isIntegerText(*line.itemId())) {
            // Stop applying this answer before any change; the next push or pull brings the counts.
            logData(QStringLiteral("划菜/恢复操作的itemId不是整数，未更新：") + *line.itemId());
            return;
        }
    }
    // The order is numeric, so "9" comes before "10"; lines with the same itemId keep their order
    // from the state.
    std::stable_sort(selected.begin(), selected.end(), [](const ItemList &a, const ItemList &b) {
        return *compareIntegerText(*a.itemId(), *b.itemId()) < 0;
    });

    for (const ItemList &line : selected) {
        const QString &id = *line.itemId();
        const DishStatusTransItem &item = *std::find_if(items.cbegin(), items.cend(), [&](const auto &it) {
            return it.itemId.value_or(QString()) == id;
        });
        // The operation counts only against the version it was made on: with 7 answered and 8
        // stored, the store has moved on and its counts stand. Only this line is skipped, and the
        // loop goes on with the next.
        if (!item.version || !line.version() || *item.version != *line.version()) {
            logData(QStringLiteral("划菜/恢复操作，更新版本数据源版本号不一致：菜品spuId:") +
                    orNull(line.spuId()) + QStringLiteral(", 划菜动作：") + value(type) +
                    QStringLiteral(", 划菜时的version：") + orNull(item.version) +
                    QStringLiteral(", 推送的version：") + orNull(line.version()));
            continue;
        }
        const double n = item.optNum.value_or(0.0);
        const std::optional<QStringList> stages = decodeLifeCycleStages(item.lifeCycle);
        if (!stages) {
            // Stop applying this answer here: earlier lines keep their update, later ones stay as they are.
            logData(QStringLiteral("划菜/恢复操作的lifeCycle无法解析，停止更新：") + orNull(item.lifeCycle));
            return;
        }
        const Counts before{line.preparingNum().value_or(0), line.cookingNum().value_or(0),
                            line.deliveringNum().value_or(0), line.completedNum().value_or(0)};
        const std::optional<Counts> after = applyOperation(before, type, *stages, n, line);
        // No state is set in this case, so observers hear nothing.
        if (!after) continue;

        const ItemList::Changes changes{.preparingNum = after->p,
                                        .cookingNum = after->c,
                                        .deliveringNum = after->d,
                                        .completedNum = after->f};
        KdsCardItemList base;
        QList<ItemList> lines = takeLines(&base);
        const QList<qsizetype> positions = m_index.value(id);
        for (qsizetype i : positions)
            lines[i] = lines.at(i).copyWith(changes);
        setLines(base, std::move(lines), positions);
    }
}

void HomeCardSourceDataNotifier::refreshCardItemListTimeoutLevel() {
    const CardSourceState current = m_state.value();
    if (!current) return;
    // The state still shares this list, so the first edit below makes a copy and the old value
    // stays untouched.
    QList<ItemList> next = current->lines();
    for (ItemList &line : next)
        line = line.copyWith({.timeoutLevelToNull = true, .timeDistanceToNull = true});
    // The empty position list adds nothing to the change log, but the revision still goes up, so
    // observers are notified while changedSince reports no line for this step.
    setLines(*current, std::move(next), {});
}
