#pragma once

#include "cloud/entity_factory.h"
#include "device/json_fields.h"

#include <QString>
#include <optional>

// The envelope of every cloud answer: the result code and message at the top level, and the same
// whole object read as the call's record.
template <class T> struct BaseResult {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<T> data;

    // Throws json_fields::JsonKindError when a field has the wrong JSON kind.
    static BaseResult retFromJson(const boost::json::object &json) {
        BaseResult r;
        r.retCode = json_fields::text(json, "retCode");
        r.retMsg = json_fields::text(json, "retMsg");
        r.data = EntityFactory::generateOBJ<T>(json);
        return r;
    }
};
