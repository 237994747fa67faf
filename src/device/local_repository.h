#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// Typed access to the preference store. Getters give "" for an absent key; savers give the store's
// success flag.
class LocalRepository {
public:
    static LocalRepository &instance();

    QString getShopId() const;
    bool saveShopId(const QString &shopId);
    QString getCashierId() const;
    // No value stores "".
    bool saveCashierId(const std::optional<QString> &cashierId);
    QString getUuid() const;
    bool saveUuid(const QString &uuid);
    QString getDeviceId() const;
    bool saveDeviceId(const QString &deviceId);
    QString getSn() const;
    bool saveSn(const QString &sn);
    QString getDeviceType() const;
    bool saveDeviceType(const QString &deviceType);
    QString getAppOs() const;
    bool saveAppOs(const QString &appOs);
    QString getOsVersion() const;
    bool saveOsVersion(const QString &osVersion);
    QString getDeviceInfo() const;
    bool saveDeviceInfo(const QString &deviceInfo);
    QString getCountyCode() const;
    bool saveCountyCode(const QString &countryCode);
    QString getLanguageCode() const;
    bool saveLanguageCode(const QString &languageCode);

    // The main cashier's address as {"ip": ip, "port": 9999}; the port is always 9999.
    std::optional<QVariantMap> getIpAndPort() const;
    bool saveIpAndPort(const QString &ip);

    bool writeBadCertification();

    // Unbinding the store: drops the binding, the account and the cashier address; device identity,
    // language, the client UUID and the switches stay. Gives false when a removal failed.
    bool cleanShopData();

private:
    LocalRepository() = default;
};
