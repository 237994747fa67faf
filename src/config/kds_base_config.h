/*
 * Defines one device's base configuration from a single field list, which the struct and its
 * reader, writer and text form all expand. Each X line gives a kind from config_json and a member
 * name, and that name is also the JSON key, so renaming a member changes what is read and sent.
 * The order of the lines sets the order of members, written keys and text. A new field needs only
 * its line here, provided its kind has read, write and describe overloads.
 */
#pragma once

#include "config/config_json.h"

// The base configuration of one device as the cloud service sends it.
#define KDS_BASE_CONFIG_FIELDS(X)                                                                            \
    X(Text, baseConfigId)                                                                                    \
    X(Int, createTime)                                                                                       \
    X(Text, createUser)                                                                                      \
    X(Text, deviceId)                                                                                        \
    X(Text, dishReturnNotify)                                                                                \
    X(Text, firstLevelColor)                                                                                 \
    X(Int32, firstLevelTimeout)                                                                              \
    X(Text, kdsName)                                                                                         \
    X(Text, merchId)                                                                                         \
    X(Text, newOrderReminders)                                                                               \
    X(Int32, orderDisplayRange)                                                                              \
    X(TextList, orderSourceList)                                                                             \
    X(Text, secondLevelColor)                                                                                \
    X(Int32, secondLevelTimeout)                                                                             \
    X(Text, shopId)                                                                                          \
    X(TextList, stallIdList)                                                                                 \
    X(Text, timeoutReminders)                                                                                \
    X(Int, updateTime)                                                                                       \
    X(Text, updateUser)                                                                                      \
    X(Text, voiceReminders)                                                                                  \
    X(Text, winReminders)                                                                                    \
    X(TextList, workModeList)

// Stays close to the wire: switches such as voiceReminders are text, and BaseSetupProvider turns
// "1" into true. Every field is optional, so a record missing some keys can still be represented.
struct KdsBaseConfig {
    KDS_BASE_CONFIG_FIELDS(KDS_CONFIG_DECLARE_FIELD)

    // Throws json_fields::JsonKindError on a field of the wrong JSON kind.
    static KdsBaseConfig fromJson(const boost::json::object &o);
    // Writes every field of the list, absent ones as null, so the set of keys does not depend on
    // which values are present.
    boost::json::object toJson() const;
    QString toString() const;
    bool operator==(const KdsBaseConfig &) const = default;
};
