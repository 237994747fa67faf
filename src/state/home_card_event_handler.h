#pragma once

#include "kitchen/card_count_down_timer_model.h"
#include "kitchen/event_bus_util.h"
#include "kitchen/home_dialog_util.h"

#include <QObject>

class ProviderContainer;

// What the home screen (and the search view) do with the card events while they are open: a finish of
// this KDS opens the undo notice, one at a time; a returned dish opens the refund notice when refund
// notices are on; the minute tick recomputes the timeout levels when the store holds
// lines. Destroying the handler cancels its subscription.
class HomeCardEventHandler : public QObject {
    Q_OBJECT
public:
    HomeCardEventHandler(ProviderContainer *providers, EventBusUtil *bus, HomeDialogUtil *dialogs,
                         CardCountDownNotices *notices, QObject *parent = nullptr);

    void handle(const CardEvent &event);

private:
    ProviderContainer *m_providers;
    HomeDialogUtil *m_dialogs;
    CardCountDownNotices *m_notices;
    EventBusSubscription m_subscription;
};
