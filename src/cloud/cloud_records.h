/*
 * Plain value types that nest as the JSON does: an answer holds a detail object or a list, and
 * goods answers go through groups down to single goods. Each type builds itself through a static
 * fromJson and compares by value.
 */
#pragma once

#include <QList>
#include <QString>
#include <boost/json.hpp>
#include <optional>

// Answer records of the device binding, the country list, the goods list and the take-away queries.
// Every field is optional; a value of the wrong JSON kind makes the whole answer unreadable.

struct AddDeviceDetail {
    std::optional<QString> connectStatus;
    // Whole numbers are held in 64 bits; the other fields of this record stay text, including the
    // status codes.
    std::optional<qint64> createTime;
    std::optional<QString> deviceId, deviceSn, deviceType, merchId, shopId, status;
    std::optional<qint64> updateTime;
    static AddDeviceDetail fromJson(const boost::json::object &json);
    // Compares field by field, and an absent field differs from a present but empty one.
    bool operator==(const AddDeviceDetail &) const = default;
};

struct AddDeviceEntity {
    // An absent detail means that the answer had no such object; a present one may still have all
    // its fields absent.
    std::optional<AddDeviceDetail> detail;
    std::optional<qint64> limit, offset;
    std::optional<QString> retCode, retMsg;
    std::optional<qint64> total;
    static AddDeviceEntity fromJson(const boost::json::object &json);
    bool operator==(const AddDeviceEntity &) const = default;
};

struct CountryVoList {
    // fromJson fills these by position, so a change of order here needs the same change there.
    std::optional<QString> countryCode, countryName, currency, countryDialCode, language;
    std::optional<qint64> phoneNumLength;
    static CountryVoList fromJson(const boost::json::object &json);
    bool operator==(const CountryVoList &) const = default;
};

struct ListAvailableCountriesEntity {
    // An absent list and an empty list are different values, so callers have to handle both.
    std::optional<QList<CountryVoList>> countryVoList;
    std::optional<QString> retCode, retMsg;
    static ListAvailableCountriesEntity fromJson(const boost::json::object &json);
    bool operator==(const ListAvailableCountriesEntity &) const = default;
};

struct GoodsLists {
    // Flags such as isBindStall are kept as the text received, and a reader of them must compare
    // text, not test for presence.
    std::optional<QString> isMoreAttach, isMoreMethod, isMoreProperty, priceRange, saleStatus, source, spuId,
        spuImage, spuName, spuThumbnail, unitName, status, spuType, isBindStall;
    static GoodsLists fromJson(const boost::json::object &json);
    bool operator==(const GoodsLists &) const = default;
};

// One goods group.
struct BoothMenuGoodList {
    std::optional<QList<GoodsLists>> goodsLists;
    std::optional<QString> groupId, groupName;
    static BoothMenuGoodList fromJson(const boost::json::object &json);
    bool operator==(const BoothMenuGoodList &) const = default;
};

struct ListGoodsInfo {
    // The paging values are not stored, so two answers that differ only in their total compare
    // equal.
    std::optional<QList<BoothMenuGoodList>> rows;
    static ListGoodsInfo fromJson(const boost::json::object &json); // limit/offset/total checked only
    bool operator==(const ListGoodsInfo &) const = default;
};

struct TakeoutDetail {
    std::optional<QString> isThirdShop, thirdUrl;
    static TakeoutDetail fromJson(const boost::json::object &json);
    bool operator==(const TakeoutDetail &) const = default;
};

struct TakeoutInfo {
    // The result code and message beside it belong to the whole answer and can be present without
    // a detail.
    std::optional<TakeoutDetail> detail;
    std::optional<qint64> limit, offset;
    std::optional<QString> retCode, retMsg;
    std::optional<qint64> total;
    static TakeoutInfo fromJson(const boost::json::object &json);
    bool operator==(const TakeoutInfo &) const = default;
};
