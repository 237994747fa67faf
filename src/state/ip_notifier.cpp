#include "state/ip_notifier.h"

IpNotifier::IpNotifier(QObject *parent) : QObject(parent) {
    m_ipProvider.setBinding([this] { return m_state.value().value_or(QString()); });
}

void IpNotifier::getIp() {
    // Without a source (nothing wired) the address stays unknown rather than guessed.
    m_state.setValue(m_source ? m_source() : std::nullopt);
}
