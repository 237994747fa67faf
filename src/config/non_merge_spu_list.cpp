/*
 * Converts exempt-dish records between JSON, memory and readable text. The list-level read, write
 * and describe functions deal with the array and hand each element to the record's own fromJson,
 * toJson or toString.
 */
#include "config/non_merge_spu_list.h"

NonMergeSpuList NonMergeSpuList::fromJson(const boost::json::object &o) {
    config_json::Text source;
    config_json::TextList ids;
    config_json::read(o, "source", source);
    config_json::read(o, "spuIdList", ids);
    return NonMergeSpuList(std::move(source), std::move(ids));
}

boost::json::object NonMergeSpuList::toJson() const {
    boost::json::object o;
    o.emplace("source", config_json::write(d->source));
    if (d->spuIdList) o.emplace("spuIdList", config_json::write(d->spuIdList));
    return o;
}

QString NonMergeSpuList::toString() const {
    return QStringLiteral("NonMergeSpuList{source: %1, spuIdList: %2}")
        .arg(config_json::describe(d->source), config_json::describe(d->spuIdList));
}

namespace config_json {

void read(const bj::object &o, std::string_view key, std::optional<NonMergeSpuLists> &out) {
    const bj::array *a = json_fields::array(o, key);
    if (!a) {
        out.reset();
        return;
    }
    NonMergeSpuLists list;
    // The result grows in a local list, so a throw on a non-object element leaves `out` as it was.
    // An empty array ends as a present but empty list, unlike an absent one, which resets `out`.
    for (const bj::value &v : *a) {
        if (!v.is_object()) json_fields::throwKind(key, "list of objects");
        list << NonMergeSpuList::fromJson(v.get_object());
    }
    out = std::move(list);
}

bj::value write(const std::optional<NonMergeSpuLists> &v) {
    // No list becomes JSON null, while an empty list becomes [], so the two stay distinct.
    if (!v) return nullptr;
    bj::array a;
    for (const NonMergeSpuList &n : *v)
        a.emplace_back(n.toJson());
    return a;
}

QString describe(const std::optional<NonMergeSpuLists> &v) {
    if (!v) return QStringLiteral("null");
    QStringList parts;
    for (const NonMergeSpuList &n : *v)
        parts << n.toString();
    return QStringLiteral("[") + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}

} // namespace config_json
