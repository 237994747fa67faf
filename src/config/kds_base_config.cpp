/*
 * Expands the field list three times, to read, write and describe the record; the macros rely on
 * the local names o, r and parts used here.
 */
#include "config/kds_base_config.h"

KdsBaseConfig KdsBaseConfig::fromJson(const boost::json::object &o) {
    KdsBaseConfig r;
    KDS_BASE_CONFIG_FIELDS(KDS_CONFIG_READ_FIELD)
    return r;
}

boost::json::object KdsBaseConfig::toJson() const {
    boost::json::object o;
    KDS_BASE_CONFIG_FIELDS(KDS_CONFIG_WRITE_FIELD)
    return o;
}

QString KdsBaseConfig::toString() const {
    QStringList parts;
    KDS_BASE_CONFIG_FIELDS(KDS_CONFIG_DESCRIBE_FIELD)
    return QStringLiteral("KdsBaseConfig{") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
