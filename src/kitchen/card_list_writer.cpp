/*
 * Writes the keys and brackets by hand and lets Boost.JSON serialize the device id and each line
 * in turn, so quoting and escaping stay the library's work.
 */
#include "kitchen/card_list_writer.h"

#include "device/json_fields.h"

#include <boost/json/serialize.hpp>

namespace CardListWriter {

namespace {
void append(QByteArray &out, const boost::json::value &v) {
    const std::string text = boost::json::serialize(v);
    out.append(text.data(), qsizetype(text.size()));
}
} // namespace

QByteArray write(const KdsCardItemList &list) {
    QByteArray out("{\"deviceId\":");
    append(out, json_fields::toValue(list.deviceId()));
    out.append(",\"itemList\":");
    // A list without itemList gives null, while a present but empty one gives [].
    if (!list.itemList()) {
        out.append("null}");
        return out;
    }
    out.append('[');
    for (qsizetype i = 0; i < list.itemList()->size(); ++i) {
        if (i) out.append(',');
        append(out, list.itemList()->at(i).toJson());
    }
    out.append("]}");
    return out;
}

} // namespace CardListWriter
