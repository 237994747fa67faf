#include "ui/adapters/card_gestures.h"

#include "kitchen/dish_status_trans_controller.h"
#include "state/provider_container.h"
#include "ui/adapters/qml_instances.h"

CardGestures *CardGestures::create(QQmlEngine *, QJSEngine *) {
    static CardGestures *gestures = new CardGestures; // lives for the whole run
    return QmlInstances::keep(*gestures);
}

void CardGestures::tapMiddle(HomeCardModel *cards, int row) {
    tapArea(cards, row, KdsCardTapAreaType::middle);
}

void CardGestures::tapBottom(HomeCardModel *cards, int row) {
    tapArea(cards, row, KdsCardTapAreaType::bottom);
}

void CardGestures::tapArea(HomeCardModel *cards, int row, KdsCardTapAreaType area) {
    if (!cards || row < 0 || row >= cards->count()) return; // the card left the view under the finger
    QmlInstances::dishStatusTrans().cardDifferentAreaTap(cards->card(row), area, cards->finishedView(),
                                                         cards->total(row));
}

void CardGestures::tapDetails(HomeCardModel *cards, int row) {
    if (!cards || row < 0 || row >= cards->count()) return;
    QmlInstances::dishStatusTrans().cardDetailTap(cards->card(row), cards->finishedView(), cards->total(row));
}
