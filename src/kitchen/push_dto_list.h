/*
 * Declares an immutable push line whose fields are written down once, in macro lists. Each list
 * takes a macro X and applies it to the type, name and reader of every field; the struct, the
 * getters, and the JSON and comparison code in the .cpp are all made from it. An object holds only
 * a shared pointer to const data, so copying it copies no fields. To change a line, copy its Data,
 * edit the copy and build a new object from it.
 */
#pragma once

#include <QMetaType>
#include <QString>
#include <boost/json/fwd.hpp>
#include <memory>
#include <optional>

// A forward declaration is enough, as ItemList appears here only by reference. The same goes for
// the JSON types from fwd.hpp: code that calls toJson or fromJson has to include the full
// Boost.JSON header itself.
class ItemList;

// The fields a push line shares with a dish line, in the push line's JSON order (optNum stands between
// version and lifeCycle). createTime, version and openTime are read leniently (any number, truncated).
#define KDS_PUSH_FIELDS_BEFORE_OPT_NUM(X)                                                                    \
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
    X(qint64, createTime, realToWhole)                                                                       \
    X(qint64, version, realToWhole)

// The third argument names the json_fields function that reads the field, so it must return
// something that fits the first: text for QString, real for double, realToWhole for qint64. The
// position in the list sets the position in the JSON.
#define KDS_PUSH_FIELDS_AFTER_OPT_NUM(X)                                                                     \
    X(QString, lifeCycle, text)                                                                              \
    X(qint64, preparedTime, realToWhole)                                                                     \
    X(qint64, cookedTime, realToWhole)                                                                       \
    X(qint64, deliveredTime, realToWhole)                                                                    \
    X(qint64, refundedTime, realToWhole)                                                                     \
    X(QString, waitFlag, text)                                                                               \
    X(QString, urgentFlag, text)                                                                             \
    X(qint64, openTime, realToWhole)

// Used to copy from an ItemList, which is why optNum is absent: it belongs to the operation, not
// to the line, and fromItemList takes it as an argument. A field that ItemList lacks cannot go
// into either half.
#define KDS_PUSH_SHARED_FIELDS(X) KDS_PUSH_FIELDS_BEFORE_OPT_NUM(X) KDS_PUSH_FIELDS_AFTER_OPT_NUM(X)

// The full list of 40 fields. A field that only the push has belongs here beside optNum, outside
// the two halves, so that fromItemList does not look for it on the dish line.
#define KDS_PUSH_DTO_LIST_FIELDS(X)                                                                          \
    KDS_PUSH_FIELDS_BEFORE_OPT_NUM(X)                                                                        \
    X(double, optNum, real)                                                                                  \
    KDS_PUSH_FIELDS_AFTER_OPT_NUM(X)

// One line of a push: a dish line as it is after an operation, with the quantity the operation moved.
class PushDTOList {
public:
    // Plain and open to change, unlike the class around it: fill one in, then move it into a
    // PushDTOList. Every field is optional, so an absent value stays distinct from 0 or an empty
    // text.
    struct Data {
// Each helper macro is undefined right after its use, so its name does not leak into the files
// that include this header.
#define KDS_DECLARE_FIELD(type, name, kind) std::optional<type> name;
        KDS_PUSH_DTO_LIST_FIELDS(KDS_DECLARE_FIELD)
#undef KDS_DECLARE_FIELD
    };

    // Refers to a shared empty block, so the getters work on a default-made object and return
    // empty optionals.
    PushDTOList();
    // Takes the data as it is: the limits are applied in fromJson only, so a caller filling Data
    // by hand must keep to them itself.
    explicit PushDTOList(Data data);

// Returns a reference into the shared block, which lives as long as some object still holds it. Do
// not keep the reference from a temporary PushDTOList; copy the value instead.
#define KDS_GETTER(type, name, kind)                                                                         \
    const std::optional<type> &name() const {                                                                \
        return d->name;                                                                                      \
    }
    KDS_PUSH_DTO_LIST_FIELDS(KDS_GETTER)
#undef KDS_GETTER

    const Data &data() const {
        // The reference follows the same lifetime as those of the getters; copying it gives a Data
        // that can be edited.
        return *d;
    }

    // Gives no object when a field has the wrong kind, and then names the cause in `error` if that
    // is set. On success `error` is left as it was, so judge by the result and not by the text.
    static std::optional<PushDTOList> fromJson(const boost::json::object &o, QString *error = nullptr);
    // For elements of a JSON array, whose kind is not known beforehand: a value that is not an
    // object gives an error instead of an exception.
    static std::optional<PushDTOList> fromJsonValue(const boost::json::value &v, QString *error = nullptr);
    boost::json::object toJson() const;
    QString toString() const;

    // Describes an answered operation on a line: the line's order and dish fields and counts with the
    // quantity moved; merchId and the four stage times stay empty.
    static PushDTOList fromItemList(const ItemList &line, std::optional<double> optNum);

    // Compares by content, so two lines read separately from the same JSON are equal though they
    // share no block.
    friend bool operator==(const PushDTOList &a, const PushDTOList &b);

private:
    // Const because several objects may share the block: a change through one would show in all
    // its copies.
    std::shared_ptr<const Data> d;
};

// Lets Qt containers move elements as raw bytes. This holds while the shared pointer is the only
// member; a member that points into the object itself would break it.
Q_DECLARE_TYPEINFO(PushDTOList, Q_RELOCATABLE_TYPE);
