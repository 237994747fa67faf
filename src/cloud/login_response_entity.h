#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json.hpp>
#include <optional>

struct Roles {
    std::optional<QString> adminFlag, merchId, roleId, roleName, shopId;
    static Roles fromJson(const boost::json::object &json);
    bool operator==(const Roles &) const = default;
    boost::json::object toJson() const;
};

struct ShopList {
    std::optional<QString> adminFlag, shopId;
    static ShopList fromJson(const boost::json::object &json);
    bool operator==(const ShopList &) const = default;
    boost::json::object toJson() const;
};

struct ResourceList {
    std::optional<QString> menuId, resourceCode, resourceId, resourceName, resourceType;
    static ResourceList fromJson(const boost::json::object &json);
    bool operator==(const ResourceList &) const = default;
    boost::json::object toJson() const;
};

struct PowerList {
    std::optional<QList<ResourceList>> resourceList;
    std::optional<QString> retCode, retMsg;
    static PowerList fromJson(const boost::json::object &json);
    bool operator==(const PowerList &) const = default;
    boost::json::object toJson() const;
};

// The signed-in user as the sign-in call gives it (and as the local database keeps it).
struct LoginResponseEntity {
    std::optional<qint64> id;
    std::optional<QString> accessToken;
    std::optional<QString> forceUpdatePwd;
    std::optional<QString> lastLoginTime;
    std::optional<QString> merchId;
    std::optional<QString> orgNo;
    std::optional<QString> merchType;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    QStringList roleIds; // an absent list reads as empty
    std::optional<QList<Roles>> roles;
    std::optional<QString> shopId;
    std::optional<QList<ShopList>> shopList;
    std::optional<QString> userAlias, userId, userLogo, userName, userType;
    std::optional<QString> shopStatus, timeZone;
    std::optional<PowerList> powerList;
    std::optional<QString> shopName;
    std::optional<qint64> createdAt, updatedAt;

    static LoginResponseEntity fromJson(const boost::json::object &json);
    bool operator==(const LoginResponseEntity &) const = default;
    // Fields in their fixed order; a list only when present.
    boost::json::object toJson() const;
    // For logs: who signed in where; the token is never part of it.
    QString toString() const;
};
