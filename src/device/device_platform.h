#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// What the operating system tells about this PC, in the terms of the Windows device information.
struct PlatformDeviceInfo {
    QString productName;
    QString productId;
    QString majorVersion;
    QString buildNumber;
    QString numberOfCores;
    QString systemMemoryInMegabytes;
    QString installDate;
    QString deviceId;
};

// The device facilities that differ per operating system: the system's device information and the
// hardware values that Windows answers through wmic. Windows queries wmic; Linux reads os-release,
// machine-id, /proc and the DMI files where they are readable.
class DevicePlatform {
public:
    virtual ~DevicePlatform() = default;
    // nullopt with a reason in *error when the information is unavailable.
    virtual std::optional<PlatformDeviceInfo> deviceInfo(QString *error) = 0;
    // One wmic-style query (class, "get", property), cleaned; "" when unavailable.
    virtual QString hardwareValue(const QString &wmicClass, const QString &property) = 0;

    static std::unique_ptr<DevicePlatform> create();
};

// Cleans wmic output: lower case, without line breaks, white space and the property name (the header).
// UTF-16 output (what wmic writes into a pipe on many systems) is recognised; anything else is UTF-8.
QString cleanWmicOutput(const QByteArray &output, const QString &property);
