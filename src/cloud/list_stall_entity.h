#pragma once

#include "config/stall_info.h"

#include <boost/json.hpp>
#include <optional>

// The store's stalls; an absent "rows" stays absent.
struct ListStallEntity {
    std::optional<StallInfoList> rows;
    static ListStallEntity fromJson(const boost::json::object &json);
    bool operator==(const ListStallEntity &) const = default;
};
