#pragma once

#include <QString>

// Decides once per start which cloud base URL this run uses: a new build resets the remembered URL to
// the built-in one; otherwise a non-empty remembered URL wins.
class BaseUrlManager {
public:
    static BaseUrlManager &instance();

    // The build number is PackageInfoUtil's unless given.
    bool isNewBuild();
    bool isNewBuild(const QString &buildNumber);
    void initBuild();
    void initBuild(const QString &buildNumber);

    // The base URL the cloud client uses (the built-in one until initBuild decides otherwise).
    QString baseUrl() const { return m_baseUrl; }
    static QString builtInBaseUrl() { return QStringLiteral(KDS_CLOUD_BASE_URL); }

private:
    BaseUrlManager() = default;
    QString m_baseUrl = builtInBaseUrl();
};
