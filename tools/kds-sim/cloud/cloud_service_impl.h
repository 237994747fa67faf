#pragma once

#include "cloud_service.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <openssl/evp.h>
#include <string>

namespace sim_json {
inline std::string str(const boost::json::object &o, const char *key) {
    const boost::json::value *v = o.if_contains(key);
    return v && v->is_string() ? std::string(v->get_string()) : std::string();
}
inline boost::json::object ok() {
    return boost::json::object{{"retCode", "00"}, {"retMsg", "成功"}};
}
inline boost::json::object fail(const char *code, const char *message) {
    return boost::json::object{{"retCode", code}, {"retMsg", message}};
}
} // namespace sim_json

struct OneTimeKey {
    std::shared_ptr<EVP_PKEY> key;
    std::string randomId;
    std::string randomNum;
};

struct DeviceConfig {
    boost::json::object base;
    boost::json::array specials;
};

struct CloudService::Impl {
    QList<OneTimeKey> keys; // newest last; a few outstanding at most
    QSet<QString> tokens;
    // deviceSn -> deviceId. The id is the one device identity of both simulators: the cashier id the KDS
    // authenticates with, and the number in its kdsName that it compares with a push's optKdsDeviceId.
    QHash<QString, QString> deviceIds;
    QHash<QString, DeviceConfig> configs;
    QHash<QString, bool> takeout{{QStringLiteral("shop/shopManage/v1/queryThirdTakeOut"), true},
                                 {QStringLiteral("shop/shopManage/v1/queryElemeTakeOut"), true},
                                 {QStringLiteral("shop/shopManage/v1/queryJDTakeOut"), false}};
    QSet<QString> smsSentTo;
};
