#include "app/app_shell.h"
#include "device/mobile_monitor.h"
#include "device/monitor_application.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QGuiApplication::setApplicationName(QStringLiteral("kds"));
    // Everything runs inside the monitoring zone, so errors escaping anywhere are classified and reported.
    return MobileMonitor::runMonitorZone([&] {
        MonitorApplication app(argc, argv);
        AppShell shell;
        shell.start();
        return app.exec();
    });
}
