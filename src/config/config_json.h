#pragma once

#include "device/json_fields.h"

#include <QStringList>
#include <optional>

// Field kinds of the configuration records and their strict readers/writers, so that each record can
// list its fields once (X-macro) and get declaration, reading and ordered writing from that list.
namespace config_json {

namespace bj = boost::json;

using Text = std::optional<QString>;
using Int = std::optional<qint64>;
// A whole number the models keep as int (minutes, hours): a value beyond int is refused like a value
// of the wrong kind, never narrowed into some other number.
using Int32 = std::optional<int>;
using TextList = std::optional<QStringList>;

inline void read(const bj::object &o, std::string_view key, Text &out) {
    out = json_fields::text(o, key);
}
inline void read(const bj::object &o, std::string_view key, Int &out) {
    out = json_fields::whole(o, key);
}
void read(const bj::object &o, std::string_view key, Int32 &out);
// A JSON array of strings only; any other element kind fails the record.
void read(const bj::object &o, std::string_view key, TextList &out);

inline bj::value write(const Text &v) {
    return json_fields::toValue(v);
}
inline bj::value write(const Int &v) {
    return json_fields::toValue(v);
}
inline bj::value write(const Int32 &v) {
    return v ? bj::value(std::int64_t(*v)) : bj::value(nullptr);
}
bj::value write(const TextList &v);

QString describe(const Text &v);
QString describe(const Int &v);
QString describe(const Int32 &v);
QString describe(const TextList &v);

// Lists of nested records (any type with fromJson/toJson/toString).
template <typename R>
concept JsonRecord = requires(const bj::object &o, const R &r) {
    R::fromJson(o);
    r.toJson();
    r.toString();
};

template <JsonRecord R> void read(const bj::object &o, std::string_view key, std::optional<QList<R>> &out) {
    out.reset();
    const bj::array *a = json_fields::array(o, key);
    if (!a) return;
    QList<R> list;
    list.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        if (!v.is_object()) json_fields::throwKind(key, "list of objects");
        list << R::fromJson(v.get_object());
    }
    out = std::move(list);
}

template <JsonRecord R> bj::value write(const std::optional<QList<R>> &v) {
    if (!v) return nullptr;
    bj::array a;
    for (const R &r : *v)
        a.emplace_back(r.toJson());
    return a;
}

template <JsonRecord R> QString describe(const std::optional<QList<R>> &v) {
    if (!v) return QStringLiteral("null");
    QStringList parts;
    for (const R &r : *v)
        parts << r.toString();
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace config_json

#define KDS_CONFIG_DECLARE_FIELD(kind, name) config_json::kind name;
#define KDS_CONFIG_READ_FIELD(kind, name) config_json::read(o, #name, r.name);
#define KDS_CONFIG_WRITE_FIELD(kind, name) o.emplace(#name, config_json::write(name));
#define KDS_CONFIG_DESCRIBE_FIELD(kind, name)                                                                \
    parts << QStringLiteral(#name ": ") + config_json::describe(name);
