#pragma once

#include "kitchen/kds_card.h"

#include <QString>

// The search view's cards: of each card only the lines whose dish name, table, pickup number or order
// number holds the search text (case ignored); cards left without lines are dropped. An empty search
// finds nothing.
namespace CardSearchFilter {

KdsCardList filter(const KdsCardList &cards, const QString &search);
bool matches(const ItemList &line, const QString &lowerSearch);

} // namespace CardSearchFilter
