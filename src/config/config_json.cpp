/*
 * Strict readers, writers and log texts for the field kinds that the configuration records are
 * built from. Absent values survive the round trip: they are written as JSON null and described as
 * "null".
 */
#include "config/config_json.h"

#include <limits>

namespace config_json {

void read(const bj::object &o, std::string_view key, Int32 &out) {
    const Int value = json_fields::whole(o, key);
    // The range is tested on the 64-bit value before the cast: 2147483647 passes, 2147483648
    // throws.
    if (value && (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()))
        json_fields::throwKind(key, "whole number within 32 bits");
    out = value ? std::optional<int>(int(*value)) : std::nullopt;
}

void read(const bj::object &o, std::string_view key, TextList &out) {
    const bj::array *a = json_fields::array(o, key);
    if (!a) {
        out.reset();
        return;
    }
    // Filled aside and moved at the end, so a bad element leaves out untouched. An empty array
    // gives a present, empty list, not an absent one.
    QStringList list;
    list.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        if (!v.is_string()) json_fields::throwKind(key, "list of text");
        list << json_fields::toQString(v.get_string());
    }
    out = std::move(list);
}

bj::value write(const TextList &v) {
    // Null keeps an absent list distinct from an empty one, which is written as [].
    if (!v) return nullptr;
    bj::array a;
    a.reserve(std::size_t(v->size()));
    for (const QString &s : *v)
        a.emplace_back(bj::string(s.toStdString()));
    return a;
}

QString describe(const Text &v) {
    return v ? *v : QStringLiteral("null");
}
QString describe(const Int &v) {
    return v ? QString::number(*v) : QStringLiteral("null");
}
QString describe(const Int32 &v) {
    return v ? QString::number(*v) : QStringLiteral("null");
}
QString describe(const TextList &v) {
    return v ? QStringLiteral("[") + v->join(QLatin1Char(',')) + QLatin1Char(']') : QStringLiteral("null");
}

} // namespace config_json
