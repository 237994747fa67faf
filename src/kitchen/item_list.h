#pragma once

#include <QMetaType>
#include <QString>
#include <array>
#include <boost/json/fwd.hpp>
#include <memory>
#include <optional>

class PushDTOList;

// Every field of a dish line, in the order the line is written to JSON: X(type, name, json reader) for the
// fields the main cashier sends, A(...) for the KDS's own annotations (timeoutLevel, timeDistance,
// isRefund). The reader names the kind: text, real (any number), whole (integer only), realToWhole (any
// number, truncated).
#define KDS_ITEM_LIST_FIELDS_XA(X, A)                                                                        \
    X(QString, itemId, text)                                                                                 \
    X(QString, merchId, text)                                                                                \
    X(QString, shopId, text)                                                                                 \
    X(QString, busiOrderId, text)                                                                            \
    X(QString, goodsId, text)                                                                                \
    X(double, goodsNum, real)                                                                                \
    X(QString, spuId, text)                                                                                  \
    X(QString, spuName, text)                                                                                \
    X(QString, skuId, text)                                                                                  \
    X(QString, skuName, text)                                                                                \
    X(QString, itemGoodsType, text)                                                                          \
    X(double, preparingNum, real)                                                                            \
    X(double, cookingNum, real)                                                                              \
    X(double, deliveringNum, real)                                                                           \
    X(double, completedNum, real)                                                                            \
    X(double, refundNum, real)                                                                               \
    X(QString, tableDesc, text)                                                                              \
    X(QString, pickupNum, text)                                                                              \
    X(QString, unitName, text)                                                                               \
    X(QString, propertyValue, text)                                                                          \
    X(QString, method, text)                                                                                 \
    X(QString, attach, text)                                                                                 \
    X(QString, orderSource, text)                                                                            \
    X(QString, isPackageSubGoods, text)                                                                      \
    X(QString, isBox, text)                                                                                  \
    X(QString, boxName, text)                                                                                \
    X(double, boxNum, real)                                                                                  \
    X(QString, isAdd, text)                                                                                  \
    X(QString, remark, text)                                                                                 \
    X(qint64, createTime, whole)                                                                             \
    A(QString, timeoutLevel, text)                                                                           \
    X(qint64, version, whole)                                                                                \
    X(QString, waitFlag, text)                                                                               \
    X(QString, urgentFlag, text)                                                                             \
    X(qint64, openTime, whole)                                                                               \
    X(QString, lifeCycle, text)                                                                              \
    A(qint64, timeDistance, whole)                                                                           \
    A(QString, isRefund, text)                                                                               \
    X(qint64, preparedTime, realToWhole)                                                                     \
    X(qint64, cookedTime, realToWhole)                                                                       \
    X(qint64, deliveredTime, realToWhole)                                                                    \
    X(qint64, refundedTime, realToWhole)

#define KDS_ITEM_LIST_FIELDS(X) KDS_ITEM_LIST_FIELDS_XA(X, X)
#define KDS_IGNORE_FIELD(type, name, kind)

// One dish line of an order as the main cashier sends it, plus the KDS's own annotations (timeoutLevel,
// timeDistance, isRefund). An immutable value: copies share one block with the cashier's fields, changes
// make a new line. The annotations are held beside that block, so annotating a line (the display pipeline
// does it for every line on every recomputation) copies no more than a pointer and three small fields.
class ItemList {
public:
    // Texts derived from the cashier's fields, computed on first use and kept with the shared data (which
    // never changes, so they stay valid for the run); a copied block starts without them.
    struct Memo {
        Memo() = default;
        Memo(const Memo &) {}
        Memo &operator=(const Memo &) { return *this; }
        mutable std::array<std::optional<QString>, 4> texts;
    };

    // The fields the main cashier sends.
    struct Data {
#define KDS_DECLARE_FIELD(type, name, kind) std::optional<type> name;
        KDS_ITEM_LIST_FIELDS_XA(KDS_DECLARE_FIELD, KDS_IGNORE_FIELD)
#undef KDS_DECLARE_FIELD
        Memo memo;
    };

    // The fields that copyWith replaces: a field left empty keeps the old value. The two flags clear the
    // annotations whatever else is given. Use designated initializers in field order:
    //   line.copyWith({.preparingNum = 1.0, .completedNum = 2.0})
    struct Changes {
#define KDS_DECLARE_FIELD(type, name, kind) std::optional<type> name{};
        KDS_ITEM_LIST_FIELDS(KDS_DECLARE_FIELD)
#undef KDS_DECLARE_FIELD
        bool timeoutLevelToNull = false;
        bool timeDistanceToNull = false;
    };

    ItemList();
    explicit ItemList(Data data);

#define KDS_GETTER(type, name, kind)                                                                         \
    const std::optional<type> &name() const {                                                                \
        return d->name;                                                                                      \
    }
#define KDS_ANNOTATION_GETTER(type, name, kind)                                                              \
    const std::optional<type> &name() const {                                                                \
        return m_##name;                                                                                     \
    }
    KDS_ITEM_LIST_FIELDS_XA(KDS_GETTER, KDS_ANNOTATION_GETTER)
#undef KDS_GETTER
#undef KDS_ANNOTATION_GETTER

    const Data &data() const {
        return *d;
    }

    // A text computed from the cashier's fields only, remembered in slot 0..3 of the shared data.
    template <typename Compute> const QString &memoized(std::size_t slot, Compute compute) const {
        std::optional<QString> &text = d->memo.texts[slot];
        if (!text) text = compute();
        return *text;
    }

    ItemList copyWith(const Changes &changes) const;
    // The line with the two timeout annotations replaced (copyWith for the display pipeline's hot path).
    ItemList withTimeout(std::optional<QString> timeoutLevel, qint64 timeDistance) const {
        ItemList next = *this;
        next.m_timeoutLevel = std::move(timeoutLevel);
        next.m_timeDistance = timeDistance;
        return next;
    }

    // Reads one JSON object; none (with the reason in *error) when a field has the wrong kind.
    static std::optional<ItemList> fromJson(const boost::json::object &o, QString *error = nullptr);
    // As fromJson, for a list element that must be an object.
    static std::optional<ItemList> fromJsonValue(const boost::json::value &v, QString *error = nullptr);
    boost::json::object toJson() const;
    QString toString() const;

    // A line the store did not know yet: the push line's fields, no optNum, no annotations.
    static ItemList fromPushLine(const PushDTOList &push);
    // A known line updated by a push line: every field the push carries replaces the old one; null push
    // fields and the annotations keep their values.
    ItemList updatedByPushLine(const PushDTOList &push) const;

    // True when both share one block of the cashier's data and carry the same annotations (a cheap
    // "same line, same entry" test).
    bool isSameData(const ItemList &other) const {
        return d == other.d && m_timeoutLevel == other.m_timeoutLevel &&
               m_timeDistance == other.m_timeDistance && m_isRefund == other.m_isRefund;
    }
    friend bool operator==(const ItemList &a, const ItemList &b);

private:
    std::shared_ptr<const Data> d;
    std::optional<QString> m_timeoutLevel;
    std::optional<qint64> m_timeDistance;
    std::optional<QString> m_isRefund;
};

Q_DECLARE_TYPEINFO(ItemList, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(ItemList)
