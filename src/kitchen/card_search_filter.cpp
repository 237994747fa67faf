/*
 * Narrows cards by a substring test on their lines, keeping cards and lines in their given order.
 */
#include "kitchen/card_search_filter.h"

namespace CardSearchFilter {

bool matches(const ItemList &line, const QString &lowerSearch) {
    for (const std::optional<QString> &field :
         {line.spuName(), line.tableDesc(), line.pickupNum(), line.busiOrderId()}) {
        // Only the field is lowered here, so lowerSearch must come in lower case. An absent field
        // never matches, not even an empty search.
        if (field && field->toLower().contains(lowerSearch)) return true;
    }
    return false;
}

KdsCardList filter(const KdsCardList &cards, const QString &search) {
    KdsCardList out;
    if (search.isEmpty()) return out;
    const QString lower = search.toLower();
    for (const KdsCard &card : cards) {
        KdsCard kept;
        for (const ItemList &line : card)
            if (matches(line, lower)) kept.append(line);
        if (!kept.isEmpty()) out.append(kept);
    }
    return out;
}

} // namespace CardSearchFilter
