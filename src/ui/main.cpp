#include "app/app_shell.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KdsPlugin)

int main(int argc, char *argv[]) {
    QGuiApplication::setOrganizationName(QStringLiteral("KitchenDisplay"));
    QGuiApplication::setApplicationName(QStringLiteral("kds"));
    QGuiApplication app(argc, argv);
    AppShell shell;
    shell.start();
    return app.exec();
}
