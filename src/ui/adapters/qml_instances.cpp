#include "ui/adapters/qml_instances.h"

#include "app/app_navigator.h"
#include "app/app_wiring.h"
#include "app/current_language_notifier.h"
#include "app/screen_bridge.h"
#include "app/window_control.h"
#include "state/provider_container.h"

namespace QmlInstances {

// The composition root (AppWiring) connects this same process-wide container at start-up.
ProviderContainer &container() {
    return ProviderContainer::instance();
}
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

} // namespace QmlInstances
