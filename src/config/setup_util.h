#pragma once

#include "config/non_merge_spu_list.h"

#include <QString>

// Texts that summarise a choice on the settings screens (translated through the id-based catalogue).
class SetupUtil {
public:
    // "1" none, "2" sometimes, "3" often; "" for anything else.
    static QString batchCheckOffString(const QString &code);
    // "店内(2),美团外卖(1)" style summary of the exempt dishes; the "select dishes" prompt when none.
    static QString getnonMergeSpuListStr(const std::optional<NonMergeSpuLists> &list);
};
