#pragma once

#include "kitchen/item_list.h"
#include "kitchen/mqtt_kds_content.h"

#include <QList>
#include <variant>

// An operation's content: finishes open the undo notice, "7" the refund notice.
struct CardDataEvent {
    MqttKdsContent message;
};

// The cards now shown by a grid (the merge detail dialog refreshes from it).
struct CardSourceDataEvent {
    QList<QList<ItemList>> cards;
};

// Once a minute while the heartbeat runs: recompute the timeout levels.
struct CardSourceDataTimeoutLevelRefreshEvent {};

// The common event type: a catch-all listener receives every card event and tells them apart by type.
using CardEvent = std::variant<CardDataEvent, CardSourceDataEvent, CardSourceDataTimeoutLevelRefreshEvent>;
