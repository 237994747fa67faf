#pragma once

#include <boost/json.hpp>
#include <type_traits>

// Turns a whole decoded answer into the call's record. A record type provides a static
// fromJson(const boost::json::object &) that throws json_fields::JsonKindError on a wrong kind;
// untyped calls take the decoded object itself.
class EntityFactory {
public:
    template <class T> static T generateOBJ(const boost::json::object &json) {
        if constexpr (std::is_same_v<T, boost::json::object>)
            return json;
        else
            return T::fromJson(json);
    }
};
