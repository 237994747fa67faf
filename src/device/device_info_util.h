#pragma once

#include "device/device_platform.h"

#include <QString>
#include <memory>
#include <optional>

// The PC's identity: brand SN (kept in a serial file in the user's documents folder so that it
// outlives the program's own data), device id, OS facts and a device description. Derived once and
// kept in the preference store; later runs answer from there.
class DeviceInfoUtil {
public:
    static DeviceInfoUtil &instance();
    // Loads the stored values (tests make their own instances with a fake platform).
    explicit DeviceInfoUtil(std::unique_ptr<DevicePlatform> platform = DevicePlatform::create());

    static inline const QString serialFileName = QStringLiteral("cashierSerialId.txt");

    bool init();
    // Generated on first use as "Windows_" + store id + "_" + brand SN, then kept.
    QString deviceId();
    bool isWin7OrWin8OrUnKnowPC() const;

    QString osVersion() const { return m_osVersion; }
    QString appOs() const { return m_appOs; }
    QString deviceType() const { return m_deviceType; }
    QString deviceDetail() const { return m_deviceDetail; }
    QString brandSn() const { return m_brandSn; }

    // The serial file's folder; the user's documents directory unless a test points elsewhere.
    void setDocumentsDirOverride(const QString &dir) { m_documentsOverride = dir; }
    QString serialFilePath() const;

private:
    QString getBrandSn();
    QString uniqueIdentifier();
    void fetchDeviceInfo(const PlatformDeviceInfo &info);
    void recoverBrandSn(const QString &error);
    void storeFetchedValues();
    QString documentsDir() const;

    std::unique_ptr<DevicePlatform> m_platform;
    QString m_osVersion;
    QString m_deviceType;
    QString m_appOs;
    QString m_deviceDetail;
    QString m_brandSn;
    QString m_deviceId;
    std::optional<QString> m_uniqueIdentifier;
    QString m_documentsOverride;
};
