/*
 * Turns a tap on a dish card into at most one dish operation. An unfinished tap passes the wait
 * check and the batch setting, may ask for a number, and goes on through finishForward. A finished
 * tap looks up a recover operation from the card's stages, refuses refund entries and asks for
 * confirmation. Both paths end in dishStatusTrans, which sends what requestItems builds. Dialog
 * answers come back through callbacks, which hold a guarded pointer to the controller and their
 * own copy of the card.
 */
#include "kitchen/dish_status_trans_controller.h"

#include "device/log_work.h"
#include "kitchen/life_cycle_stages.h"

#include <QCoreApplication>
#include <cmath>

using Op = KdsDishStatusTransType;

namespace {

const QString kWaitTips = QStringLiteral("kds_wait_dish_cannot_operate_tips");

bool waitsToBeCalled(const ItemList &e) {
    return e.waitFlag() == QStringLiteral("1");
}
bool isRefundEntry(const ItemList &e) {
    return e.isRefund() == QStringLiteral("1");
}

QString recoverStageKey(Op op) {
    switch (op) {
    case Op::recoverToSideIngredients:
        return QStringLiteral("kds_side_ingredients_wait_title");
    case Op::recoverToCooking:
        return QStringLiteral("kds_cooking_wait_title");
    case Op::recoverToDelivery:
        return QStringLiteral("kds_food_delivery_wait_title");
    default:
        return {};
    }
}

// The UTF-8 buffer is a temporary that lives until the call returns, so its pointer must not be
// stored. qtTrId gives back the key itself when no translation is found.
QString translated(const QString &key) {
    return qtTrId(key.toUtf8().constData());
}

} // namespace

// Neither pointer is deleted here: the caller keeps ownership. The dialogs pointer is used without
// a null check, so it must be valid for the controller's whole life. An unset input function
// throws when it is called.
DishStatusTransController::DishStatusTransController(Inputs inputs, HomeDialogUtil *dialogs,
                                                     DishStatusTransLink *link, QObject *parent)
    : QObject(parent), m_inputs(std::move(inputs)), m_dialogs(dialogs), m_link(link) {}

// An empty key means there is nothing to refuse; pressDetailAction relies on that to let a finish
// through.
QString DishStatusTransController::refundRefusalKey(Op op) {
    switch (op) {
    case Op::recoverToSideIngredients:
        return QStringLiteral("kds_refund_cannot_recovery_to_sideIngredients_tips");
    case Op::recoverToCooking:
        return QStringLiteral("kds_refund_cannot_recovery_to_cooking_tips");
    case Op::recoverToDelivery:
        return QStringLiteral("kds_refund_cannot_recovery_to_delivery_tips");
    default:
        return {};
    }
}

bool DishStatusTransController::isSinglePiece(const ItemList &entry) {
    return entry.itemGoodsType() == QStringLiteral("2");
}

// A single-piece card with goodsNum 3 counts 3 units although it holds one entry; other cards
// count their entries. The cast drops a fraction, so 2.5 gives 2.
int DishStatusTransController::cardUnitCount(const QList<ItemList> &card) {
    if (card.isEmpty()) return 0;
    if (isSinglePiece(card.first())) return int(card.first().goodsNum().value_or(0));
    return int(card.size());
}

QStringList DishStatusTransController::decodeStages(const std::optional<QString> &lifeCycle) {
    return decodeLifeCycleStages(lifeCycle).value_or(QStringList{});
}

// Groups entries by itemId; the separate order list is needed because QHash has no stable order.
// Entries A, B, A give A with 2 and B with 1. Entries without an id fall into one shared group.
QList<DishStatusTransItem> DishStatusTransController::requestItems(const QList<ItemList> &entries) {
    QStringList order;
    QHash<QString, QList<ItemList>> byLine;
    for (const ItemList &e : entries) {
        const QString id = e.itemId().value_or(QString());
        if (!byLine.contains(id)) order << id;
        byLine[id] << e;
    }
    QList<DishStatusTransItem> items;
    items.reserve(order.size());
    for (const QString &id : order) {
        const QList<ItemList> &lines = byLine[id];
        const ItemList &first = lines.first();
        // Counting the entries passed in is what makes a partial finish work: a slice of 2 from a
        // card of 5 sends 2. A single-piece line sends its goodsNum instead, with any fraction
        // kept.
        const double optNum = isSinglePiece(first) ? first.goodsNum().value_or(0) : double(lines.size());
        items.append(DishStatusTransItem::ofLine(first, optNum));
    }
    return items;
}

void DishStatusTransController::cardDifferentAreaTap(const QList<ItemList> &card, KdsCardTapAreaType area,
                                                     bool finishedView, int totalGoodsNum) {
    // Both branches read card.first(), which needs a non-empty list.
    if (card.isEmpty()) return;
    if (finishedView)
        finishedTap(card);
    else
        unfinishedTap(card, area, totalGoodsNum);
}

