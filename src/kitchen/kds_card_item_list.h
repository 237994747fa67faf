#pragma once

#include "kitchen/item_list.h"

#include <QList>
#include <QMetaType>

// The full card list of the main cashier, and the state of the card source store. Immutable: the list is
// implicitly shared, changes make a new value.
class KdsCardItemList {
public:
    KdsCardItemList() = default;
    KdsCardItemList(std::optional<QString> deviceId, std::optional<QList<ItemList>> itemList)
        : m_deviceId(std::move(deviceId)), m_itemList(std::move(itemList)) {}

    const std::optional<QString> &deviceId() const { return m_deviceId; }
    // Null when the card list carried no itemList.
    const std::optional<QList<ItemList>> &itemList() const { return m_itemList; }
    // The lines, empty when null.
    QList<ItemList> lines() const { return m_itemList.value_or(QList<ItemList>()); }
    bool hasLines() const { return m_itemList && !m_itemList->isEmpty(); }

    // Keeps deviceId, takes the given list.
    KdsCardItemList copyWith(std::optional<QList<ItemList>> itemList) const {
        return KdsCardItemList(m_deviceId, itemList ? std::move(itemList) : m_itemList);
    }

    static std::optional<KdsCardItemList> fromJson(const boost::json::object &o, QString *error = nullptr);
    // Parses JSON text; none with the reason when it is not an object or a field has the wrong kind.
    static std::optional<KdsCardItemList> fromJsonText(std::string_view text, QString *error = nullptr);
    boost::json::object toJson() const;
    QString toString() const;

    // Field-by-field comparison. Deliberately not operator==: the store's state must notify observers on
    // every set, even when the content is unchanged (a timeout refresh of unannotated lines must still
    // make the pipeline recompute with the new time), and bindable properties skip equal values.
    bool sameContent(const KdsCardItemList &other) const {
        return m_deviceId == other.m_deviceId && m_itemList == other.m_itemList;
    }

private:
    std::optional<QString> m_deviceId;
    std::optional<QList<ItemList>> m_itemList;
};

Q_DECLARE_METATYPE(KdsCardItemList)
