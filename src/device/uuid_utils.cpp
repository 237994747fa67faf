/*
 * Produces random identifiers as text through Qt's UUID generator.
 */
#include "device/uuid_utils.h"

#include <QUuid>

QString UUIDUtils::v4() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}
