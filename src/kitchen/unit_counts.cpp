/*
 * Lets an absent count pass; a present one must lie from 0 to maxUnitCount, both ends included.
 */
#include "kitchen/unit_counts.h"

#include "device/json_fields.h"

#include <cmath>

void checkUnitCount(const char *key, const std::optional<double> &count) {
    if (!count || (std::isfinite(*count) && *count >= 0 && *count <= maxUnitCount)) return;
    // The text spells out the limit by hand, so it must change together with maxUnitCount.
    throw json_fields::JsonKindError(std::string(key) + ": count out of range (" + std::to_string(*count) +
                                     "), expected 0 to 100000");
}
