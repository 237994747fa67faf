/*
 * Builds, copies, compares and serializes dish lines by expanding the field list macro, so a field
 * added there reaches these methods without edits here. Lines come from JSON or from a push line,
 * and changes go through copyWith, which leaves the source line untouched. The cashier's fields
 * sit in a shared constant block that is replaced as a whole, while the annotations are written
 * straight into the new line.
 */
#include "kitchen/item_list.h"

#include "device/json_fields.h"
#include "kitchen/line_field_limits.h"
#include "kitchen/push_dto_list.h"
#include "kitchen/read_line_checks.h"
#include "kitchen/unit_counts.h"

namespace {
// One block serves every default-constructed line, so d is not null there and the getters can
// dereference it unchecked.
const std::shared_ptr<const ItemList::Data> &emptyData() {
    static const auto empty = std::make_shared<const ItemList::Data>();
    return empty;
}
} // namespace

ItemList::ItemList() : d(emptyData()) {}

ItemList::ItemList(Data data) : d(std::make_shared<const Data>(std::move(data))) {}

ItemList ItemList::copyWith(const Changes &c) const {
    ItemList next = *this;
    bool cashierFields = false;
// Tests the cashier's fields only; if none is given, the new line keeps sharing the old block and
// its memoized texts.
#define KDS_ANY(type, name, kind) cashierFields = cashierFields || c.name.has_value();
    KDS_ITEM_LIST_FIELDS_XA(KDS_ANY, KDS_IGNORE_FIELD)
#undef KDS_ANY
    if (cashierFields) {
        // The copied block starts with an empty memo, so texts derived from the old fields cannot
        // survive the change.
        Data data = *d;
#define KDS_APPLY(type, name, kind)                                                                          \
    if (c.name) data.name = c.name;
        KDS_ITEM_LIST_FIELDS_XA(KDS_APPLY, KDS_IGNORE_FIELD)
#undef KDS_APPLY
        next.d = std::make_shared<const Data>(std::move(data));
    }
#define KDS_APPLY_ANNOTATION(type, name, kind)                                                               \
    if (c.name) next.m_##name = c.name;
    KDS_ITEM_LIST_FIELDS_XA(KDS_IGNORE_FIELD, KDS_APPLY_ANNOTATION)
#undef KDS_APPLY_ANNOTATION
    if (c.timeoutLevelToNull) next.m_timeoutLevel.reset();
    // The clearing flags run after the annotations are applied, so they win over a value given in
    // the same Changes.
    if (c.timeDistanceToNull) next.m_timeDistance.reset();
    return next;
}

std::optional<ItemList> ItemList::fromJson(const boost::json::object &o, QString *error) {
    try {
        Data data;
        ItemList line;
#define KDS_READ(type, name, kind) data.name = json_fields::kind(o, #name);
#define KDS_READ_ANNOTATION(type, name, kind) line.m_##name = json_fields::kind(o, #name);
        KDS_ITEM_LIST_FIELDS_XA(KDS_READ, KDS_READ_ANNOTATION)
#undef KDS_READ
#undef KDS_READ_ANNOTATION
        QStringList cut;
        // Runs while data is still a local, mutable copy; the log call below also needs itemId
        // before data is moved into the shared block.
        checkReadLine(data, &cut);
        LineFieldLimits::logCut(QStringLiteral("ItemList"), data.itemId, cut);
        line.d = std::make_shared<const Data>(std::move(data));
        return line;
    } catch (const json_fields::JsonKindError &e) {
        if (error) *error = QStringLiteral("ItemList.") + QString::fromStdString(e.what());
        return std::nullopt;
    }
}

std::optional<ItemList> ItemList::fromJsonValue(const boost::json::value &v, QString *error) {
    if (!v.is_object()) {
        if (error) *error = QStringLiteral("ItemList: expected object");
        return std::nullopt;
    }
    return fromJson(v.get_object(), error);
}

boost::json::object ItemList::toJson() const {
    boost::json::object o;
    // Equals the number of entries in the field list, annotations included; a different count
    // costs only memory or a reallocation.
    o.reserve(42);
#define KDS_WRITE(type, name, kind) o.emplace(#name, json_fields::toValue(name()));
    KDS_ITEM_LIST_FIELDS(KDS_WRITE)
#undef KDS_WRITE
    return o;
}

QString ItemList::toString() const {
    return json_fields::serialize(toJson());
}

ItemList ItemList::fromPushLine(const PushDTOList &p) {
    Data data;
#define KDS_TAKE(type, name, kind) data.name = p.name();
    KDS_PUSH_SHARED_FIELDS(KDS_TAKE)
#undef KDS_TAKE
    return ItemList(std::move(data));
}

ItemList ItemList::updatedByPushLine(const PushDTOList &p) const {
    // Fields the push leaves null stay empty in Changes, which copyWith reads as "keep the old
    // value".
    Changes c;
#define KDS_TAKE(type, name, kind) c.name = p.name();
    KDS_PUSH_SHARED_FIELDS(KDS_TAKE)
#undef KDS_TAKE
    return copyWith(c);
}

bool operator==(const ItemList &a, const ItemList &b) {
    if (a.m_timeoutLevel != b.m_timeoutLevel || a.m_timeDistance != b.m_timeDistance ||
        a.m_isRefund != b.m_isRefund)
        return false;
    // A shared block settles equality without the field-by-field pass; the memo is never compared,
    // being derived data.
    if (a.d == b.d) return true;
#define KDS_CMP(type, name, kind)                                                                            \
    if (a.d->name != b.d->name) return false;
    KDS_ITEM_LIST_FIELDS_XA(KDS_CMP, KDS_IGNORE_FIELD)
#undef KDS_CMP
    return true;
}
