/*
 * Runs the count and time checks first, so a line they refuse by throwing never gets as far as
 * having its texts cut.
 */
#include "kitchen/read_line_checks.h"

#include "kitchen/line_field_limits.h"
#include "kitchen/unit_counts.h"

void checkReadLine(ItemList::Data &data, QStringList *cut) {
    checkLineCounts(data);
    LineFieldLimits::checkLineTimes(data);
#define KDS_CAP(type, name, kind)                                                                            \
    if (LineFieldLimits::capText(#name, data.name)) *cut << QStringLiteral(#name);
    KDS_ITEM_LIST_FIELDS_XA(KDS_CAP, KDS_IGNORE_FIELD)
#undef KDS_CAP
}
