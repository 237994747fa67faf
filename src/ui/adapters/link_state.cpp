/*
 * Translates the link status into flags, a text key and its arguments for QML. Nothing is cached:
 * getters read the status on each call, and its one changed signal is passed on as the
 * notification for all properties. textKey() and textArgs() branch on the same state and must be
 * changed together, or a text gets arguments that don't fit it.
 */
#include "ui/adapters/link_state.h"

#include "app/app_wiring.h"
#include "link/link_status.h"
#include "link/web_socket_client.h"
#include "ui/adapters/qml_instances.h"

LinkState::LinkState(LinkStatus *status, QObject *parent) : QObject(parent), m_status(status) {
    connect(m_status, &LinkStatus::changed, this, &LinkState::changed);
}

LinkState *LinkState::create(QQmlEngine *, QJSEngine *) {
    static LinkState *state = new LinkState(&QmlInstances::wiring().linkStatus());
    return QmlInstances::keep(*state);
}

bool LinkState::linked() const {
    return m_status->state() == LinkStatus::State::linked;
}

// Unreadable data counts as offline too; only textKey() tells the two apart.
bool LinkState::offline() const {
    return m_status->state() == LinkStatus::State::offline ||
           m_status->state() == LinkStatus::State::unreadable;
}

QString LinkState::textKey() const {
    switch (m_status->state()) {
    case LinkStatus::State::linked:
        return notice() ? QStringLiteral("kds_link_status_corrected")
                        : QStringLiteral("kds_link_status_linked");
    case LinkStatus::State::connecting:
        // Attempt 0 is the first connection; from 1 on the text speaks of reconnecting.
        return m_status->attempt() > 0 ? QStringLiteral("kds_link_status_reconnecting")
                                       : QStringLiteral("kds_link_status_connecting");
    case LinkStatus::State::offline:
        return QStringLiteral("kds_link_status_offline");
    case LinkStatus::State::unreadable:
        return QStringLiteral("kds_link_status_data_unreadable");
    }
    return {};
}

QStringList LinkState::textArgs() const {
    switch (m_status->state()) {
    case LinkStatus::State::linked:
        return notice() ? QStringList{QString::number(m_status->correctionShown())} : QStringList{};
    case LinkStatus::State::connecting:
        // Both numbers are returned even at attempt 0, when the key is the plain connecting one.
        return {QString::number(m_status->attempt()), QString::number(WebSocketClient::maxReconnectAttempts)};
    case LinkStatus::State::offline:
        return {m_status->downSince().toString(QStringLiteral("HH:mm"))};
    default:
        return {};
    }
}

bool LinkState::notice() const {
    // The state is tested as well, so a correction count above 0 gives no notice while the link is
    // down.
    return m_status->state() == LinkStatus::State::linked && m_status->correctionShown() > 0;
}

QString LinkState::verifiedAt() const {
    const QDateTime at = m_status->verifiedAt();
    return at.isValid() ? at.toString(QStringLiteral("HH:mm")) : QString();
}
