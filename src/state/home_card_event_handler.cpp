/*
 * Routes two kinds of card event to the home screen's dialogs and card store; other events pass
 * without effect.
 */
#include "state/home_card_event_handler.h"

#include "state/provider_container.h"

HomeCardEventHandler::HomeCardEventHandler(ProviderContainer *providers, EventBusUtil *bus,
                                           HomeDialogUtil *dialogs, CardCountDownNotices *notices,
                                           QObject *parent)
    : QObject(parent), m_providers(providers), m_dialogs(dialogs), m_notices(notices) {
    // A callback that still arrives after the handler is destroyed finds a null QPointer and does
    // nothing.
    QPointer<HomeCardEventHandler> self(this);
    m_subscription = bus->listenAll([self](const CardEvent &event) {
        if (self) self->handle(event);
    });
}

void HomeCardEventHandler::handle(const CardEvent &event) {
    if (const auto *data = std::get_if<CardDataEvent>(&event)) {
        if (data->push.kind == CashierPushKind::dishReturned) {
            // With refund notices off, the push ends here and does not fall through to the
            // count-down notice.
            if (m_providers->dishReturnNotifyProvider()) m_dialogs->showRefundDialog(data->push.content);
        } else if (CardCountDownTimerModel *notice = m_notices->show(data->push)) {
            m_dialogs->showCountDownTimerDialog(notice);
        }
        return;
    }
    if (std::holds_alternative<CardSourceDataTimeoutLevelRefreshEvent>(event)) {
        // The state can be null, so it is tested before hasLines() is called.
        const CardSourceState state = m_providers->homeCardSourceDataProvider();
        if (state && state->hasLines()) m_providers->homeCardSourceData()->refreshCardItemListTimeoutLevel();
    }
}
