/*
 * Expands the field list for reading, writing and describing one work mode's settings; a field
 * that fails to read throws, so no half-filled record is returned.
 */
#include "config/kds_special_config_list.h"

KdsSpecialConfigList KdsSpecialConfigList::fromJson(const boost::json::object &o) {
    KdsSpecialConfigList r;
    KDS_SPECIAL_CONFIG_FIELDS(KDS_CONFIG_READ_FIELD)
    return r;
}

boost::json::object KdsSpecialConfigList::toJson() const {
    boost::json::object o;
    KDS_SPECIAL_CONFIG_FIELDS(KDS_CONFIG_WRITE_FIELD)
    return o;
}

QString KdsSpecialConfigList::toString() const {
    QStringList parts;
    KDS_SPECIAL_CONFIG_FIELDS(KDS_CONFIG_DESCRIBE_FIELD)
    return QStringLiteral("KdsSpecialConfigList{") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
