#include "config/config_json.h"

namespace config_json {

void read(const bj::object &o, std::string_view key, TextList &out) {
    const bj::array *a = json_fields::array(o, key);
    if (!a) {
        out.reset();
        return;
    }
    QStringList list;
    list.reserve(qsizetype(a->size()));
    for (const bj::value &v : *a) {
        if (!v.is_string()) json_fields::throwKind(key, "list of text");
        list << json_fields::toQString(v.get_string());
    }
    out = std::move(list);
}

bj::value write(const TextList &v) {
    if (!v) return nullptr;
    bj::array a;
    a.reserve(std::size_t(v->size()));
    for (const QString &s : *v) a.emplace_back(bj::string(s.toStdString()));
    return a;
}

QString describe(const Text &v) { return v ? *v : QStringLiteral("null"); }
QString describe(const Int &v) { return v ? QString::number(*v) : QStringLiteral("null"); }
QString describe(const TextList &v) {
    return v ? QStringLiteral("[") + v->join(QLatin1Char(',')) + QLatin1Char(']') : QStringLiteral("null");
}

} // namespace config_json
