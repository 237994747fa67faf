/*
 * Hands the QML adapters their process-wide objects. Most accessors return a singleton's instance
 * directly, while the card gestures and card dialogs first consult two pointers held here and fall
 * back to the composition root when those are null.
 */
#include "ui/adapters/qml_instances.h"

#include "app/app_navigator.h"
#include "app/app_wiring.h"
#include "app/card_dialog_bridge.h"
#include "app/current_language_notifier.h"
#include "app/screen_bridge.h"
#include "app/window_control.h"
#include "link/cashier_session.h"
#include "state/provider_container.h"

namespace QmlInstances {

namespace {
DishStatusTransController *g_gestures = nullptr;
CardDialogBridge *g_dialogs = nullptr;
} // namespace

// The composition root (AppWiring) connects this same process-wide container at start-up.
ProviderContainer &container() {
    return ProviderContainer::instance();
}
// Calls wire() on every request, so wire() has to tolerate repeated calls; dishStatusTrans() and
// cardDialogs() reach AppWiring without that step.
AppWiring &wiring() {
    AppWiring &w = AppWiring::instance();
    w.wire();
    return w;
}
AppNavigator &navigator() {
    return AppNavigator::instance();
}
ScreenBridge &screenBridge() {
    return ScreenBridge::instance();
}
CurrentLanguageNotifier &language() {
    return CurrentLanguageNotifier::instance();
}
WindowControl &windowControl() {
    return WindowControl::instance();
}

DishStatusTransController &dishStatusTrans() {
    return g_gestures ? *g_gestures : AppWiring::instance().dishStatusTrans();
}
CardDialogBridge &cardDialogs() {
    return g_dialogs ? *g_dialogs : AppWiring::instance().cardDialogs();
}
CashierSession &cashier() {
    return CashierSession::instance();
}
// Keeps the raw pointers without taking ownership, so both objects must outlive their use. Each
// override works alone: passing only gestures leaves cardDialogs() on the composition root.
void useCardScreenParts(DishStatusTransController *gestures, CardDialogBridge *dialogs) {
    g_gestures = gestures;
    g_dialogs = dialogs;
}

} // namespace QmlInstances
