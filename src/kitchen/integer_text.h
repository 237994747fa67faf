#pragma once

#include <QStringView>
#include <optional>

// Compares two texts as arbitrary-length integers (an optional sign, then decimal digits; leading zeros
// do not count). Returns <0, 0 or >0, or none when either text is not an integer.
std::optional<int> compareIntegerText(QStringView a, QStringView b);
bool isIntegerText(QStringView text);
