/*
 * Reads cloud answers into typed records, from the outer object inwards: an outer record reads its
 * own fields and hands nested objects and lists to the inner record's fromJson. The field readers
 * are strict, so a wrong kind at any depth throws through all the levels and no partial record
 * comes back.
 */
#include "cloud/cloud_records.h"

#include "cloud/cloud_json.h"

using namespace json_fields;
using cloud_json::record;
using cloud_json::recordList;
namespace bj = boost::json;

// Fields are assigned by name here, so their order is free, unlike in the readers that use a
// braced initialiser.
AddDeviceDetail AddDeviceDetail::fromJson(const bj::object &j) {
    AddDeviceDetail d;
    d.connectStatus = text(j, "connectStatus");
    d.createTime = whole(j, "createTime");
    d.deviceId = text(j, "deviceId");
    d.deviceSn = text(j, "deviceSn");
    d.deviceType = text(j, "deviceType");
    d.merchId = text(j, "merchId");
    d.shopId = text(j, "shopId");
    d.status = text(j, "status");
    d.updateTime = whole(j, "updateTime");
    return d;
}

AddDeviceEntity AddDeviceEntity::fromJson(const bj::object &j) {
    // The values are positional and must follow the declaration order of the struct. Swapping
    // limit and offset would still compile, since both have the same type.
    return AddDeviceEntity{record<AddDeviceDetail>(j, "detail"),
                           whole(j, "limit"),
                           whole(j, "offset"),
                           text(j, "retCode"),
                           text(j, "retMsg"),
                           whole(j, "total")};
}

CountryVoList CountryVoList::fromJson(const bj::object &j) {
    // Five text fields stand in a row, so a wrong order would put, say, the currency into the dial
    // code without an error.
    return CountryVoList{text(j, "countryCode"),     text(j, "countryName"), text(j, "currency"),
                         text(j, "countryDialCode"), text(j, "language"),    whole(j, "phoneNumLength")};
}

ListAvailableCountriesEntity ListAvailableCountriesEntity::fromJson(const bj::object &j) {
    return ListAvailableCountriesEntity{recordList<CountryVoList>(j, "countryVoList"), text(j, "retCode"),
                                        text(j, "retMsg")};
}

GoodsLists GoodsLists::fromJson(const bj::object &j) {
    GoodsLists g;
    g.isMoreAttach = text(j, "isMoreAttach");
    g.isMoreMethod = text(j, "isMoreMethod");
    g.isMoreProperty = text(j, "isMoreProperty");
    g.priceRange = text(j, "priceRange");
    g.saleStatus = text(j, "saleStatus");
    g.source = text(j, "source");
    g.spuId = text(j, "spuId");
    g.spuImage = text(j, "spuImage");
    g.spuName = text(j, "spuName");
    g.spuThumbnail = text(j, "spuThumbnail");
    g.unitName = text(j, "unitName");
    g.status = text(j, "status");
    g.spuType = text(j, "spuType");
    g.isBindStall = text(j, "isBindStall");
    return g;
}

BoothMenuGoodList BoothMenuGoodList::fromJson(const bj::object &j) {
    return BoothMenuGoodList{recordList<GoodsLists>(j, "goodsLists"), text(j, "groupId"),
                             text(j, "groupName")};
}

ListGoodsInfo ListGoodsInfo::fromJson(const bj::object &j) {
    // The results are dropped on purpose: the calls remain so that a wrongly typed paging value
    // still rejects the answer.
    whole(j, "limit");
    whole(j, "offset");
    whole(j, "total");
    return ListGoodsInfo{recordList<BoothMenuGoodList>(j, "rows")};
}

TakeoutDetail TakeoutDetail::fromJson(const bj::object &j) {
    // Both values stay text as sent; nothing here interprets the flag or checks the address.
    return TakeoutDetail{text(j, "isThirdShop"), text(j, "thirdUrl")};
}

TakeoutInfo TakeoutInfo::fromJson(const bj::object &j) {
    // Follows the same positional layout as AddDeviceEntity, with only the type of the detail
    // differing.
    return TakeoutInfo{record<TakeoutDetail>(j, "detail"),
                       whole(j, "limit"),
                       whole(j, "offset"),
                       text(j, "retCode"),
                       text(j, "retMsg"),
                       whole(j, "total")};
}
