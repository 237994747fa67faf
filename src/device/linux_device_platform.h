#pragma once

#include "device/device_platform.h"

#include <QString>

// Linux stand-ins for the Windows device facilities, from files that a normal user can usually read.
class LinuxDevicePlatform : public DevicePlatform {
public:
    // Root of the file system to read (tests point it at a prepared folder).
    explicit LinuxDevicePlatform(QString root = QString());

    std::optional<PlatformDeviceInfo> deviceInfo(QString *error) override;
    QString hardwareValue(const QString &wmicClass, const QString &property) override;

private:
    QString read(const QString &path) const;
    QString diskSerial() const;
    QString cpuSignature() const;

    QString m_root;
};
