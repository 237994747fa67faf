#pragma once

#include "kitchen/item_list.h"

#include <QStringList>

// The checks every dish line read from the cashier passes, whichever reader took its fields: counts and
// times out of range refuse the line (json_fields::JsonKindError, like a field of the wrong kind), and
// over-long texts are cut, their fields named in *cut.
void checkReadLine(ItemList::Data &data, QStringList *cut);
