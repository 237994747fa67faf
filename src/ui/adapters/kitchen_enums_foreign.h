#pragma once

#include "kitchen/kds_enums.h"

#include <QtQml/qqmlregistration.h>

// The kitchen enumerations for QML: Kitchen.KdsWorkModeType.cooking and so on.
namespace KitchenEnumsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(KitchenEnums)
QML_NAMED_ELEMENT(Kitchen)
} // namespace KitchenEnumsForeign
