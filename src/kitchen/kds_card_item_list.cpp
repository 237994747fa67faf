/*
 * Converts the full card list between JSON and its value type. Reading is all or nothing: the
 * first bad line or wrongly typed field rejects the whole list, and the reason goes to the
 * caller's error text. A null list and an empty one stay distinct in both directions.
 */
#include "kitchen/kds_card_item_list.h"

#include "device/json_fields.h"
#include "kitchen/card_list_reader.h"

std::optional<KdsCardItemList> KdsCardItemList::fromJson(const boost::json::object &o, QString *error) {
    try {
        std::optional<QString> deviceId = json_fields::text(o, "deviceId");
        // Stays null when the reader returns no array; an empty array gives an empty list instead.
        std::optional<QList<ItemList>> lines;
        if (const boost::json::array *a = json_fields::array(o, "itemList")) {
            QList<ItemList> list;
            list.reserve(qsizetype(a->size()));
            for (std::size_t i = 0; i < a->size(); ++i) {
                QString why;
                std::optional<ItemList> line = ItemList::fromJsonValue((*a)[i], &why);
                if (!line) {
                    // The index counts from 0, so a non-object third element reports "itemList[2]:
                    // ItemList: expected object".
                    if (error) *error = QStringLiteral("itemList[%1]: %2").arg(i).arg(why);
                    return std::nullopt;
                }
                list.append(std::move(*line));
            }
            lines = std::move(list);
        }
        return KdsCardItemList(std::move(deviceId), std::move(lines));
    } catch (const json_fields::JsonKindError &e) {
        if (error) *error = QStringLiteral("KdsCardItemList.") + QString::fromStdString(e.what());
        return std::nullopt;
    }
}

std::optional<KdsCardItemList> KdsCardItemList::fromJsonText(std::string_view text, QString *error) {
    return CardListReader::read(text, error);
}

boost::json::object KdsCardItemList::toJson() const {
    boost::json::object o;
    o.emplace("deviceId", json_fields::toValue(m_deviceId));
    if (m_itemList) {
        boost::json::array a;
        a.reserve(std::size_t(m_itemList->size()));
        for (const ItemList &line : *m_itemList)
            a.emplace_back(line.toJson());
        o.emplace("itemList", std::move(a));
    } else {
        // Writes an explicit null, so the key is present either way and an empty list remains
        // recognizable as [].
        o.emplace("itemList", nullptr);
    }
    return o;
}

QString KdsCardItemList::toString() const {
    return json_fields::serialize(toJson());
}
