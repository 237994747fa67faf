#pragma once

#include "kitchen/dish_status_trans_link.h"
#include "kitchen/home_dialog_util.h"

#include <QObject>
#include <QPointer>

// The rules behind the dish gestures on a card: which operation a tap makes in which view, when it is
// refused and with which message, which units it covers, and the request items it sends. It keeps no
// state between taps: each tap reads the current view state through the inputs.
class DishStatusTransController : public QObject {
    Q_OBJECT
public:
    // The view state the gestures read at the moment of the tap.
    struct Inputs {
        std::function<std::optional<KdsBatchDishTransType>()> batchCheckOff;
        std::function<std::optional<KdsDishStatusTransType>(const QStringList &stages)> dishStatusType;
        std::function<KdsWorkModeType()> currentWorkMode;
        std::function<KdsCardDisplayTemplateType()> cardDisplayTemplate;
    };

    DishStatusTransController(Inputs inputs, HomeDialogUtil *dialogs, DishStatusTransLink *link,
                              QObject *parent = nullptr);

    // A tap on a card's middle or bottom area. `finishedView`: the card is shown in a finished view
    // (cards inside the merge detail dialog count as unfinished). `totalGoodsNum`: the card's total
    // goods count, shown in the number dialog's title.
    void cardDifferentAreaTap(const QList<ItemList> &card, KdsCardTapAreaType area, bool finishedView,
                              int totalGoodsNum);
    // A tap on the card's title row: the detail dialog for one line, the merge detail dialog for several.
    void cardDetailTap(const QList<ItemList> &card, bool finishedView, int totalGoodsNum);
    // Checks a recover against the units waiting at the next stage, then sends one item per line.
    void dishStatusTrans(const QList<ItemList> &entries, KdsDishStatusTransType operation,
                         const std::optional<QStringList> &stages = std::nullopt);

    // The transition a card of these stages gets in the current view (none in the done mode), and the
    // current work mode: what the detail and merge dialogs show on their buttons.
    std::optional<KdsDishStatusTransType> transitionFor(const QStringList &stages) const {
        return m_inputs.dishStatusType(stages);
    }
    KdsWorkModeType currentWorkMode() const { return m_inputs.currentWorkMode(); }

    // Inside the detail dialog: its action button's label, and what pressing it gives (nothing while the
    // dish waits to be called; a refund entry is refused with a toast).
    static QString detailActionTitleKey(KdsDishStatusTransType operation);
    static bool detailActionEnabled(const QList<ItemList> &lines);
    std::optional<CardDetailResult> pressDetailAction(const QList<ItemList> &lines,
                                                      std::optional<KdsDishStatusTransType> operation);
    // Whether the quantity is a drop-down that asks for a number of units.
    static bool detailHasQuantityDropDown(const QList<ItemList> &lines, bool operable);
    // Pressing the quantity drop-down: the number dialog, whose n closes the detail dialog with {confirm, n}.
    void pressDetailQuantity(const QList<ItemList> &lines, int totalGoodsNum,
                             std::function<void(std::optional<CardDetailResult>)> close);
    // Inside the merge detail dialog: the finish-all button's label and whether pressing it closes with true.
    static QString mergeFinishAllTitleKey(KdsWorkModeType mode);
    bool pressMergeFinishAll(const QList<ItemList> &lines);

    // Card facts.
    static bool isSinglePiece(const ItemList &entry); // itemGoodsType "2": one entry stands for the line
    static int cardUnitCount(const QList<ItemList> &card);
    // The card's stages (decodeLifeCycleStages); an undecodable text gives no stages.
    static QStringList decodeStages(const std::optional<QString> &lifeCycle);
    // One request item per line, in the order the lines first appear: itemId, optNum, lifeCycle, version.
    static QList<DishStatusTransItem> requestItems(const QList<ItemList> &entries);
    // The dish the recover confirmation names: the dish as its card shows it, with the variant in
    // brackets when there is one (a variant alone, "中辣", does not say which dish comes back).
    static QString recoverDishName(const ItemList &entry);

private:
    void unfinishedTap(const QList<ItemList> &card, KdsCardTapAreaType area, int totalGoodsNum);
    void finishedTap(const QList<ItemList> &card);
    void askNumber(const QList<ItemList> &card, int totalGoodsNum, std::function<void(int)> chosen);
    void finishForward(const QList<ItemList> &entries);
    DialogText numberTitle(int units, int totalGoodsNum) const;
    // The toast that refuses to bring a refund entry back to a stage; "" for a finish.
    static QString refundRefusalKey(KdsDishStatusTransType operation);

    Inputs m_inputs;
    HomeDialogUtil *m_dialogs;
    DishStatusTransLink *m_link;
};