void DishStatusTransController::unfinishedTap(const QList<ItemList> &card, KdsCardTapAreaType area,
                                              int totalGoodsNum) {
    if (waitsToBeCalled(card.first())) {
        m_dialogs->showRefusal(kWaitTips);
        return;
    }
    const std::optional<KdsBatchDishTransType> batch = m_inputs.batchCheckOff();
    // Without the batch setting the choice below cannot be made, so the tap is logged and dropped.
    if (!batch) {
        LogWork::instance().writeLog(QStringLiteral("分批划菜类型获取失败"), LogErrorType::socketConnect);
        return;
    }
    const bool middle = area == KdsCardTapAreaType::middle;
    bool askForNumber = false;
    // With noUse only the middle area reacts, and it finishes the whole card. With sometimeUse the
    // middle finishes the whole card and the other areas ask for a number. With alwaysUse both
    // ask.
    switch (*batch) {
    case KdsBatchDishTransType::noUse:
        if (!middle) return;
        break;
    case KdsBatchDishTransType::sometimeUse:
        askForNumber = !middle;
        break;
    case KdsBatchDishTransType::alwaysUse:
        askForNumber = true;
        break;
    }
    if (!askForNumber) {
        finishForward(card);
        return;
    }
    // The controller may be gone when the dialog answers; QPointer then reads null and the answer
    // is ignored.
    QPointer<DishStatusTransController> self(this);
    askNumber(card, totalGoodsNum, [self, card](int n) {
        if (self) self->finishForward(card.mid(0, n));
    });
}

// A whole card when it is single-piece or has fewer than 2 units; otherwise the number dialog decides.
void DishStatusTransController::askNumber(const QList<ItemList> &card, int totalGoodsNum,
                                          std::function<void(int)> chosen) {
    const int units = cardUnitCount(card);
    if (isSinglePiece(card.first()) || units < 2) {
        // Passes the number of entries, not units, because the caller slices entries: a
        // single-piece card of 3 units has just one. The callback runs at once here, before
        // askNumber returns.
        chosen(int(card.size()));
        return;
    }
    m_dialogs->showNumOperationDialog(
        units, numberTitle(units, totalGoodsNum),
        [chosen = std::move(chosen), size = int(card.size())](std::optional<int> n) {
            // The dialog never gives more than the maximum or less than 1; keep
            // the slice inside the card all the same.
            if (n && *n >= 1) chosen(std::min(*n, size));
        });
}

DialogText DishStatusTransController::numberTitle(int units, int totalGoodsNum) const {
    QString stageKey;
    switch (m_inputs.currentWorkMode()) {
    case KdsWorkModeType::sideIngredients:
        stageKey = QStringLiteral("kds_sideIngredients_num_title");
        break;
    case KdsWorkModeType::cooking:
        stageKey = QStringLiteral("kds_cooking_num_title");
        break;
    case KdsWorkModeType::foodDelivery:
        stageKey = QStringLiteral("kds_delivery_num_title");
        break;
    case KdsWorkModeType::done:
        // The done mode has no stage to name, so the title stays empty.
        return {};
    }
    return {QStringLiteral("kds_sideIngredients_cooking_delivery_num_title"),
            {translated(stageKey), QString::number(units), QString::number(totalGoodsNum)}};
}

// Asks for the operation with no stages, which stands for moving forward in the current view.
// After a dialog the view is read when the answer comes, not at the tap. No stages are passed on
// either, so dishStatusTrans skips its recover check.
void DishStatusTransController::finishForward(const QList<ItemList> &entries) {
    if (const std::optional<Op> op = m_inputs.dishStatusType({})) dishStatusTrans(entries, *op);
}

// Dish "Fish" with variant "Large" gives "Fish(Large)". A variant equal to the dish name is not
// repeated, and a missing dish name leaves the variant alone.
QString DishStatusTransController::recoverDishName(const ItemList &entry) {
    const QString dish = entry.spuName().value_or(QString());
    const QString variant = entry.skuName().value_or(QString());
    if (dish.isEmpty()) return variant;
    if (variant.isEmpty() || variant == dish) return dish;
    return dish + QLatin1Char('(') + variant + QLatin1Char(')');
}

void DishStatusTransController::finishedTap(const QList<ItemList> &card) {
    const ItemList &first = card.first();
    const QStringList stages = decodeStages(first.lifeCycle());
    // Looked up before the refund check because the refusal text depends on the operation.
    const std::optional<Op> op = m_inputs.dishStatusType(stages);
    if (!op) return;
    if (isRefundEntry(first)) {
        m_dialogs->showRefusal(refundRefusalKey(*op));
        return;
    }
    const DialogText message{QStringLiteral("kds_card_dish_recover_content"),
                             {recoverDishName(first), translated(recoverStageKey(*op))}};
    QPointer<DishStatusTransController> self(this);
    // The operation and stages are captured at the tap, so a confirmation carries out what the
    // message named even if the view has changed since. The stages let dishStatusTrans compare the
    // counts.
    m_dialogs->showCardDishRecoverDialog(message, [self, card, op, stages](bool confirmed) {
        if (self && confirmed) self->dishStatusTrans(card, *op, stages);
    });
}
