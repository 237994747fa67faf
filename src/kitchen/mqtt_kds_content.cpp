/*
 * Converts between a push's JSON and its typed content, in both directions with the same keys.
 * Reading is all or nothing: a field of the wrong kind or one bad line gives none, with the reason
 * in `error` when the caller passed one. Text goes through fromJsonText() to be parsed and then to
 * fromJson(); toString() serializes what toJson() builds.
 */
#include "kitchen/mqtt_kds_content.h"

#include "device/json_fields.h"

std::optional<MqttKdsContent> MqttKdsContent::fromJson(const boost::json::object &o, QString *error) {
    using namespace json_fields;
    try {
        Data d;
        d.msgType = text(o, "msgType");
        d.msgId = text(o, "msgId");
        d.kdsDeviceId = text(o, "kdsDeviceId");
        d.optType = text(o, "optType");
        d.spuId = text(o, "spuId");
        d.spuName = text(o, "spuName");
        d.totalNum = real(o, "totalNum");
        d.tableDesc = text(o, "tableDesc");
        // Without an array the list stays none, which differs from an empty list: toJson() writes
        // null for the one and [] for the other.
        if (const boost::json::array *a = array(o, "pushDTOList")) {
            QList<PushDTOList> list;
            list.reserve(qsizetype(a->size()));
            for (std::size_t i = 0; i < a->size(); ++i) {
                QString why;
                std::optional<PushDTOList> line = PushDTOList::fromJsonValue((*a)[i], &why);
                if (!line) {
                    // The index tells which line failed: a bad third line reads "pushDTOList[2]: "
                    // and then its own reason.
                    if (error) *error = QStringLiteral("pushDTOList[%1]: %2").arg(i).arg(why);
                    return std::nullopt;
                }
                list.append(std::move(*line));
            }
            d.pushDTOList = std::move(list);
        }
        d.optKdsDeviceId = text(o, "optKdsDeviceId");
        return MqttKdsContent(std::move(d));
    } catch (const JsonKindError &e) {
        // A wrong kind is reported by throwing, so it is turned into none here and does not reach
        // the caller as an exception.
        if (error) *error = QStringLiteral("MqttKdsContent.") + QString::fromStdString(e.what());
        return std::nullopt;
    }
}

std::optional<MqttKdsContent> MqttKdsContent::fromJsonText(std::string_view textIn, QString *error) {
    std::optional<boost::json::object> o = json_fields::parseObject(textIn, error);
    if (!o) return std::nullopt;
    return fromJson(*o, error);
}

boost::json::object MqttKdsContent::toJson() const {
    using json_fields::toValue;
    boost::json::object o;
    o.emplace("msgType", toValue(m.msgType));
    o.emplace("msgId", toValue(m.msgId));
    o.emplace("kdsDeviceId", toValue(m.kdsDeviceId));
    o.emplace("optType", toValue(m.optType));
    o.emplace("spuId", toValue(m.spuId));
    o.emplace("spuName", toValue(m.spuName));
    o.emplace("totalNum", toValue(m.totalNum));
    o.emplace("tableDesc", toValue(m.tableDesc));
    if (m.pushDTOList) {
        boost::json::array a;
        for (const PushDTOList &line : *m.pushDTOList)
            a.emplace_back(line.toJson());
        o.emplace("pushDTOList", std::move(a));
    } else {
        o.emplace("pushDTOList", nullptr);
    }
    o.emplace("optKdsDeviceId", toValue(m.optKdsDeviceId));
    return o;
}

QString MqttKdsContent::toString() const {
    return json_fields::serialize(toJson());
}
