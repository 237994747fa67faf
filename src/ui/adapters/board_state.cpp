/*
 * Passes the snapshot keeper's stale flag and time on to QML, reading both from the keeper on each
 * call and storing nothing itself.
 */
#include "ui/adapters/board_state.h"

#include "app/app_wiring.h"
#include "kitchen/board_snapshot_keeper.h"
#include "ui/adapters/qml_instances.h"

#include <QDateTime>

BoardState::BoardState(BoardSnapshotKeeper *keeper, QObject *parent) : QObject(parent), m_keeper(keeper) {
    // One signal serves both properties, since the flag and its time are read anew together.
    connect(m_keeper, &BoardSnapshotKeeper::staleChanged, this, &BoardState::changed);
}

BoardState *BoardState::create(QQmlEngine *, QJSEngine *) {
    static BoardState *state = new BoardState(&QmlInstances::wiring().boardSnapshot());
    return QmlInstances::keep(*state);
}

bool BoardState::stale() const {
    return m_keeper->isStale();
}

QString BoardState::staleSince() const {
    return QDateTime::fromMSecsSinceEpoch(m_keeper->staleSinceMs()).toString(QStringLiteral("HH:mm"));
}
