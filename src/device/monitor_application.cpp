/*
 * Passes events on to the base class and catches whatever a handler throws, so that it does not
 * unwind through Qt's event loop.
 */
#include "device/monitor_application.h"

#include "device/mobile_monitor.h"

bool MonitorApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        MobileMonitor::handleError(MobileMonitor::describe(std::current_exception()),
                                   MobileMonitor::currentStackTrace());
        return false;
    }
}
