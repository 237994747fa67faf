#pragma once

#include "kitchen/dish_status_trans.h"
#include "kitchen/kds_card_item_list.h"

// Which request an answer of the main cashier belongs to, by its api text.
enum class CashierApi { pullKdsCardData, dishStatusTrans, other };

// An answer ("response") of the main cashier, read once.
struct CashierAnswer {
    CashierApi api = CashierApi::other;
    bool succeeded = false; // retCode "00"
    QString retMsg;
    // A successful pull's card list, when it carries one.
    std::optional<KdsCardItemList> cardList;
    // An answered dish operation whose optType is one of the six operation codes, with the answered items.
    std::optional<DishStatusTrans> operation;
};

Q_DECLARE_METATYPE(CashierAnswer)
