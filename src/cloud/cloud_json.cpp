/*
 * Converts between optional text lists and JSON arrays, keeping an absent list (null) distinct
 * from an empty one.
 */
#include "cloud/cloud_json.h"

namespace cloud_json {

std::optional<QStringList> textList(const bj::object &o, std::string_view key) {
    const bj::array *a = json_fields::array(o, key);
    if (!a) return std::nullopt;
    QStringList out;
    out.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        // One element of another kind rejects the whole list, so no partly read list is returned.
        if (!v.is_string()) json_fields::throwKind(key, "array of text");
        out.append(json_fields::toQString(v.get_string()));
    }
    return out;
}

bj::value toValue(const std::optional<QStringList> &list) {
    if (!list) return nullptr;
    bj::array a;
    for (const QString &s : *list)
        a.push_back(bj::string(s.toStdString()));
    return a;
}

} // namespace cloud_json
