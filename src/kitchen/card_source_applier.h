#pragma once

#include "kitchen/board_difference.h"
#include "kitchen/cashier_answer.h"
#include "kitchen/cashier_push.h"

#include <QObject>
#include <functional>

class EventBusUtil;
class HomeCardSourceDataNotifier;
class LineChangeTracker;

// Puts what the main cashier says into the card source store and raises the card events: a pulled card
// list replaces the store's state; an answered operation of this KDS moves the stage counts (a finish
// also raises the undo notice's event); a push updates its lines (this KDS's own finishes and every
// returned dish raise the card event). Every sixth heartbeat of the link raises the minute refresh of
// the timeout levels. A card list that replaces a board already shown is compared with it first: what it
// corrects is logged and told (boardVerified).
class CardSourceApplier : public QObject {
    Q_OBJECT
public:
    CardSourceApplier(HomeCardSourceDataNotifier *store, EventBusUtil *bus, QObject *parent = nullptr);

    // This KDS's device id, which tells its own pushes from the others'.
    void setKdsIdSource(std::function<QString()> source) { m_kdsId = std::move(source); }

    // Told of every change to lines already on the board (the cards' change marks); none: no marks.
    void setChangeTracker(LineChangeTracker *tracker) { m_changes = tracker; }

    // A failed answer changes nothing.
    void applyAnswer(const CashierAnswer &answer);
    void applyPush(const CashierPush &push);
    void countHeartbeat();

    static constexpr int heartbeatsPerRefresh = 6;

signals:
    // A card list replaced the board; `difference` is what it corrected (empty: the board was right).
    void boardVerified(const BoardDifference &difference);

private:
    void applyCardList(const KdsCardItemList &list);
    void applyAnsweredOperation(const DishStatusTrans &answered);
    // The card event of an answered finish: the store's lines of the answered items as push lines.
    std::optional<CashierPush> finishEvent(const DishStatusTrans &answered) const;

    HomeCardSourceDataNotifier *m_store;
    EventBusUtil *m_bus;
    std::function<QString()> m_kdsId;
    LineChangeTracker *m_changes = nullptr;
    int m_heartbeats = 0;
};
