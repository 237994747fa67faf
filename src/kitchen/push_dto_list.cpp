/*
 * Reads, writes, builds and compares push lines by expanding the field lists of the header, so a
 * field added there is handled here without further code. Input passes the count, time and text
 * length checks before it becomes an object; after that the data is shared and const.
 */
#include "kitchen/push_dto_list.h"

#include "device/json_fields.h"
#include "kitchen/item_list.h"
#include "kitchen/line_field_limits.h"
#include "kitchen/unit_counts.h"

namespace {
const std::shared_ptr<const PushDTOList::Data> &emptyData() {
    // One empty block serves all default-made objects, so making them allocates nothing further.
    static const auto empty = std::make_shared<const PushDTOList::Data>();
    return empty;
}
} // namespace

PushDTOList::PushDTOList() : d(emptyData()) {}

PushDTOList::PushDTOList(Data data) : d(std::make_shared<const Data>(std::move(data))) {}

std::optional<PushDTOList> PushDTOList::fromJson(const boost::json::object &o, QString *error) {
    try {
        Data data;
// The member name doubles as the JSON key, so renaming a field changes the format.
#define KDS_READ(type, name, kind) data.name = json_fields::kind(o, #name);
        KDS_PUSH_DTO_LIST_FIELDS(KDS_READ)
#undef KDS_READ
        checkLineCounts(data);
        LineFieldLimits::checkLineTimes(data);
        QStringList cut;
// Runs over every field, numbers included, so capText must accept each field type. The names of
// shortened fields are gathered for a single log call.
#define KDS_CAP(type, name, kind)                                                                            \
    if (LineFieldLimits::capText(#name, data.name)) cut << QStringLiteral(#name);
        KDS_PUSH_DTO_LIST_FIELDS(KDS_CAP)
#undef KDS_CAP
        LineFieldLimits::logCut(QStringLiteral("PushDTOList"), data.itemId, cut);
        // optNum is not among the fields shared with a dish line and is checked here by name.
        checkUnitCount("optNum", data.optNum);
        return PushDTOList(std::move(data));
    } catch (const json_fields::JsonKindError &e) {
        // The type name goes in front, so a caller reading nested data can tell where the error
        // arose.
        if (error) *error = QStringLiteral("PushDTOList.") + QString::fromStdString(e.what());
        return std::nullopt;
    }
}

std::optional<PushDTOList> PushDTOList::fromJsonValue(const boost::json::value &v, QString *error) {
    if (!v.is_object()) {
        if (error) *error = QStringLiteral("PushDTOList: expected object");
        return std::nullopt;
    }
    return fromJson(v.get_object(), error);
}

boost::json::object PushDTOList::toJson() const {
    boost::json::object o;
    // Matches the field list: 31 before optNum, optNum itself and 8 after it. It only sets
    // capacity, so a differing number would not change the result.
    o.reserve(40);
#define KDS_WRITE(type, name, kind) o.emplace(#name, json_fields::toValue(d->name));
    KDS_PUSH_DTO_LIST_FIELDS(KDS_WRITE)
#undef KDS_WRITE
    return o;
}

QString PushDTOList::toString() const {
    return json_fields::serialize(toJson());
}

PushDTOList PushDTOList::fromItemList(const ItemList &line, std::optional<double> optNum) {
    Data p;
// ItemList must have a getter of the same name for each shared field, or this does not compile.
#define KDS_TAKE(type, name, kind) p.name = line.name();
    KDS_PUSH_SHARED_FIELDS(KDS_TAKE)
#undef KDS_TAKE
    p.merchId.reset();
    p.preparedTime.reset();
    p.cookedTime.reset();
    p.deliveredTime.reset();
    p.refundedTime.reset();
    p.optNum = optNum;
    return PushDTOList(std::move(p));
}

bool operator==(const PushDTOList &a, const PushDTOList &b) {
    // Copies share one block, so they are equal without comparing fields. Otherwise all fields
    // must match, the numbers exactly and without tolerance.
    if (a.d == b.d) return true;
#define KDS_CMP(type, name, kind)                                                                            \
    if (a.d->name != b.d->name) return false;
    KDS_PUSH_DTO_LIST_FIELDS(KDS_CMP)
#undef KDS_CMP
    return true;
}
