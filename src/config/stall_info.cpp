/*
 * Converts stall records to and from JSON objects and into readable text. The nested area, device
 * and ticket records get their three converters from one macro that walks their field lists, while
 * StallInfo names its fields one by one in each method. Reading and writing are meant to mirror
 * each other, so a key changed on one side has to change on the other.
 */
#include "config/stall_info.h"

namespace bj = boost::json;

// FIELDS stands for one of the field-list macros in the header. Given a per-field macro, it
// expands to one piece of code for each field. The lists pass on only a type and a name, so the
// per-field macros have to find o, r and parts by those exact names; renaming a local here breaks
// them.
#define KDS_DEFINE_SIMPLE_RECORD(Name, FIELDS)                                                               \
    Name Name::fromJson(const bj::object &o) {                                                               \
        Name r;                                                                                              \
        FIELDS(KDS_CONFIG_READ_FIELD)                                                                        \
        return r;                                                                                            \
    }                                                                                                        \
    bj::object Name::toJson() const {                                                                        \
        bj::object o;                                                                                        \
        FIELDS(KDS_CONFIG_WRITE_FIELD)                                                                       \
        return o;                                                                                            \
    }                                                                                                        \
    QString Name::toString() const {                                                                         \
        QStringList parts;                                                                                   \
        FIELDS(KDS_CONFIG_DESCRIBE_FIELD)                                                                    \
        return QStringLiteral(#Name "{") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');              \
    }

// A field added to a record's list in the header reaches all three converters through these lines,
// with no change here.
KDS_DEFINE_SIMPLE_RECORD(AreaInfos, KDS_AREA_INFOS_FIELDS)
KDS_DEFINE_SIMPLE_RECORD(DeviceInfos, KDS_DEVICE_INFOS_FIELDS)
KDS_DEFINE_SIMPLE_RECORD(TicketInfos, KDS_TICKET_INFOS_FIELDS)

StallInfo StallInfo::fromJson(const bj::object &o) {
    StallInfo r;
    config_json::read(o, "areaInfos", r.areaInfos);
    config_json::read(o, "deviceInfos", r.deviceInfos);
    config_json::read(o, "merchId", r.merchId);
    config_json::read(o, "printType", r.printType);
    config_json::read(o, "shopId", r.shopId);
    config_json::read(o, "stallId", r.stallId);
    config_json::read(o, "stallName", r.stallName);
    config_json::read(o, "stallType", r.stallType);
    config_json::read(o, "status", r.status);
    // The key and the member have different names. toJson() has to write the same key, or the
    // tickets would be lost on a round trip.
    config_json::read(o, "ticketMaps", r.ticketInfos);
    return r;
}

bj::object StallInfo::toJson() const {
    // emplace() leaves a key that is already present untouched, so a second line with the same key
    // would have no effect.
    bj::object o;
    o.emplace("areaInfos", config_json::write(areaInfos));
    o.emplace("deviceInfos", config_json::write(deviceInfos));
    o.emplace("merchId", config_json::write(merchId));
    o.emplace("printType", config_json::write(printType));
    o.emplace("shopId", config_json::write(shopId));
    o.emplace("stallId", config_json::write(stallId));
    o.emplace("stallName", config_json::write(stallName));
    o.emplace("stallType", config_json::write(stallType));
    o.emplace("status", config_json::write(status));
    o.emplace("ticketMaps", config_json::write(ticketInfos));
    return o;
}

QString StallInfo::toString() const {
    // All seven texts go in through one arg() call, so a "%1" inside a stall name stays as it is;
    // chained calls would replace it. merchId, printType and shopId are left out, so two unequal
    // stalls can print alike.
    return QStringLiteral("StallInfo{stallId: %1, stallName: %2, stallType: %3, status: %4, areaInfos: %5, "
                          "deviceInfos: %6, ticketInfos: %7}")
        .arg(config_json::describe(stallId), config_json::describe(stallName),
             config_json::describe(stallType), config_json::describe(status),
             config_json::describe(areaInfos), config_json::describe(deviceInfos),
             config_json::describe(ticketInfos));
}
