/*
 * Keeps the two names in file-level strings without a lock; update replaces both, and readers get
 * copies.
 */
#include "device/route_names.h"

namespace {
QString g_current;
QString g_previous;
} // namespace

void RouteNames::update(const QString &current, const QString &previous) {
    g_current = current;
    g_previous = previous;
}

QString RouteNames::current() {
    return g_current;
}
QString RouteNames::previous() {
    return g_previous;
}
