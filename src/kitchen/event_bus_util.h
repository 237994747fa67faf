#pragma once

#include "kitchen/card_events.h"

#include <QObject>
#include <QQueue>
#include <functional>
#include <memory>
#include <variant>

class EventBusUtil;

// A listener's registration. Cancel it when the screen closes; it also cancels itself when destroyed, so
// a handler never outlives the object that owns the subscription.
class [[nodiscard]] EventBusSubscription {
public:
    EventBusSubscription() = default;
    EventBusSubscription(EventBusSubscription &&other) noexcept;
    EventBusSubscription &operator=(EventBusSubscription &&other) noexcept;
    EventBusSubscription(const EventBusSubscription &) = delete;
    EventBusSubscription &operator=(const EventBusSubscription &) = delete;
    ~EventBusSubscription() { cancel(); }

    void cancel();
    bool isActive() const;

private:
    friend class EventBusUtil;
    std::shared_ptr<bool> m_active;
};

// The in-process bus for the card events. Delivery is asynchronous: handlers run on the event loop after
// the firing code has returned, in firing order, each event to the listeners registered when it is
// delivered. Once closed the bus delivers nothing more.
class EventBusUtil : public QObject {
    Q_OBJECT
public:
    explicit EventBusUtil(QObject *parent = nullptr);
    static EventBusUtil &instance();

    void fire(CardEvent event);

    // A typed listener: E is one of the card events.
    template <typename E> EventBusSubscription listen(std::function<void(const E &)> handler) {
        return listenAll([handler = std::move(handler)](const CardEvent &event) {
            if (const E *e = std::get_if<E>(&event)) handler(*e);
        });
    }
    // A listener of the common type: every card event.
    EventBusSubscription listenAll(std::function<void(const CardEvent &)> handler);

    void close();
    bool isClosed() const { return m_closed; }

    void refreshCardEvent(const CashierPush &push) { fire(CardDataEvent{push}); }
    void refreshCardSourceDataTimeoutLevelEvent() { fire(CardSourceDataTimeoutLevelRefreshEvent{}); }

private:
    struct Listener {
        std::shared_ptr<bool> active;
        std::function<void(const CardEvent &)> handler;
    };
    void deliverNext();

    QList<Listener> m_listeners;
    QQueue<CardEvent> m_pending;
    bool m_closed = false;
};
