/*
 * Fills one shared object with the program's identity. init reads the application object's
 * settings, so they must be set before it runs; until then the strings are null.
 */
#include "device/package_info_util.h"

#include "device/logger_utils.h"

#include <QCoreApplication>

PackageInfoUtil &PackageInfoUtil::instance() {
    static PackageInfoUtil util;
    return util;
}

bool PackageInfoUtil::init() {
    // Set before the name check, so both values are there even when init fails.
    m_channel = QStringLiteral("1");
    m_appType = QStringLiteral("2");
    const QString appName = QCoreApplication::applicationName();
    if (appName.isEmpty()) {
        LoggerUtils::e(QStringLiteral("PackageInfoUtil initialize error: no application name"));
        return false;
    }
    m_appName = appName;
    const QString domain = QCoreApplication::organizationDomain();
    // Domain "example.com" and name "app" give "example.com.app".
    m_packageName = domain.isEmpty() ? appName : domain + QLatin1Char('.') + appName;
    const QString version = QCoreApplication::applicationVersion();
    m_version = version.isEmpty() ? QStringLiteral(KDS_VERSION) : version;
    m_buildNumber = QStringLiteral(KDS_BUILD_NUMBER);
    return true;
}
