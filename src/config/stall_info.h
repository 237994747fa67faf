/*
 * Declares the stall record and the records nested in it. Each nested record has a field-list
 * macro that applies a given macro X to every type and name pair. The struct expands that list
 * into its members, and stall_info.cpp expands the same list into the JSON and text converters, so
 * a field is named in one place. StallInfo has no such list: a new field there goes into the
 * struct and, by hand, into each converter that should carry it.
 */
#pragma once

#include "config/config_json.h"

// The store's kitchen stalls as the cloud service lists them. Only stallId and stallName are used;
// the nested area, device and ticket records are carried.

// clang-format off
#define KDS_AREA_INFOS_FIELDS(X)  \
    X(Text, areaId)               \
    X(Text, areaName)             \
    X(Int, createTime)            \
    X(Text, createUser)           \
    X(Text, merchId)              \
    X(Text, shopId)               \
    X(Int, sortNum)               \
    X(Text, status)               \
    X(Int, updateTime)

#define KDS_DEVICE_INFOS_FIELDS(X)  \
    X(Text, brandType)              \
    X(Text, connectStatus)          \
    X(Text, connectType)            \
    X(Text, deviceId)               \
    X(Text, deviceKey)              \
    X(Text, deviceModel)            \
    X(Text, deviceName)             \
    X(Text, deviceSn)               \
    X(Text, deviceType)             \
    X(Text, merchId)                \
    X(Text, paperWidth)             \
    X(Text, shopId)                 \
    X(Text, status)

#define KDS_TICKET_INFOS_FIELDS(X)  \
    X(Int, createTime)              \
    X(Text, createUser)             \
    X(Text, status)                 \
    X(Text, ticketId)               \
    X(Text, ticketName)             \
    X(Text, ticketType)             \
    X(Int, printNum)                \
    X(Int, updateTime)              \
    X(Text, updateUser)

// clang-format on

#define KDS_DECLARE_SIMPLE_RECORD(Name)                                                                      \
    static Name fromJson(const boost::json::object &o);                                                      \
    boost::json::object toJson() const;                                                                      \
    QString toString() const;                                                                                \
    bool operator==(const Name &) const = default;

// The list becomes the data members and the second macro adds the converters. The defaulted
// comparison covers every member, so two areas that differ only in updateTime are unequal.
struct AreaInfos {
    KDS_AREA_INFOS_FIELDS(KDS_CONFIG_DECLARE_FIELD)
    KDS_DECLARE_SIMPLE_RECORD(AreaInfos)
};

struct DeviceInfos {
    KDS_DEVICE_INFOS_FIELDS(KDS_CONFIG_DECLARE_FIELD)
    KDS_DECLARE_SIMPLE_RECORD(DeviceInfos)
};

struct TicketInfos {
    KDS_TICKET_INFOS_FIELDS(KDS_CONFIG_DECLARE_FIELD)
    KDS_DECLARE_SIMPLE_RECORD(TicketInfos)
};

namespace config_json {
using AreaList = std::optional<QList<AreaInfos>>;
using DeviceList = std::optional<QList<DeviceInfos>>;
using TicketList = std::optional<QList<TicketInfos>>;
} // namespace config_json

// "ticketMaps" on the wire is held as ticketInfos.
struct StallInfo {
    // The optional keeps a stall without a list apart from one whose list is empty, and operator==
    // treats the two as different.
    config_json::AreaList areaInfos;
    config_json::DeviceList deviceInfos;
    config_json::Text merchId;
    config_json::Text printType;
    config_json::Text shopId;
    config_json::Text stallId;
    config_json::Text stallName;
    config_json::Text stallType;
    config_json::Text status;
    config_json::TicketList ticketInfos;

    // Equality goes through the nested lists too, element by element and in order: the same
    // devices in another order make an unequal stall.
    KDS_DECLARE_SIMPLE_RECORD(StallInfo)
};

using StallInfoList = QList<StallInfo>;
