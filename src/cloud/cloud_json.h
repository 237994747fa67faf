#pragma once

#include "device/json_fields.h"

#include <QList>
#include <QStringList>
#include <optional>

// Strict list readers and ordered writers for the cloud records.
namespace cloud_json {

namespace bj = boost::json;

std::optional<QStringList> textList(const bj::object &o, std::string_view key);
bj::value toValue(const std::optional<QStringList> &list);

// A list of records: each element must be an object; the record's fromJson reads it.
template <class T> std::optional<QList<T>> recordList(const bj::object &o, std::string_view key) {
    const bj::array *a = json_fields::array(o, key);
    if (!a) return std::nullopt;
    QList<T> out;
    out.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        if (!v.is_object()) json_fields::throwKind(key, "array of objects");
        out.append(T::fromJson(v.get_object()));
    }
    return out;
}

template <class T> std::optional<T> record(const bj::object &o, std::string_view key) {
    const bj::object *inner = json_fields::object(o, key);
    if (!inner) return std::nullopt;
    return T::fromJson(*inner);
}

template <class T> bj::value toValue(const std::optional<QList<T>> &list) {
    if (!list) return nullptr;
    bj::array a;
    for (const T &item : *list)
        a.push_back(item.toJson());
    return a;
}

} // namespace cloud_json
