/*
 * Turns the JSON array under rows into StallInfo records.
 */
#include "cloud/list_stall_entity.h"

#include "cloud/cloud_json.h"

ListStallEntity ListStallEntity::fromJson(const boost::json::object &json) {
    return ListStallEntity{cloud_json::recordList<StallInfo>(json, "rows")};
}
