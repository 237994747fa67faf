#pragma once

#include "ui/models/home_card_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

class QQmlEngine;
class QJSEngine;

// The three tap areas of a card, for QML: each hands the card's lines, as the model holds them at the
// moment of the tap, to the dish gesture controller. The card's row in its model identifies it.
class CardGestures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static CardGestures *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void tapMiddle(HomeCardModel *cards, int row);
    Q_INVOKABLE void tapBottom(HomeCardModel *cards, int row);
    Q_INVOKABLE void tapDetails(HomeCardModel *cards, int row);
    // The pending mark's undo: the latest kept operation on the card's lines is forgotten.
    Q_INVOKABLE void undoPending(HomeCardModel *cards, int row);

    // Whether a dish request is in flight, for the tap guard; by default the cashier session's. A test
    // that sends the gestures' operations elsewhere says so here (nothing: back to the session).
    static void setRequestInFlightSource(std::function<bool()> source);

private:
    static bool requestInFlight();
    void tapArea(HomeCardModel *cards, int row, KdsCardTapAreaType area);
};
