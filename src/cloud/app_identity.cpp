/*
 * Collects the program's identity from the package and device information, unless an override
 * function is set, which then supplies the whole record.
 */
#include "cloud/app_identity.h"

#include "device/device_info_util.h"
#include "device/package_info_util.h"

namespace {
// A function-local static is built on first use, so an override can be set even during static
// initialisation.
std::function<AppIdentity()> &overrideSource() {
    static std::function<AppIdentity()> source;
    return source;
}
} // namespace

AppIdentity AppIdentitySource::current() {
    if (overrideSource()) return overrideSource()();
    const PackageInfoUtil &package = PackageInfoUtil::instance();
    AppIdentity id;
    id.version = package.version();
    id.buildNumber = package.buildNumber();
    id.packageName = package.packageName();
    id.osVersion = DeviceInfoUtil::instance().osVersion();
    id.channel = package.channel();
    id.appType = package.appType();
    return id;
}

void AppIdentitySource::setOverride(std::function<AppIdentity()> source) {
    overrideSource() = std::move(source);
}
