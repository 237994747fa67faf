#include "ui/adapters/dialog_cards.h"

#include "app/card_dialog_bridge.h"
#include "ui/adapters/home_state.h"
#include "ui/adapters/qml_instances.h"

DialogCards::DialogCards(CardDialogBridge *dialogs, QObject *parent)
    : QObject(parent), m_dialogs(dialogs), m_mergeCards(new HomeCardModel(this)),
      m_mergeKeys(new CardKeys(m_mergeCards, this)) {
    connect(dialogs, &CardDialogBridge::mergeDetailChanged, this, &DialogCards::followMergeDetail);
    followMergeDetail();
}

DialogCards *DialogCards::create(QQmlEngine *, QJSEngine *) {
    // One per bridge: a test may put its own bridge in place before the screens load.
    static QHash<CardDialogBridge *, DialogCards *> made;
    CardDialogBridge *dialogs = &QmlInstances::cardDialogs();
    DialogCards *&cards = made[dialogs];
    if (!cards) {
        cards = new DialogCards(dialogs); // lives for the whole run
        HomeState::watchHighlights(cards->m_mergeCards);
    }
    return QmlInstances::keep(*cards);
}

void DialogCards::followMergeDetail() {
    if (CardMergeDetail *merge = m_dialogs->mergeDetail())
        connect(merge, &CardMergeDetail::changed, this, &DialogCards::syncMergeCards, Qt::UniqueConnection);
    syncMergeCards();
}

void DialogCards::followGrid(HomeCardModel *grid, CardDialogBridge *dialogs) {
    // The dialog reads the rows in place, up to its card: with no dialog open a change costs nothing here.
    connect(grid, &HomeCardModel::cardsApplied, dialogs, [grid, dialogs] {
        if (CardMergeDetail *merge = dialogs->mergeDetail())
            merge->follow(grid->count(), [grid](qsizetype row) { return grid->card(int(row)); });
    });
}

void DialogCards::syncMergeCards() {
    const CardMergeDetail *merge = m_dialogs->mergeDetail();
    // Cards inside the dialog count as unfinished; the dialog follows the grids, never its own cards.
    m_mergeCards->setCards(merge ? merge->groups() : KdsCardList(), false,
                           merge ? merge->cardTemplate() : KdsCardDisplayTemplateType::middle);
}
