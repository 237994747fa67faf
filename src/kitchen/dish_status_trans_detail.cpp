/*
 * Opens a detail dialog for a card, decides what its buttons may do, and guards the way to the
 * link. The number of distinct lines picks the dialog. The press methods either refuse, leaving
 * the dialog open, or give a result to close with, and the callbacks set in cardDetailTap turn
 * that result into a call to dishStatusTrans. That method is also where the card taps end, so its
 * recover check covers them too.
 */
#include "kitchen/dish_status_trans_controller.h"

#include "device/log_work.h"

using Op = KdsDishStatusTransType;

// The detail tap, the two detail dialogs' buttons, and the checked send of a dish operation.

void DishStatusTransController::cardDetailTap(const QList<ItemList> &card, bool finishedView,
                                              int totalGoodsNum) {
    Q_UNUSED(totalGoodsNum) // the detail dialog asks for its own number through pressDetailQuantity
    if (card.isEmpty()) return;
    // Counts distinct lines, not entries: a dish of 3 units is three entries with one itemId and
    // still gets the single-line dialog. Entries without an id count together as one line.
    QStringList lineIds;
    for (const ItemList &e : card) {
        const QString id = e.itemId().value_or(QString());
        if (!lineIds.contains(id)) lineIds << id;
    }
    QPointer<DishStatusTransController> self(this);
    if (lineIds.size() == 1) {
        const QStringList stages = decodeStages(card.first().lifeCycle());
        m_dialogs->showCardDetailDialog(
            card, !finishedView, [self, card, stages](std::optional<CardDetailResult> r) {
                if (!self || !r || !r->confirm) return;
                // The stages date from the tap, but the operation is looked up when the dialog
                // closes, so it follows the view of that moment; with none, nothing is sent.
                const std::optional<Op> op = self->m_inputs.dishStatusType(stages);
                if (!op) return;
                // No number means the whole card. On a card of 5 entries, 2 takes the first 2, 9
                // is cut to 5, and 0 leaves an empty list that is not sent.
                const QList<ItemList> entries =
                    r->num ? card.mid(0, std::clamp(*r->num, 0, int(card.size()))) : card;
                if (!entries.isEmpty()) self->dishStatusTrans(entries, *op, stages);
            });
        return;
    }
    // The dialog follows its card while it is open: what it finishes is what it shows then.
    m_dialogs->showCardMergeDetailDialog(m_inputs.cardDisplayTemplate(), card,
                                         [self](std::optional<QList<ItemList>> finishedAll) {
                                             if (self && finishedAll && !finishedAll->isEmpty())
                                                 self->finishForward(*finishedAll);
                                         });
}

QString DishStatusTransController::detailActionTitleKey(Op op) {
    switch (op) {
    case Op::sideIngredientsFinish:
        return QStringLiteral("kds_card_detail_sideIngredients_finish_title");
    case Op::recoverToSideIngredients:
        return QStringLiteral("kds_card_detail_sideIngredients_recover_title");
    case Op::cookingFinish:
        return QStringLiteral("kds_card_detail_cooking_finish_title");
    case Op::recoverToCooking:
        return QStringLiteral("kds_card_detail_cooking_recover_title");
    case Op::deliveryFinish:
        return QStringLiteral("kds_card_detail_delivery_title");
    case Op::recoverToDelivery:
        return QStringLiteral("kds_card_detail_delivery_recover_title");
    }
    return {};
}

// Only the first line is looked at. A line with no waitFlag is enabled, since an unset optional
// differs from "1". Refund entries stay enabled too, so that pressing can explain the refusal.
bool DishStatusTransController::detailActionEnabled(const QList<ItemList> &lines) {
    return !lines.isEmpty() && lines.first().waitFlag() != QStringLiteral("1");
}

// A disabled button gives nothing and shows no message. A refund entry is refused only for a
// recover; for a finish the refusal key is empty and the press goes through. The number stays
// unset in the result, which cardDetailTap takes as the whole card.
std::optional<CardDetailResult> DishStatusTransController::pressDetailAction(const QList<ItemList> &lines,
                                                                             std::optional<Op> operation) {
    if (!detailActionEnabled(lines)) return std::nullopt;
    if (lines.first().isRefund() == QStringLiteral("1") && operation) {
        if (const QString refusal = refundRefusalKey(*operation); !refusal.isEmpty()) {
            m_dialogs->showRefusal(refusal);
            return std::nullopt;
        }
    }
    return CardDetailResult{true, std::nullopt};
}

