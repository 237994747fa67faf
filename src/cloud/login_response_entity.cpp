/*
 * Converts the sign-in answer from JSON to records and back, for the user and for the records
 * nested in it. Each nested type converts itself, and LoginResponseEntity reaches it through the
 * cloud_json helpers or directly. The keys that toJson writes are the ones fromJson reads, so a
 * key changed on one side has to change on the other.
 */
#include "cloud/login_response_entity.h"

#include "cloud/cloud_json.h"

using namespace json_fields;
using cloud_json::record;
using cloud_json::recordList;
namespace bj = boost::json;

namespace {
// An absent list leaves its key out, whereas an empty one still gets its key, so the two stay
// distinct in the JSON.
void putList(bj::object &o, const char *key, const auto &list) {
    if (list) o[key] = cloud_json::toValue(list);
}
} // namespace

Roles Roles::fromJson(const bj::object &j) {
    // Filled by position, so the reads must follow the declaration order in the header. All fields
    // have the same type: a swapped pair would compile and put, say, the merchId text into roleId.
    return Roles{text(j, "adminFlag"), text(j, "merchId"), text(j, "roleId"), text(j, "roleName"),
                 text(j, "shopId")};
}
bj::object Roles::toJson() const {
    // An absent field still gets its key here, unlike an absent list in putList.
    return bj::object{{"adminFlag", toValue(adminFlag)},
                      {"merchId", toValue(merchId)},
                      {"roleId", toValue(roleId)},
                      {"roleName", toValue(roleName)},
                      {"shopId", toValue(shopId)}};
}

ShopList ShopList::fromJson(const bj::object &j) {
    return ShopList{text(j, "adminFlag"), text(j, "shopId")};
}
bj::object ShopList::toJson() const {
    return bj::object{{"adminFlag", toValue(adminFlag)}, {"shopId", toValue(shopId)}};
}

ResourceList ResourceList::fromJson(const bj::object &j) {
    return ResourceList{text(j, "menuId"), text(j, "resourceCode"), text(j, "resourceId"),
                        text(j, "resourceName"), text(j, "resourceType")};
}
bj::object ResourceList::toJson() const {
    return bj::object{{"menuId", toValue(menuId)},
                      {"resourceCode", toValue(resourceCode)},
                      {"resourceId", toValue(resourceId)},
                      {"resourceName", toValue(resourceName)},
                      {"resourceType", toValue(resourceType)}};
}

PowerList PowerList::fromJson(const bj::object &j) {
    // The list is read first because PowerList declares it first.
    return PowerList{recordList<ResourceList>(j, "resourceList"), text(j, "retCode"), text(j, "retMsg")};
}
bj::object PowerList::toJson() const {
    bj::object o;
    putList(o, "resourceList", resourceList);
    o["retCode"] = toValue(retCode);
    o["retMsg"] = toValue(retMsg);
    return o;
}

LoginResponseEntity LoginResponseEntity::fromJson(const bj::object &j) {
    // Assigned by name, so the order of these lines is free, unlike in the positional records
    // above.
    LoginResponseEntity e;
    e.id = whole(j, "id");
    e.accessToken = text(j, "accessToken");
    e.forceUpdatePwd = text(j, "forceUpdatePwd");
    e.lastLoginTime = text(j, "lastLoginTime");
    e.merchId = text(j, "merchId");
    e.orgNo = text(j, "orgNo");
    e.merchType = text(j, "merchType");
    e.retCode = text(j, "retCode");
    e.retMsg = text(j, "retMsg");
    // From here on an absent list can't be told from an empty one.
    e.roleIds = cloud_json::textList(j, "roleIds").value_or(QStringList());
    e.roles = recordList<Roles>(j, "roles");
    e.shopId = text(j, "shopId");
    e.shopList = recordList<ShopList>(j, "shopList");
    e.userAlias = text(j, "userAlias");
    e.userId = text(j, "userId");
    e.userLogo = text(j, "userLogo");
    e.userName = text(j, "userName");
    e.userType = text(j, "userType");
    e.shopStatus = text(j, "shopStatus");
    e.timeZone = text(j, "timeZone");
    e.powerList = record<PowerList>(j, "powerList");
    e.shopName = text(j, "shopName");
    e.createdAt = whole(j, "createdAt");
    e.updatedAt = whole(j, "updatedAt");
    return e;
}

// The result includes accessToken, so it must not be written to a log.
bj::object LoginResponseEntity::toJson() const {
    bj::object o;
    o["id"] = toValue(id);
    o["accessToken"] = toValue(accessToken);
    o["forceUpdatePwd"] = toValue(forceUpdatePwd);
    o["lastLoginTime"] = toValue(lastLoginTime);
    o["merchId"] = toValue(merchId);
    o["orgNo"] = toValue(orgNo);
    o["merchType"] = toValue(merchType);
    o["retCode"] = toValue(retCode);
    o["retMsg"] = toValue(retMsg);
    // roleIds is not optional itself, so it is wrapped for the helper, and its key is written even
    // for an empty list.
    o["roleIds"] = cloud_json::toValue(std::optional<QStringList>(roleIds));
    putList(o, "roles", roles);
    o["shopId"] = toValue(shopId);
    putList(o, "shopList", shopList);
    o["userAlias"] = toValue(userAlias);
    o["userId"] = toValue(userId);
    o["userLogo"] = toValue(userLogo);
    o["userName"] = toValue(userName);
    o["userType"] = toValue(userType);
    o["shopStatus"] = toValue(shopStatus);
    o["timeZone"] = toValue(timeZone);
    if (powerList) o["powerList"] = powerList->toJson();
    o["shopName"] = toValue(shopName);
    o["createdAt"] = toValue(createdAt);
    o["updatedAt"] = toValue(updatedAt);
    return o;
}

// Absent fields print as nothing: userId 7 and retCode 00 alone give {userId: 7, merchId: ,
// shopId: , shopName: , retCode: 00}. One arg() call fills all five places, so a %1 inside a shop
// name is left as it is.
QString LoginResponseEntity::toString() const {
    return QStringLiteral(
               "LoginResponseEntity{userId: %1, merchId: %2, shopId: %3, shopName: %4, retCode: %5}")
        .arg(userId.value_or(QString()), merchId.value_or(QString()), shopId.value_or(QString()),
             shopName.value_or(QString()), retCode.value_or(QString()));
}
