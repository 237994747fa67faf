#pragma once

#include "kitchen/kds_enums.h"

#include <boost/json/array.hpp>

// What the dish gestures need from the link to the main cashier: send one dish operation with its request
// items. The link sends one request at a time and applies the answer to the store.
class DishStatusTransLink {
public:
    virtual ~DishStatusTransLink() = default;
    virtual void dishStatusTrans(const boost::json::array &items, KdsDishStatusTransType operation) = 0;
};
