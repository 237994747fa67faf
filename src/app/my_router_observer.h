#pragma once

#include <QString>
#include <QVariant>

// What the observer knows of a route: its settings' name, its arguments and its own text.
struct RouteInfo {
    QString settingsName;
    QVariant arguments;
    QString text;
};

// Keeps the process-wide current and previous route names (none at first) for the error reports.
class MyRouterObserver {
public:
    // The settings' name; without one the text of the arguments; without those the route's own text.
    static QString routeName(const RouteInfo &route);

    static void didPush(const RouteInfo &route, const RouteInfo *previousRoute);
    static void didPop(const RouteInfo &route, const RouteInfo *previousRoute);
    static void didReplace(const RouteInfo *newRoute, const RouteInfo *oldRoute);
    static void didRemove(const RouteInfo &route, const RouteInfo *previousRoute);

    // Null while unknown.
    static QString currentRouteName();
    static QString previousRouteName();
    static void reset();
};
