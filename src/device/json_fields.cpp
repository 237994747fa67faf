/*
 * Reads typed values out of parsed JSON objects. Each reader looks its key up through field(),
 * gives an empty result for an absent or null value, and goes to throwKind() when the kind does
 * not fit. parseObject() comes before them and reports bad input through its return value instead
 * of throwing.
 */
#include "device/json_fields.h"

#include <cmath>
#include <string>

namespace json_fields {

void throwKind(std::string_view key, const char *expected) {
    // The message names the key, for example "port: expected whole number", so a log line shows
    // which field was refused.
    throw JsonKindError(std::string(key) + ": expected " + expected);
}

std::optional<QString> text(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) throwKind(key, "text");
    return toQString(v->get_string());
}

std::optional<double> real(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return std::nullopt;
    if (v->is_double()) return v->get_double();
    // Boost.JSON stores 5 as an integer and 5.0 as a double, so both kinds must be handled.
    // Integers beyond 2^53 may be rounded here.
    if (v->is_int64()) return double(v->get_int64());
    if (v->is_uint64()) return double(v->get_uint64());
    throwKind(key, "number");
}

std::optional<qint64> whole(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return std::nullopt;
    if (v->is_int64()) return qint64(v->get_int64());
    // An unsigned value above INT64_MAX would not fit qint64, so it is refused rather than
    // wrapped.
    if (v->is_uint64() && v->get_uint64() <= std::uint64_t(INT64_MAX)) return qint64(v->get_uint64());
    throwKind(key, "whole number");
}

std::optional<qint64> realToWhole(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return std::nullopt;
    if (v->is_int64()) return qint64(v->get_int64());
    if (v->is_uint64() && v->get_uint64() <= std::uint64_t(INT64_MAX)) return qint64(v->get_uint64());
    if (v->is_double()) {
        // 7.9 becomes 7 and -7.9 becomes -7.
        const double d = std::trunc(v->get_double());
        // The bounds lie just inside the qint64 range of about 9.22e18, since casting a double
        // outside it is undefined; infinities and NaN are refused too.
        if (std::isfinite(d) && d >= -9.2e18 && d <= 9.2e18) return qint64(d);
    }
    throwKind(key, "number");
}

std::optional<bool> boolean(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return std::nullopt;
    if (!v->is_bool()) throwKind(key, "boolean");
    return v->get_bool();
}

const bj::object *object(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return nullptr;
    if (!v->is_object()) throwKind(key, "object");
    // Points into o, so it is valid only while o lives and is not changed.
    return &v->get_object();
}

const bj::array *array(const bj::object &o, std::string_view key) {
    const bj::value *v = field(o, key);
    if (!v) return nullptr;
    if (!v->is_array()) throwKind(key, "list");
    return &v->get_array();
}

std::optional<bj::object> parseObject(std::string_view textIn, QString *error) {
    boost::system::error_code ec;
    bj::value v = bj::parse(textIn, ec);
    if (ec) {
        if (error) *error = QString::fromStdString(ec.message());
        return std::nullopt;
    }
    if (!v.is_object()) {
        if (error) *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    // v is a local about to end, so its object is moved out rather than copied.
    return std::move(v.get_object());
}

} // namespace json_fields
