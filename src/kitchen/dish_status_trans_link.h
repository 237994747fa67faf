#pragma once

#include "kitchen/dish_status_trans.h"

// What the dish gestures need from the link to the main cashier: send one dish operation. The link sends
// one request at a time and the answer reaches the store through the card source applier.
class DishStatusTransLink {
public:
    virtual ~DishStatusTransLink() = default;
    virtual void dishStatusTrans(const DishStatusTrans &operation) = 0;
};
