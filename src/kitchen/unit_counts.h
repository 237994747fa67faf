#pragma once

#include <optional>
#include <string>

// The most units a dish line may count at one stage (and in its quantity). The display makes one entry
// per unit, so a larger count would build an unbounded list on the screen's thread, and one beyond 2^31
// would not even convert; no kitchen order comes near it.
inline constexpr double maxUnitCount = 100000;

// Throws json_fields::JsonKindError for a present count that is negative, not finite or above
// maxUnitCount, so that the record carrying it is refused like one with a field of the wrong kind.
void checkUnitCount(const char *key, const std::optional<double> &count);

// The counts every dish record carries: its quantity and the units at each stage.
template <typename Data> void checkLineCounts(const Data &d) {
    checkUnitCount("goodsNum", d.goodsNum);
    checkUnitCount("preparingNum", d.preparingNum);
    checkUnitCount("cookingNum", d.cookingNum);
    checkUnitCount("deliveringNum", d.deliveringNum);
    checkUnitCount("completedNum", d.completedNum);
    checkUnitCount("refundNum", d.refundNum);
}
