#pragma once

#include "kitchen/card_events.h"

#include <QObject>
#include <QQueue>
#include <functional>
#include <memory>
#include <type_traits>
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

    // A typed listener: E is one of the three card events.
    template <typename E> EventBusSubscription listen(std::function<void(const E &)> handler) {
        return add(
            [handler = std::move(handler)](const CardEvent &event) {
                if (const E *e = std::get_if<E>(&event)) handler(*e);
            },
            indexOf<E>());
    }
    // A listener of the common type: every card event.
    EventBusSubscription listenAll(std::function<void(const CardEvent &)> handler);

    // Whether an event of type E would reach anyone now, so a sender can skip building an event nobody reads.
    template <typename E> bool isListenedTo() const { return hasListenerFor(indexOf<E>()); }

    void close();
    bool isClosed() const { return m_closed; }

    void refreshCardEvent(const CashierPush &push) { fire(CardDataEvent{push}); }
    void refreshCardSourceDataEvent(const QList<QList<ItemList>> &cards) { fire(CardSourceDataEvent{cards}); }
    void refreshCardSourceDataTimeoutLevelEvent() { fire(CardSourceDataTimeoutLevelRefreshEvent{}); }

private:
    static constexpr std::size_t anyEvent = std::variant_npos;
    template <typename E, typename... Ts> static constexpr std::size_t indexIn(const std::variant<Ts...> *) {
        constexpr bool same[] = {std::is_same_v<E, Ts>...};
        for (std::size_t i = 0; i < sizeof...(Ts); ++i)
            if (same[i]) return i;
        return anyEvent;
    }
    template <typename E> static constexpr std::size_t indexOf() {
        constexpr std::size_t index = indexIn<E>(static_cast<const CardEvent *>(nullptr));
        static_assert(index != anyEvent, "not a card event");
        return index;
    }
    struct Listener {
        std::shared_ptr<bool> active;
        std::function<void(const CardEvent &)> handler;
        std::size_t eventIndex = anyEvent; // the one event type it takes, or every type
    };
    EventBusSubscription add(std::function<void(const CardEvent &)> handler, std::size_t eventIndex);
    bool hasListenerFor(std::size_t eventIndex) const;
    void deliverNext();

    QList<Listener> m_listeners;
    QQueue<CardEvent> m_pending;
    bool m_closed = false;
};
