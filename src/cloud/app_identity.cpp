#include "cloud/app_identity.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace {
std::function<AppIdentity()> &overrideSource() {
    static std::function<AppIdentity()> source;
    return source;
}
} // namespace

AppIdentity AppIdentitySource::current() {
    if (overrideSource()) return overrideSource()();
    AppIdentity id;
    id.version = QStringLiteral(KDS_VERSION);
    id.buildNumber = QStringLiteral(KDS_BUILD_NUMBER);
    id.packageName = QCoreApplication::applicationName();
    id.osVersion = QSysInfo::prettyProductName();
    return id;
}

void AppIdentitySource::setOverride(std::function<AppIdentity()> source) { overrideSource() = std::move(source); }
