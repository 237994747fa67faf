#pragma once

#include "config/list_stall_provider.h"

#include <functional>

// Fetches the store's stalls into the stall list cell: the answer's rows, or an empty list when the
// call fails or has none. The failure shows nothing.
class ListStallSync {
public:
    static void fetchListStall(ListStallProvider *cell, std::function<void()> done = {});
};
