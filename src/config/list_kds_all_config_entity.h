#pragma once

#include "config/kds_base_config.h"
#include "config/kds_special_config_list.h"

// One device's configuration row.
struct Rows {
    std::optional<QString> deviceId;
    std::optional<KdsBaseConfig> kdsBaseConfig;
    std::optional<QList<KdsSpecialConfigList>> kdsSpecialConfigList;

    static Rows fromJson(const boost::json::object &o); // throws JsonKindError
    boost::json::object toJson() const;
    QString toString() const;
    bool operator==(const Rows &) const = default;
};

// The answer of the configuration listing call.
struct ListKdsAllConfigEntity {
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QList<Rows>> rows;
    std::optional<qint64> total;

    static ListKdsAllConfigEntity fromJson(const boost::json::object &o); // throws JsonKindError
    // The whole answer or none: a field of the wrong kind anywhere makes it unreadable (reason in *error).
    static std::optional<ListKdsAllConfigEntity> parse(const boost::json::object &o,
                                                       QString *error = nullptr);
    boost::json::object toJson() const;
    QString toString() const;
    bool operator==(const ListKdsAllConfigEntity &) const = default;
};
