/*
 * Builds the sign-in key record by position, so the reads must follow KeyAndRandom's field order.
 */
#include "cloud/key_and_random.h"

#include "device/json_fields.h"

KeyAndRandom KeyAndRandom::fromJson(const boost::json::object &json) {
    using namespace json_fields;
    return KeyAndRandom{text(json, "publicKey"), text(json, "randomId"), text(json, "randomNum")};
}
