/*
 * Tracks the names of the current and previous routes as navigation events arrive, and hands both
 * to RouteNames. The pair lives in two process-wide variables, so the static methods need no
 * object. A push or a pop sets both names, a replace can change the current one, and a remove is
 * merely traced. A null QString stands for "no route" throughout.
 */
#include "my_router_observer.h"

#include "device/route_names.h"

#include <QDebug>

namespace {
QString g_current;
QString g_previous;

QString nameOrNull(const RouteInfo *route) {
    return route ? MyRouterObserver::routeName(*route) : QString();
}

void trace(const QString &line) {
#ifdef KDS_DEBUG_TRACES
    qDebug().noquote() << line;
#else
    Q_UNUSED(line)
#endif
}

// The error reports read the names from the device layer's holder.
void publish() {
    RouteNames::update(g_current, g_previous);
}

QString shown(const QString &name) {
    return name.isNull() ? QStringLiteral("null") : name;
}
} // namespace

QString MyRouterObserver::routeName(const RouteInfo &route) {
    if (!route.settingsName.isEmpty()) return route.settingsName;
    if (route.arguments.isValid() && !route.arguments.isNull()) return route.arguments.toString();
    return route.text;
}

void MyRouterObserver::didPush(const RouteInfo &route, const RouteInfo *previousRoute) {
    g_previous = nameOrNull(previousRoute);
    g_current = routeName(route);
    publish();
    trace(QStringLiteral("路由推送 - previousRoute: ") + shown(g_previous) +
          QStringLiteral(", currentRoute: ") + shown(g_current));
}

// The popped route becomes the previous name and the one below it the current: popping /set off
// /home gives current /home, previous /set.
void MyRouterObserver::didPop(const RouteInfo &route, const RouteInfo *previousRoute) {
    g_previous = routeName(route);
    g_current = nameOrNull(previousRoute);
    publish();
    trace(QStringLiteral("路由弹出 - route: ") + shown(g_previous) + QStringLiteral(", previousRoute: ") +
          shown(g_current));
}

void MyRouterObserver::didReplace(const RouteInfo *newRoute, const RouteInfo *oldRoute) {
    const QString oldName = nameOrNull(oldRoute);
    const QString newName = nameOrNull(newRoute);
    // The current name follows only if the replaced route bore it; replacing a route with another
    // name leaves it alone, and a null old route matches nothing.
    if (!oldName.isNull() && oldName == g_current) g_current = newName;
    publish();
    trace(QStringLiteral("路由替换 - oldRoute: ") + shown(oldName) + QStringLiteral(", newRoute: ") +
          shown(newName));
}

void MyRouterObserver::didRemove(const RouteInfo &route, const RouteInfo *previousRoute) {
    Q_UNUSED(route)
    trace(QStringLiteral("didRemove,previousRoute:") + shown(nameOrNull(previousRoute)));
}

QString MyRouterObserver::currentRouteName() {
    return g_current;
}
QString MyRouterObserver::previousRouteName() {
    return g_previous;
}
void MyRouterObserver::reset() {
    g_current = QString();
    g_previous = QString();
    // Without this the device layer's holder would keep the old names.
    publish();
}
