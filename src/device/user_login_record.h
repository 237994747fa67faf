#pragma once

#include <QString>
#include <boost/json.hpp>
#include <optional>

// The signed-in user as the local database keeps it: the JSON object of the sign-in record
// (LoginResponseEntity::toJson / fromJson in the cloud client), fields in the record's order.
// A null or absent field is a null field.
struct UserLoginRecord {
    boost::json::object json;

    std::optional<QString> userId() const;
    std::optional<qint64> id() const;
    bool operator==(const UserLoginRecord &) const = default;
};
