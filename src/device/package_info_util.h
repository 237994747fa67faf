#pragma once

#include <QString>

// The program's own name, package name, version and build number (from the application object and
// the build settings), and the two fixed request-header values of the cloud client.
class PackageInfoUtil {
public:
    static PackageInfoUtil &instance();

    bool init();

    QString appName() const { return m_appName; }
    QString packageName() const { return m_packageName; }
    QString version() const { return m_version; }
    QString buildNumber() const { return m_buildNumber; }
    QString channel() const { return m_channel; }
    QString appType() const { return m_appType; }

private:
    PackageInfoUtil() = default;

    QString m_appName;
    QString m_packageName;
    QString m_version;
    QString m_buildNumber;
    QString m_channel;
    QString m_appType;
};
