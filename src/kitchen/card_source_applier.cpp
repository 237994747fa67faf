/*
 * Routes the main cashier's answers, pushes and heartbeats into the card store and raises events
 * from the outcome. Where a path changes the store, it does so before raising its event, so the
 * event meets updated lines. The optional change tracker follows the same changes, and for a push
 * it is also consulted before the store moves.
 */
#include "kitchen/card_source_applier.h"

#include "device/log_work.h"
#include "device/loop_watchdog.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_card_source_data_notifier.h"
#include "kitchen/line_change_tracker.h"

#include <QHash>

CardSourceApplier::CardSourceApplier(HomeCardSourceDataNotifier *store, EventBusUtil *bus, QObject *parent)
    : QObject(parent), m_store(store), m_bus(bus) {}

// A successful answer that lacks its card list or operation leaves the store as it is.
void CardSourceApplier::applyAnswer(const CashierAnswer &answer) {
    if (!answer.succeeded) return;
    if (answer.api == CashierApi::pullKdsCardData && answer.cardList)
        applyCardList(*answer.cardList);
    else if (answer.api == CashierApi::dishStatusTrans && answer.operation)
        applyAnsweredOperation(*answer.operation);
}

void CardSourceApplier::applyCardList(const KdsCardItemList &list) {
    LoopWatchdog::markStarted("pull apply");
    // Taken before setState, since the comparison below needs the lines shown until now.
    const CardSourceState before = m_store->state();
    m_store->setState(list);
    if (m_changes) m_changes->noteCardList(list);
    if (!before) return; // the first list fills an empty board: nothing to verify against
    const BoardDifference difference = BoardDifference::between(before->lines(), list.lines());
    if (!difference.isEmpty()) LogWork::instance().writeLog(difference.describe(), LogErrorType::kdsData);
    emit boardVerified(difference);
}

void CardSourceApplier::applyAnsweredOperation(const DishStatusTrans &answered) {
    if (answered.items.isEmpty()) return;
    m_store->dishStatusTransUpdateLocalSourceData(answered.items, answered.type);
    if (m_changes) {
        // This KDS moved these lines on: their marks have been seen.
        QStringList ids;
        for (const DishStatusTransItem &item : answered.items)
            ids << item.itemId.value_or(QString());
        m_changes->acknowledge(ids);
    }
    if (!isFinish(answered.type)) return;
    if (const std::optional<CashierPush> event = finishEvent(answered)) m_bus->refreshCardEvent(*event);
}

// Runs after the store's update, so push lines are built from the lines as they now stand. They
// follow the store's order, not the answer's, and the dish and table come from the first match.
std::optional<CashierPush> CardSourceApplier::finishEvent(const DishStatusTrans &answered) const {
    // The first answered item of each itemId gives that line's quantity.
    QHash<QString, double> optNums;
    double total = 0;
    for (const DishStatusTransItem &item : answered.items) {
        const double n = item.optNum.value_or(0);
        const QString id = item.itemId.value_or(QString());
        if (!optNums.contains(id)) optNums.insert(id, n);
        // Repeats count here: items a with 2, a with 1 and b with 4 give line quantities 2 and 4
        // but a total of 7.
        total += n;
    }
    const CardSourceState state = m_store->state();
    const QList<ItemList> lines = state ? state->lines() : QList<ItemList>();
    QList<PushDTOList> pushLines;
    std::optional<ItemList> first;
    for (const ItemList &line : lines) {
        const auto n = optNums.constFind(line.itemId().value_or(QString()));
        if (n == optNums.cend()) continue;
        if (!first) first = line;
        pushLines.append(PushDTOList::fromItemList(line, *n));
    }
    // With no answered line in the store there is no dish to name, so no event.
    if (!first) return std::nullopt;
    MqttKdsContent::Data content;
    content.spuId = first->spuId();
    content.spuName = first->spuName();
    content.tableDesc = first->tableDesc();
    content.totalNum = total;
    content.pushDTOList = pushLines;
    return CashierPush::ofOperation(answered.type, std::move(content));
}

void CardSourceApplier::applyPush(const CashierPush &push) {
    LoopWatchdog::markStarted("push apply");
    if (m_changes) {
        // Must precede optKdsItem, which changes the lines; notePush then gets this result
        // together with the updated store.
        const auto before = m_changes->linesBefore(*m_store, push.content);
        m_store->optKdsItem(push.content);
        m_changes->notePush(*m_store, before);
    } else {
        m_store->optKdsItem(push.content);
    }
    const bool own = push.content.optKdsDeviceId().value_or(QString()) == (m_kdsId ? m_kdsId() : QString());
    if ((push.isFinish() && own) || push.kind == CashierPushKind::dishReturned) m_bus->refreshCardEvent(push);
}

void CardSourceApplier::countHeartbeat() {
    if (++m_heartbeats < heartbeatsPerRefresh) return;
    // Five calls only count; the sixth restarts the count and raises the event.
    m_heartbeats = 0;
    m_bus->refreshCardSourceDataTimeoutLevelEvent();
}
