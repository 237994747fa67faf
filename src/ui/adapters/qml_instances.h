#pragma once

#include <QQmlEngine>

class AppNavigator;
class AppWiring;
class CardDialogBridge;
class DishStatusTransController;
class CashierSession;
class CurrentLanguageNotifier;
class ProviderContainer;
class ScreenBridge;
class WindowControl;

// Where the QML surface finds the program's process-wide objects: the one place to point elsewhere.
namespace QmlInstances {

ProviderContainer &container();
// The composition root, wired (start-up wires it first; a screen test gets it wired here).
AppWiring &wiring();
AppNavigator &navigator();
ScreenBridge &screenBridge();
CurrentLanguageNotifier &language();
WindowControl &windowControl();
// The card gestures, the card dialogs and the cashier link of the composition root; a test may put its
// own in their place before the screens load (nullptr goes back to the composition root's).
DishStatusTransController &dishStatusTrans();
CardDialogBridge &cardDialogs();
CashierSession &cashier();
void useCardScreenParts(DishStatusTransController *gestures, CardDialogBridge *dialogs);

// Hands a C++-owned object to an engine, which must never delete it.
template <typename T> T *keep(T &object) {
    QQmlEngine::setObjectOwnership(&object, QQmlEngine::CppOwnership);
    return &object;
}

} // namespace QmlInstances
