#include "app/app_shell.h"
#include "app/command_line.h"
#include "device/mobile_monitor.h"
#include "device/monitor_application.h"

#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

namespace {
// Prints what the command line answered; true when the program ends here.
bool answered(const KdsCommandLine::Outcome &outcome) {
    if (!outcome.out.isEmpty()) std::fputs(outcome.out.toLocal8Bit().constData(), stdout);
    if (!outcome.err.isEmpty()) std::fputs(outcome.err.toLocal8Bit().constData(), stderr);
    return outcome.exit;
}
} // namespace

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // --help and --version need no display.
    if (const auto early = KdsCommandLine::beforeStart(arguments); answered(early)) return early.code;

    QGuiApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QGuiApplication::setApplicationName(QStringLiteral("kds"));
    // Everything runs inside the monitoring zone, so errors escaping anywhere are classified and reported.
    return MobileMonitor::runMonitorZone([&] {
        MonitorApplication app(argc, argv);
        if (const auto late = KdsCommandLine::afterStart(QCoreApplication::arguments()); answered(late))
            return late.code;
        AppShell shell;
        shell.start();
        return app.exec();
    });
}
