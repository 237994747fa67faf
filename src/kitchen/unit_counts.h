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
