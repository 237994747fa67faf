/*
 * Reads and writes the paged reply that carries the full configuration of devices. Parsing
 * descends from ListKdsAllConfigEntity through Rows to the base and per-mode records, each
 * building its own part. A value of the wrong kind at any depth throws JsonKindError, which passes
 * up through all levels; parse turns it into an empty result with a message, while fromJson lets
 * it through. Writing and describing descend the same way, with absent parts shown as null.
 */
#include "config/list_kds_all_config_entity.h"

namespace bj = boost::json;
namespace jf = json_fields;

namespace {

// readOne converts one element, so the same loop serves rows and special configurations. No array
// gives nullopt, an empty array gives a present empty list, and one element that is not an object
// fails the whole list.
template <typename R, typename Read>
std::optional<QList<R>> readObjects(const bj::object &o, std::string_view key, Read readOne) {
    const bj::array *a = jf::array(o, key);
    if (!a) return std::nullopt;
    QList<R> list;
    list.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        if (!v.is_object()) jf::throwKind(key, "list of objects");
        list << readOne(v.get_object());
    }
    return list;
}

template <typename R> bj::value writeObjects(const std::optional<QList<R>> &list) {
    if (!list) return nullptr;
    bj::array a;
    for (const R &r : *list)
        a.emplace_back(r.toJson());
    return a;
}

template <typename R> QString describeObjects(const std::optional<QList<R>> &list) {
    if (!list) return QStringLiteral("null");
    QStringList parts;
    for (const R &r : *list)
        parts << r.toString();
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

Rows Rows::fromJson(const bj::object &o) {
    Rows r;
    r.deviceId = jf::text(o, "deviceId");
    // Without the object the field stays absent, which differs from a present record whose fields
    // are all absent.
    if (const bj::object *base = jf::object(o, "kdsBaseConfig"))
        r.kdsBaseConfig = KdsBaseConfig::fromJson(*base);
    r.kdsSpecialConfigList =
        readObjects<KdsSpecialConfigList>(o, "kdsSpecialConfigList", &KdsSpecialConfigList::fromJson);
    return r;
}

bj::object Rows::toJson() const {
    bj::object o;
    o.emplace("deviceId", jf::toValue(deviceId));
    // Both branches are wrapped in bj::value because an object and nullptr have no common type for
    // the conditional.
    o.emplace("kdsBaseConfig", kdsBaseConfig ? bj::value(kdsBaseConfig->toJson()) : bj::value(nullptr));
    o.emplace("kdsSpecialConfigList", writeObjects(kdsSpecialConfigList));
    return o;
}

QString Rows::toString() const {
    return QStringLiteral("Rows{deviceId: %1, kdsBaseConfig: %2, kdsSpecialConfigList: %3}")
        .arg(config_json::describe(deviceId),
             kdsBaseConfig ? kdsBaseConfig->toString() : QStringLiteral("null"),
             describeObjects(kdsSpecialConfigList));
}

ListKdsAllConfigEntity ListKdsAllConfigEntity::fromJson(const bj::object &o) {
    ListKdsAllConfigEntity r;
    r.limit = jf::whole(o, "limit");
    r.offset = jf::whole(o, "offset");
    // The code is stored without being judged: a reply reporting a failure still parses if its
    // kinds fit, so callers have to look at retCode themselves.
    r.retCode = jf::text(o, "retCode");
    r.retMsg = jf::text(o, "retMsg");
    r.rows = readObjects<Rows>(o, "rows", &Rows::fromJson);
    r.total = jf::whole(o, "total");
    return r;
}

// All or nothing: a firstLevelTimeout of 3000000000 in one row exceeds int, so the entire reply
// yields nullopt. error may be null and is written only on failure, so it keeps its old text after
// a success. Exceptions other than JsonKindError still reach the caller.
std::optional<ListKdsAllConfigEntity> ListKdsAllConfigEntity::parse(const bj::object &o, QString *error) {
    try {
        return fromJson(o);
    } catch (const jf::JsonKindError &e) {
        if (error) *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

bj::object ListKdsAllConfigEntity::toJson() const {
    bj::object o;
    o.emplace("limit", jf::toValue(limit));
    o.emplace("offset", jf::toValue(offset));
    o.emplace("retCode", jf::toValue(retCode));
    o.emplace("retMsg", jf::toValue(retMsg));
    // Nested rows go through Rows::toJson, so their absent parts become null at every level too.
    o.emplace("rows", writeObjects(rows));
    o.emplace("total", jf::toValue(total));
    return o;
}

QString ListKdsAllConfigEntity::toString() const {
    return QStringLiteral(
               "ListKdsAllConfigEntity{limit: %1, offset: %2, retCode: %3, retMsg: %4, rows: %5, total: %6}")
        .arg(config_json::describe(limit), config_json::describe(offset), config_json::describe(retCode),
             config_json::describe(retMsg), describeObjects(rows), config_json::describe(total));
}
