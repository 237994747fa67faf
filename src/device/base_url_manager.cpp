/*
 * Chooses the base URL: a newer build resets the stored address to the built-in one, otherwise the
 * stored one is used. isNewBuild() also records the build it is given, so asking twice with the
 * same number gives false the second time.
 */
#include "device/base_url_manager.h"

#include "device/logger_utils.h"
#include "device/package_info_util.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

BaseUrlManager &BaseUrlManager::instance() {
    static BaseUrlManager manager;
    return manager;
}

bool BaseUrlManager::isNewBuild() {
    return isNewBuild(PackageInfoUtil::instance().buildNumber());
}

bool BaseUrlManager::isNewBuild(const QString &buildNumber) {
    const qint64 last = SpUtil::instance().getInt(SpKeys::lastBuild, -1);
    bool ok = false;
    qint64 current = buildNumber.trimmed().toLongLong(&ok);
    // Text that is no number counts as build 0, which is still newer than the -1 of a first run.
    if (!ok) current = 0;
    LoggerUtils::d(QStringLiteral("lastBuild:") + QString::number(last) + QStringLiteral(" buildNum:") +
                   QString::number(current));
    // Stored after a downgrade too: going from 12 to 11 keeps the cached address, and returning to
    // 12 counts as new.
    SpUtil::instance().putInt(SpKeys::lastBuild, current);
    return last < current;
}

void BaseUrlManager::initBuild() {
    initBuild(PackageInfoUtil::instance().buildNumber());
}

void BaseUrlManager::initBuild(const QString &buildNumber) {
    m_baseUrl = builtInBaseUrl();
    if (isNewBuild(buildNumber)) {
        SpUtil::instance().putString(SpKeys::baseUrl, builtInBaseUrl());
        return;
    }
    const QString cached = SpUtil::instance().getString(SpKeys::baseUrl, builtInBaseUrl());
    if (!cached.isEmpty()) m_baseUrl = cached;
}
