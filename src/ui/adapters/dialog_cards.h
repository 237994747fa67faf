#pragma once

#include "ui/adapters/card_keys.h"
#include "ui/models/home_card_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class CardDialogBridge;
class QQmlEngine;
class QJSEngine;

// The cards inside the card dialogs, for QML: the open merge detail dialog's groups, one card per dish
// line, unfinished, refreshed whenever the dialog follows its card; and the keys that select and work them.
// The dialog follows its card in the grids that show it (followGrid).
class DialogCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(HomeCardModel *mergeCards READ mergeCards CONSTANT)
    Q_PROPERTY(CardKeys *mergeKeys READ mergeKeys CONSTANT)
public:
    explicit DialogCards(CardDialogBridge *dialogs, QObject *parent = nullptr);
    static DialogCards *create(QQmlEngine *, QJSEngine *);

    HomeCardModel *mergeCards() const { return m_mergeCards; }
    CardKeys *mergeKeys() const { return m_mergeKeys; }

    // The merge detail dialog open in `dialogs` follows its card in `grid` (the home grid, the search
    // results): each time the grid's cards change it takes the grid's first card with its merge key, and
    // closes when the grid shows none.
    static void followGrid(HomeCardModel *grid, CardDialogBridge *dialogs);

private:
    void followMergeDetail();
    void syncMergeCards();

    CardDialogBridge *m_dialogs;
    HomeCardModel *m_mergeCards;
    CardKeys *m_mergeKeys;
};
