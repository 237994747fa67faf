/*
 * Registers four existing C++ singletons with QML through small gadget structs that are never
 * instantiated for their own sake. When QML first needs one, the engine calls the struct's
 * create(), which fetches the object from QmlInstances and marks it as C++-owned through keep().
 */
#pragma once

#include "app/app_navigator.h"
#include "app/current_language_notifier.h"
#include "app/screen_bridge.h"
#include "app/window_control.h"
#include "ui/adapters/qml_instances.h"

#include <QtQml/qqmlregistration.h>

// The shell services as QML singletons of the module, under Qt-style names; C++ keeps owning them.

struct NavigatorForeign {
    // The macros describe AppNavigator, not this struct. The static create() supplies the existing
    // object, so the engine does not construct one of its own.
    Q_GADGET
    QML_FOREIGN(AppNavigator)
    QML_NAMED_ELEMENT(Navigator)
    QML_SINGLETON
public:
    static AppNavigator *create(QQmlEngine *, QJSEngine *) {
        return QmlInstances::keep(QmlInstances::navigator());
    }
};

struct ScreenBridgeForeign {
    Q_GADGET
    QML_FOREIGN(ScreenBridge)
    QML_NAMED_ELEMENT(ScreenBridge)
    QML_SINGLETON
public:
    static ScreenBridge *create(QQmlEngine *, QJSEngine *) {
        return QmlInstances::keep(QmlInstances::screenBridge());
    }
};

// The language cells (the C++ core's CurrentLanguageNotifier).
struct LanguageForeign {
    // QML sees the shorter name Language; the class itself needs no QML macros for that.
    Q_GADGET
    QML_FOREIGN(CurrentLanguageNotifier)
    QML_NAMED_ELEMENT(Language)
    QML_SINGLETON
public:
    static CurrentLanguageNotifier *create(QQmlEngine *, QJSEngine *) {
        return QmlInstances::keep(QmlInstances::language());
    }
};

struct WindowControlForeign {
    Q_GADGET
    QML_FOREIGN(WindowControl)
    QML_NAMED_ELEMENT(WindowControl)
    QML_SINGLETON
public:
    static WindowControl *create(QQmlEngine *, QJSEngine *) {
        return QmlInstances::keep(QmlInstances::windowControl());
    }
};
