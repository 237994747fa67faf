#pragma once

#include "kitchen/kds_card_item_list.h"

#include <string_view>

// Reads a card list's JSON text straight into its line records, with no document tree in between: each
// line's fields are taken as the parser meets them, with the same kind checks, unreadable-line rules and
// length limits as KdsCardItemList::fromJson over the parsed text (the last of repeated keys counts, and
// the first wrong field in field order is the one named). Texts that repeat across lines (shop, dish,
// unit, stage list, table) are shared by every line that carries them.
namespace CardListReader {

std::optional<KdsCardItemList> read(std::string_view text, QString *error = nullptr);

} // namespace CardListReader
