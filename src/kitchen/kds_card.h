#pragma once

#include "kitchen/item_list.h"

#include <QList>

// An entry is a copy of a dish line standing for one unit at a view's stage (or for the whole line when
// it is one piece); a card is a list of entries shown together; a card list is what a view shows.
using KdsCard = QList<ItemList>;
using KdsCardList = QList<KdsCard>;

#include <memory>

// A computed card list handed to observers: shared and never edited; null stands for "nothing". Equal
// only to itself, so every recomputation reaches the observers without comparing the lists entry by entry.
using SharedCardList = std::shared_ptr<const KdsCardList>;
