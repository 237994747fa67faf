#pragma once

#include "ui/models/home_card_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CardDialogBridge;
class QQmlEngine;
class QJSEngine;

// The cards inside the card dialogs, for QML: the open merge detail dialog's groups, one card per dish
// line, unfinished, refreshed whenever the dialog follows its card.
class DialogCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(HomeCardModel *mergeCards READ mergeCards CONSTANT)
public:
    explicit DialogCards(CardDialogBridge *dialogs, QObject *parent = nullptr);
    static DialogCards *create(QQmlEngine *, QJSEngine *);

    HomeCardModel *mergeCards() const { return m_mergeCards; }

private:
    void followMergeDetail();
    void syncMergeCards();

    CardDialogBridge *m_dialogs;
    HomeCardModel *m_mergeCards;
};
