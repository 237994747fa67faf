#pragma once

#include "kitchen/cashier_push.h"
#include "kitchen/item_list.h"

#include <QList>
#include <variant>

// An operation's content: this KDS's finishes open the undo notice, a returned dish the refund notice.
struct CardDataEvent {
    CashierPush push;
};

// Once a minute while the link's heartbeat runs: recompute the timeout levels.
struct CardSourceDataTimeoutLevelRefreshEvent {};

// The common event type: a catch-all listener receives every card event and tells them apart by type.
using CardEvent = std::variant<CardDataEvent, CardSourceDataTimeoutLevelRefreshEvent>;
