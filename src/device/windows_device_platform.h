#pragma once

#include "device/device_platform.h"

#ifdef Q_OS_WIN
// Windows: the system's device information from the registry and the system calls, the hardware
// values from wmic (started without a shell, fixed arguments).
class WindowsDevicePlatform : public DevicePlatform {
public:
    std::optional<PlatformDeviceInfo> deviceInfo(QString *error) override;
    QString hardwareValue(const QString &wmicClass, const QString &property) override;
};
#endif