// Three entries of one dish get the drop-down, a single entry does not. A single-piece line never
// does, even with goodsNum 3, because its one entry cannot be split.
bool DishStatusTransController::detailHasQuantityDropDown(const QList<ItemList> &lines, bool operable) {
    return operable && !lines.isEmpty() && !isSinglePiece(lines.first()) && cardUnitCount(lines) >= 2;
}

void DishStatusTransController::pressDetailQuantity(
    const QList<ItemList> &lines, int totalGoodsNum,
    std::function<void(std::optional<CardDetailResult>)> close) {
    if (lines.isEmpty()) return;
    const ItemList &first = lines.first();
    // A dish waiting to be called or a refund entry behaves as the action button.
    if (first.waitFlag() == QStringLiteral("1") || first.isRefund() == QStringLiteral("1")) {
        // The operation is needed only to choose the refusal text. A waiting dish closes nothing,
        // while a refund entry whose operation is a finish closes the dialog for the whole card.
        const std::optional<Op> op = m_inputs.dishStatusType(decodeStages(first.lifeCycle()));
        if (const auto r = pressDetailAction(lines, op)) close(r);
        return;
    }
    m_dialogs->showNumOperationDialog(cardUnitCount(lines), numberTitle(cardUnitCount(lines), totalGoodsNum),
                                      [close = std::move(close)](std::optional<int> n) {
                                          // If the number dialog is dismissed, close is not called
                                          // and the detail dialog stays open.
                                          if (n && *n >= 1) close(CardDetailResult{true, n});
                                      });
}

QString DishStatusTransController::mergeFinishAllTitleKey(KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return QStringLiteral("kds_card_merge_detail_all_sideIngredients_finish_title");
    case KdsWorkModeType::cooking:
        return QStringLiteral("kds_card_merge_detail_all_cooking_finish_title");
    case KdsWorkModeType::foodDelivery:
        return QStringLiteral("kds_card_merge_detail_all_delivery_finish_title");
    case KdsWorkModeType::done:
        break;
    }
    return {};
}

// Checks every line, not just the first, because merged lines carry their own wait flags; one
// waiting line blocks the whole card. An empty list gives true, and the callback in cardDetailTap
// then ignores it.
bool DishStatusTransController::pressMergeFinishAll(const QList<ItemList> &lines) {
    for (const ItemList &e : lines) {
        if (e.waitFlag() == QStringLiteral("1")) {
            m_dialogs->showRefusal(QStringLiteral("kds_wait_dish_cannot_operate_tips"));
            return false;
        }
    }
    return true;
}

void DishStatusTransController::dishStatusTrans(const QList<ItemList> &entries, Op operation,
                                                const std::optional<QStringList> &stages) {
    if (entries.isEmpty()) return;
    // Only callers that pass stages, the recover paths among them, get the count check;
    // finishForward passes none.
    if (stages && !stages->isEmpty()) {
        const double n = double(entries.size());
        const ItemList &first = entries.first();
        const bool hasCooking = stages->contains(QStringLiteral("2"));
        const bool hasDelivery = stages->contains(QStringLiteral("3"));
        QString refusal;
        // Units can come back only while they still wait at the next stage. That is cooking when
        // the card has it, otherwise delivery, so the cooking branch must come first. Recovering 3
        // entries to side ingredients with cookingNum 2 is refused, since 3 > 2; recovering 2
        // passes. A missing count is 0 and refuses any recover.
        if (operation == Op::recoverToSideIngredients && hasCooking) {
            if (n > first.cookingNum().value_or(0))
                refusal = QStringLiteral("kds_cooked_cannot_recovery_to_sideIngredients_tips");
        } else if (operation == Op::recoverToSideIngredients && hasDelivery) {
            if (n > first.deliveringNum().value_or(0))
                refusal = QStringLiteral("kds_delivery_cannot_recovery_to_sideIngredients_tips");
        } else if (operation == Op::recoverToCooking && hasDelivery) {
            if (n > first.deliveringNum().value_or(0))
                refusal = QStringLiteral("kds_delivery_cannot_recovery_to_cooking_tips");
        }
        if (!refusal.isEmpty()) {
            m_dialogs->showRefusal(refusal);
            return;
        }
    }
    // Without a link the operation is dropped silently. The entries are grouped into lines only
    // here, after the check has counted them singly.
    if (m_link) m_link->dishStatusTrans({operation, requestItems(entries)});
}
