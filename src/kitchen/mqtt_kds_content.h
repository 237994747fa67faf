#pragma once

#include "kitchen/push_dto_list.h"

#include <QList>
#include <QMetaType>

// The content of a push from the main cashier (and of the card event): what happened and the lines as
// they are after it. optType: "0" new order, "1".."6" dish operations, "7" dish returned.
// The name is the cashier's: the push reaches this program over the WebSocket link, not over MQTT.
class MqttKdsContent {
public:
    struct Data {
        std::optional<QString> msgType;
        std::optional<QString> msgId;
        std::optional<QString> kdsDeviceId;
        std::optional<QString> optType;
        std::optional<QString> spuId;
        std::optional<QString> spuName;
        std::optional<double> totalNum;
        std::optional<QString> tableDesc;
        std::optional<QList<PushDTOList>> pushDTOList;
        std::optional<QString> optKdsDeviceId;
    };

    MqttKdsContent() = default;
    explicit MqttKdsContent(Data data) : m(std::move(data)) {}

    const std::optional<QString> &msgType() const { return m.msgType; }
    const std::optional<QString> &msgId() const { return m.msgId; }
    const std::optional<QString> &kdsDeviceId() const { return m.kdsDeviceId; }
    const std::optional<QString> &optType() const { return m.optType; }
    const std::optional<QString> &spuId() const { return m.spuId; }
    const std::optional<QString> &spuName() const { return m.spuName; }
    const std::optional<double> &totalNum() const { return m.totalNum; }
    const std::optional<QString> &tableDesc() const { return m.tableDesc; }
    const std::optional<QList<PushDTOList>> &pushDTOList() const { return m.pushDTOList; }
    const std::optional<QString> &optKdsDeviceId() const { return m.optKdsDeviceId; }
    const Data &data() const { return m; }

    static std::optional<MqttKdsContent> fromJson(const boost::json::object &o, QString *error = nullptr);
    static std::optional<MqttKdsContent> fromJsonText(std::string_view text, QString *error = nullptr);
    boost::json::object toJson() const;
    QString toString() const;

private:
    Data m; // QString and QList are shared themselves, so a copy stays cheap
};

Q_DECLARE_METATYPE(MqttKdsContent)
