#pragma once

#include "kitchen/kds_card_item_list.h"

#include <boost/json/object.hpp>
#include <functional>
#include <initializer_list>
#include <string_view>

// Reads a card list's JSON text straight into its line records, with no document tree in between: each
// line's fields are taken as the parser meets them, with the same kind checks, unreadable-line rules and
// length limits as KdsCardItemList::fromJson over the parsed text (the last of repeated keys counts, and
// the first wrong field in field order is the one named). Texts that repeat across lines (shop, dish,
// unit, stage list, table) are shared by every line that carries them.
namespace CardListReader {

std::optional<KdsCardItemList> read(std::string_view text, QString *error = nullptr);

// A card list inside a larger message, at `path` (the keys of nested objects from the root), with the
// texts, numbers and flags met outside it, nested as in the text (containers off the path are left out).
struct Nested {
    boost::json::object outside;
    KdsCardItemList list;
};
// `keepReading` sees what was met outside the list after each value and may stop the read, so an
// unwanted message costs little. None when the read was stopped, the text is not JSON, the path's value
// is absent, repeated or not an object, or the list there cannot be read (*error says why).
using KeepReading = std::function<bool(const boost::json::object &outside)>;
std::optional<Nested> readNested(std::string_view text, std::initializer_list<std::string_view> path,
                                 const KeepReading &keepReading, QString *error = nullptr);

} // namespace CardListReader
