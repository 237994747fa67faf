/*
 * Gives named getters and savers over the string preferences in SpUtil, one key per value. Plain
 * values pass straight through get() and put(), and no copy is kept here, so each getter asks the
 * store again. The cashier address is the exception: it is stored as JSON text, written by
 * saveIpAndPort() and checked when getIpAndPort() reads it back. cleanShopData() removes the keys
 * tied to a shop.
 */
#include "device/local_repository.h"

#include "device/json_fields.h"
#include "device/log_work.h"
#include "device/logger_utils.h"
#include "device/sp_keys.h"
#include "device/sp_util.h"

namespace {

// Written with every saved address, and also assumed when a stored address has no port.
constexpr int kCashierPort = 9999;

// The default is an empty string, so a missing key and a stored "" look the same to the getters.
QString get(QLatin1String key) {
    return SpUtil::instance().getString(key, QString());
}
bool put(QLatin1String key, const QString &value) {
    return SpUtil::instance().putString(key, value);
}

} // namespace

LocalRepository &LocalRepository::instance() {
    // Built on the first call; C++ guarantees that this happens once even when threads race for
    // it.
    static LocalRepository repository;
    return repository;
}

QString LocalRepository::getShopId() const {
    return get(SpKeys::shopId);
}
bool LocalRepository::saveShopId(const QString &shopId) {
    return put(SpKeys::shopId, shopId);
}
QString LocalRepository::getCashierId() const {
    return get(SpKeys::cashierId);
}
bool LocalRepository::saveCashierId(const std::optional<QString> &cashierId) {
    // No value blanks the entry but does not remove its key; cleanShopData() is what removes it.
    return put(SpKeys::cashierId, cashierId.value_or(QString()));
}
QString LocalRepository::getUuid() const {
    return get(SpKeys::uuid);
}
bool LocalRepository::saveUuid(const QString &uuid) {
    return put(SpKeys::uuid, uuid);
}
QString LocalRepository::getDeviceId() const {
    return get(SpKeys::deviceId);
}
bool LocalRepository::saveDeviceId(const QString &deviceId) {
    return put(SpKeys::deviceId, deviceId);
}
QString LocalRepository::getSn() const {
    return get(SpKeys::brandSn);
}
bool LocalRepository::saveSn(const QString &sn) {
    return put(SpKeys::brandSn, sn);
}
QString LocalRepository::getDeviceType() const {
    return get(SpKeys::deviceType);
}
bool LocalRepository::saveDeviceType(const QString &deviceType) {
    return put(SpKeys::deviceType, deviceType);
}
QString LocalRepository::getAppOs() const {
    return get(SpKeys::appOs);
}
bool LocalRepository::saveAppOs(const QString &appOs) {
    return put(SpKeys::appOs, appOs);
}
QString LocalRepository::getOsVersion() const {
    return get(SpKeys::osVersion);
}
bool LocalRepository::saveOsVersion(const QString &osVersion) {
    return put(SpKeys::osVersion, osVersion);
}
QString LocalRepository::getDeviceInfo() const {
    return get(SpKeys::devicesInfo);
}
bool LocalRepository::saveDeviceInfo(const QString &deviceInfo) {
    return put(SpKeys::devicesInfo, deviceInfo);
}
QString LocalRepository::getCountyCode() const {
    return get(SpKeys::countryCode);
}
bool LocalRepository::saveCountyCode(const QString &countryCode) {
    // Logged before the write, so this line shows an attempt, not a successful save.
    LoggerUtils::d(QStringLiteral("saveCountyCode countryCode ===") + countryCode + QStringLiteral(" "));
    return put(SpKeys::countryCode, countryCode);
}
QString LocalRepository::getLanguageCode() const {
    return get(SpKeys::languageCode);
}
bool LocalRepository::saveLanguageCode(const QString &languageCode) {
    LoggerUtils::d(QStringLiteral("saveLanguageCode languageCode ===") + languageCode + QStringLiteral(" "));
    return put(SpKeys::languageCode, languageCode);
}

std::optional<QVariantMap> LocalRepository::getIpAndPort() const {
    // No address saved yet is a normal state, so it returns quietly; only a stored value that
    // cannot be read is logged.
    if (!SpUtil::instance().containsKey(SpKeys::kdsIpPort)) return std::nullopt;
    const QString stored = get(SpKeys::kdsIpPort);
    QString error;
    // Malformed text comes back as an empty result with a reason, while a field of the wrong kind
    // throws, so the two failures are handled separately.
    const auto object = json_fields::parseObject(stored.toStdString(), &error);
    if (!object) {
        LogWork::instance().writeLog(QStringLiteral("stored kdsIpPort is not a JSON object: ") + error,
                                     LogErrorType::socketConnect);
        return std::nullopt;
    }
    QVariantMap map;
    try {
        map.insert(QStringLiteral("ip"), json_fields::text(*object, "ip").value_or(QString()));
        // A missing or null port becomes 9999. A port stored as the text "9999" or as 9999.0
        // throws, and the whole address is then given up, even if the ip was readable.
        map.insert(QStringLiteral("port"), json_fields::whole(*object, "port").value_or(kCashierPort));
    } catch (const json_fields::JsonKindError &e) {
        LogWork::instance().writeLog(QStringLiteral("stored kdsIpPort is unreadable: ") +
                                         QString::fromUtf8(e.what()),
                                     LogErrorType::socketConnect);
        return std::nullopt;
    }
    return map;
}

bool LocalRepository::saveIpAndPort(const QString &ip) {
    boost::json::object object;
    object["ip"] = ip.toStdString();
    // Stored as a JSON integer, which is the only number form that whole() accepts on reading.
    object["port"] = kCashierPort;
    return put(SpKeys::kdsIpPort, json_fields::serialize(object));
}

bool LocalRepository::writeBadCertification() {
    // Only ever sets the flag. Its key is not in the list of cleanShopData(), so the mark outlasts
    // unbinding a shop.
    return SpUtil::instance().putBool(SpKeys::badCertification, true);
}

bool LocalRepository::cleanShopData() {
    bool ok = true;
    // The call to remove() stands before "&& ok" so that each key is tried even after a failure;
    // the other way round, the first failure would skip the rest. Removing kdsIpPort, rather than
    // blanking it, makes getIpAndPort() take its quiet exit.
    for (const QLatin1String key : {SpKeys::shopId, SpKeys::shopName, SpKeys::cashierId, SpKeys::shopPhone,
                                    SpKeys::shopPassword, SpKeys::kdsIpPort})
        ok = SpUtil::instance().remove(key) && ok;
    return ok;
}
