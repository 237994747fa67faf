#pragma once

#include "kitchen/kds_card_item_list.h"

#include <QByteArray>

// A card list's JSON text as serializing its toJson() gives, written a line at a time: a board of 20,000
// lines never exists as one document tree (tens of megabytes) beside its text.
namespace CardListWriter {

QByteArray write(const KdsCardItemList &list);

} // namespace CardListWriter
