/*
 * Queues fired events and hands each one to the listeners from the event loop. A subscription and
 * its listener entry share one bool, so cancelling only clears the flag, and the next delivery
 * removes the entry.
 */
#include "kitchen/event_bus_util.h"

EventBusSubscription::EventBusSubscription(EventBusSubscription &&other) noexcept
    : m_active(std::move(other.m_active)) {}

// The registration held so far is cancelled before the new one is taken over; without the self
// check, assigning to itself would cancel it.
EventBusSubscription &EventBusSubscription::operator=(EventBusSubscription &&other) noexcept {
    if (this != &other) {
        cancel();
        m_active = std::move(other.m_active);
    }
    return *this;
}

void EventBusSubscription::cancel() {
    if (m_active) *m_active = false;
    m_active.reset();
}

bool EventBusSubscription::isActive() const {
    return m_active && *m_active;
}

EventBusUtil::EventBusUtil(QObject *parent) : QObject(parent) {}

EventBusUtil &EventBusUtil::instance() {
    static EventBusUtil bus;
    return bus;
}

void EventBusUtil::fire(CardEvent event) {
    if (m_closed) return;
    m_pending.enqueue(std::move(event));
    // One queued call per event keeps delivery in firing order and after the firing code returns.
    QMetaObject::invokeMethod(this, &EventBusUtil::deliverNext, Qt::QueuedConnection);
}

EventBusSubscription EventBusUtil::listenAll(std::function<void(const CardEvent &)> handler) {
    EventBusSubscription sub;
    // On a closed bus the flag starts false, so the caller gets an inactive subscription and the
    // handler is dropped.
    sub.m_active = std::make_shared<bool>(!m_closed);
    if (!m_closed) m_listeners.append({sub.m_active, std::move(handler)});
    return sub;
}

void EventBusUtil::close() {
    m_closed = true;
    m_pending.clear();
    for (const Listener &l : std::as_const(m_listeners))
        *l.active = false;
    m_listeners.clear();
}

void EventBusUtil::deliverNext() {
    // Calls queued before close still arrive here and must find nothing to do.
    if (m_closed || m_pending.isEmpty()) return;
    const CardEvent event = m_pending.dequeue();
    m_listeners.removeIf([](const Listener &l) { return !*l.active; });
    // A handler may listen or cancel while we deliver: work on a snapshot and re-check each one.
    const QList<Listener> snapshot = m_listeners;
    for (const Listener &l : snapshot)
        if (*l.active && !m_closed) l.handler(event);
}
