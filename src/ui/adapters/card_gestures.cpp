#include "ui/adapters/card_gestures.h"

#include "app/app_cashier_link.h"
#include "app/app_wiring.h"
#include "kitchen/dish_status_trans_controller.h"
#include "kitchen/line_change_tracker.h"
#include "link/cashier_session.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

CardGestures *CardGestures::create(QQmlEngine *, QJSEngine *) {
    static CardGestures *gestures = new CardGestures; // lives for the whole run
    return QmlInstances::keep(*gestures);
}

namespace {
std::function<bool()> &inFlightSource() {
    static std::function<bool()> source;
    return source;
}
} // namespace

void CardGestures::setRequestInFlightSource(std::function<bool()> source) {
    inFlightSource() = std::move(source);
}

bool CardGestures::requestInFlight() {
    return inFlightSource() ? inFlightSource()() : QmlInstances::cashier().holdsTaps();
}

void CardGestures::tapMiddle(HomeCardModel *cards, int row) {
    tapArea(cards, row, KdsCardTapAreaType::middle);
}

void CardGestures::tapBottom(HomeCardModel *cards, int row) {
    tapArea(cards, row, KdsCardTapAreaType::bottom);
}

void CardGestures::tapArea(HomeCardModel *cards, int row, KdsCardTapAreaType area) {
    if (!cards || row < 0 || row >= cards->count()) return; // the card left the view under the finger
    if (!cards->acceptTap(row, requestInFlight())) return;  // a repeat, or a card not yet seen
    const QStringList seen = cards->itemIds(row);
    QmlInstances::dishStatusTrans().cardDifferentAreaTap(cards->card(row), area, cards->finishedView(),
                                                         cards->total(row));
    QmlInstances::wiring().lineChanges().acknowledge(seen); // the cook touched the changed card
}

void CardGestures::tapDetails(HomeCardModel *cards, int row) {
    if (!cards || row < 0 || row >= cards->count()) return;
    if (!cards->acceptTap(row, requestInFlight())) return;
    const QStringList seen = cards->itemIds(row);
    // The detail shows the change before and after; once it is open, the change has been seen.
    QmlInstances::dishStatusTrans().cardDetailTap(cards->card(row), cards->finishedView(), cards->total(row));
    QmlInstances::wiring().lineChanges().acknowledge(seen);
}

void CardGestures::undoPending(HomeCardModel *cards, int row) {
    if (!cards || row < 0 || row >= cards->count() || !cards->isPending(row)) return;
    if (!cards->acceptTap(row, false)) return;
    QmlInstances::wiring().cashierLink().undoKept(cards->itemIds(row));
}
