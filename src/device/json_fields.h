#pragma once

#include <QString>
#include <boost/json.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// Strict reading and ordered writing of JSON records. Every field is optional (absent and null are the
// same); a value of the wrong kind throws JsonKindError, which the record's fromJson turns into
// "unreadable" for the whole record, so a message is applied whole or not at all.
namespace json_fields {

namespace bj = boost::json;

struct JsonKindError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwKind(std::string_view key, const char *expected);

// The value under a key, or null when absent or JSON null.
inline const bj::value *field(const bj::object &o, std::string_view key) {
    const bj::value *v = o.if_contains(key);
    return (v == nullptr || v->is_null()) ? nullptr : v;
}

std::optional<QString> text(const bj::object &o, std::string_view key);
// Any JSON number as a double.
std::optional<double> real(const bj::object &o, std::string_view key);
// A JSON integer only; a number with a fraction (even 5.0) is refused.
std::optional<qint64> whole(const bj::object &o, std::string_view key);
// Any JSON number, truncated towards zero.
std::optional<qint64> realToWhole(const bj::object &o, std::string_view key);
std::optional<bool> boolean(const bj::object &o, std::string_view key);
// A nested object or array; throws when the value is of another kind.
const bj::object *object(const bj::object &o, std::string_view key);
const bj::array *array(const bj::object &o, std::string_view key);

// Parses text into an object; nullopt (with the reason in *error) for non-JSON or a non-object.
std::optional<bj::object> parseObject(std::string_view textIn, QString *error = nullptr);

// Ordered writing: nulls are written as JSON null.
inline bj::value toValue(const std::optional<QString> &v) {
    return v ? bj::value(bj::string(v->toStdString())) : bj::value(nullptr);
}
inline bj::value toValue(const std::optional<double> &v) {
    return v ? bj::value(*v) : bj::value(nullptr);
}
inline bj::value toValue(const std::optional<qint64> &v) {
    return v ? bj::value(std::int64_t(*v)) : bj::value(nullptr);
}
inline bj::value toValue(const std::optional<bool> &v) {
    return v ? bj::value(*v) : bj::value(nullptr);
}

inline QString toQString(bj::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline QString serialize(const bj::value &v) {
    return QString::fromStdString(bj::serialize(v));
}

} // namespace json_fields
