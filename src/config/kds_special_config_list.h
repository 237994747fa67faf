/*
 * Defines the settings record of one work mode through the same field-list scheme as the base
 * configuration. The SpuLists alias sits in config_json because the field macros put that
 * namespace in front of every kind. Member names double as JSON keys, and nonMergeSpuList, being
 * last in the list, is also written last.
 */
#pragma once

#include "config/non_merge_spu_list.h"

namespace config_json {
using SpuLists = std::optional<NonMergeSpuLists>;
}

// The settings of one work mode ("1" side ingredients, "2" cooking, "3" food delivery).
#define KDS_SPECIAL_CONFIG_FIELDS(X)                                                                         \
    X(Text, autoConfirmDelivery)                                                                             \
    X(Text, baseConfigId)                                                                                    \
    X(Text, batchCheckOff)                                                                                   \
    X(Text, configTemplateId)                                                                                \
    X(Int, createTime)                                                                                       \
    X(Text, createUser)                                                                                      \
    X(Text, dishDisplayTemplate)                                                                             \
    X(Text, merchId)                                                                                         \
    X(Text, mergeComboItems)                                                                                 \
    X(Text, mergeSameAcrossOrders)                                                                           \
    X(Text, mergeSameInOrder)                                                                                \
    X(Text, notifyPickupReady)                                                                               \
    X(Text, printOrderSlip)                                                                                  \
    X(Text, shopId)                                                                                          \
    X(Int, updateTime)                                                                                       \
    X(Text, updateUser)                                                                                      \
    X(Text, workMode)                                                                                        \
    X(SpuLists, nonMergeSpuList)

// The on/off style fields are kept as the received text and not converted to bool, so unexpected
// texts survive a read and write unchanged.
struct KdsSpecialConfigList {
    KDS_SPECIAL_CONFIG_FIELDS(KDS_CONFIG_DECLARE_FIELD)

    static KdsSpecialConfigList fromJson(const boost::json::object &o); // throws JsonKindError
    // Absent fields are written as null rather than left out, so each key in the list appears in
    // the result.
    boost::json::object toJson() const;
    QString toString() const;
    // Compares all fields of the list, including createTime and updateTime, so two records with
    // the same settings but different times are unequal.
    bool operator==(const KdsSpecialConfigList &) const = default;
};
