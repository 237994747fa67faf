/*
 * Implements the settings models of three work modes with one body of code. Fields a mode lacks
 * have type NoField, and overloads or a compile-time check make them drop out. copyWith merges
 * partial changes and applySpecialRow loads a whole row. Both equality functions share one field
 * comparison.
 */
#include "config/special_set_up_models.h"

namespace {

// Also the default code of the template and batch fields, where "1" is a choice rather than a
// switch position.
const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

// An empty change means "leave as is", so it cannot be used to clear a field.
template <typename T> void take(std::optional<T> &field, const std::optional<T> &change) {
    if (change) field = change;
}
// Picked for fields the mode lacks, which lets copyWith name every field without branching on the
// mode.
void take(NoField &, const NoField &) {}

// Unlike take, this overwrites even when the source is empty: a switch at "1" falls back to "0" if
// the row omits it.
void fill(OptText &field, const OptText &fromRow, const QString &fallback) {
    field = fromRow.value_or(fallback);
}
// The row's value is discarded when the model has no such field, for example printOrderSlip for
// side ingredients.
void fill(NoField &, const OptText &, const QString &) {}

const char *modelName(KdsWorkModeType mode) {
    switch (mode) {
    case KdsWorkModeType::sideIngredients:
        return "SideGoogsModel";
    case KdsWorkModeType::cooking:
        return "MakeSetUpModel";
    case KdsWorkModeType::foodDelivery:
        return "PassGoodsSetUpModel";
    case KdsWorkModeType::done:
        break;
    }
    return "SpecialSetUpModel";
}

// An absent list differs from an empty one. Records are matched by position, so [A, B] and [B, A]
// differ, and so do two non-empty lists parsed separately from the same JSON.
bool sameRecords(const OptSpuLists &a, const OptSpuLists &b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (qsizetype i = 0; i < a->size(); ++i)
        if (!a->at(i).sameRecord(b->at(i))) return false;
    return true;
}

// byIdentity affects the dish lists alone; the codes are compared by text either way.
template <typename Model> bool sameFields(const Model &a, const Model &b, bool byIdentity) {
    return a.dishDisplayTemplate == b.dishDisplayTemplate && a.printOrderSlip == b.printOrderSlip &&
           a.notifyPickupReady == b.notifyPickupReady && a.autoConfirmDelivery == b.autoConfirmDelivery &&
           a.mergeSameInOrder == b.mergeSameInOrder && a.mergeSameAcrossOrders == b.mergeSameAcrossOrders &&
           a.mergeComboItems == b.mergeComboItems && a.batchCheckOff == b.batchCheckOff &&
           (byIdentity ? sameRecords(a.nonMergeSpuList, b.nonMergeSpuList)
                       : a.nonMergeSpuList == b.nonMergeSpuList);
}

} // namespace

template <KdsWorkModeType M>
SpecialSetUpModel<M> SpecialSetUpModel<M>::copyWith(const SpecialSetUpModel &c) const {
    SpecialSetUpModel m = *this;
    take(m.dishDisplayTemplate, c.dishDisplayTemplate);
    take(m.printOrderSlip, c.printOrderSlip);
    take(m.notifyPickupReady, c.notifyPickupReady);
    take(m.autoConfirmDelivery, c.autoConfirmDelivery);
    take(m.mergeSameInOrder, c.mergeSameInOrder);
    take(m.mergeSameAcrossOrders, c.mergeSameAcrossOrders);
    take(m.mergeComboItems, c.mergeComboItems);
    take(m.batchCheckOff, c.batchCheckOff);
    take(m.nonMergeSpuList, c.nonMergeSpuList);
    return m;
}

template <KdsWorkModeType M> QString SpecialSetUpModel<M>::toString() const {
    QStringList parts;
    const auto add = [&](const char *key, const auto &v) {
        // The branch is discarded per argument type, so a field the mode lacks leaves no trace in
        // the text and needs no describe overload.
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, NoField>)
            parts << QString::fromLatin1(key) + QStringLiteral(": ") + config_json::describe(v);
    };
    add("dishDisplayTemplate", dishDisplayTemplate);
    add("printOrderSlip", printOrderSlip);
    add("notifyPickupReady", notifyPickupReady);
    add("autoConfirmDelivery", autoConfirmDelivery);
    add("mergeSameInOrder", mergeSameInOrder);
    add("mergeSameAcrossOrders", mergeSameAcrossOrders);
    add("mergeComboItems", mergeComboItems);
    add("batchCheckOff", batchCheckOff);
    add("nonMergeSpuList", nonMergeSpuList);
    return QString::fromLatin1(modelName(M)) + QLatin1Char('{') + parts.join(QStringLiteral(", ")) +
           QLatin1Char('}');
}

// QProperty uses this operator to decide whether setValue is a change, so a rebuilt non-empty dish
// list notifies observers even when its content is equal.
template <KdsWorkModeType M> bool SpecialSetUpModel<M>::operator==(const SpecialSetUpModel &o) const {
    return sameFields(*this, o, true);
}

template <KdsWorkModeType M> bool SpecialSetUpModel<M>::contentEquals(const SpecialSetUpModel &o) const {
    return sameFields(*this, o, false);
}

template <KdsWorkModeType M>
SpecialSetUpModel<M> applySpecialRow(const SpecialSetUpModel<M> &model, const KdsSpecialConfigList &r) {
    // For example, a row holding only template "2" gives template "2", batch "1" and "0" for the
    // switches, whatever the model held before; the dish list stays.
    SpecialSetUpModel<M> m = model;
    fill(m.dishDisplayTemplate, r.dishDisplayTemplate, kOn);
    fill(m.batchCheckOff, r.batchCheckOff, kOn);
    fill(m.mergeSameInOrder, r.mergeSameInOrder, kOff);
    fill(m.mergeSameAcrossOrders, r.mergeSameAcrossOrders, kOff);
    fill(m.mergeComboItems, r.mergeComboItems, kOff);
    fill(m.printOrderSlip, r.printOrderSlip, kOff);
    fill(m.notifyPickupReady, r.notifyPickupReady, kOff);
    fill(m.autoConfirmDelivery, r.autoConfirmDelivery, kOff);
    // An empty list in the row does replace the model's, so a row can clear it. The copied list
    // shares the row's records, so applying the same row object twice compares equal.
    if (r.nonMergeSpuList) m.nonMergeSpuList = r.nonMergeSpuList;
    return m;
}

// The member bodies are visible only here, so each mode must be instantiated here. applySpecialRow
// is a free template and needs its own lines.
template struct SpecialSetUpModel<KdsWorkModeType::sideIngredients>;
template struct SpecialSetUpModel<KdsWorkModeType::cooking>;
template struct SpecialSetUpModel<KdsWorkModeType::foodDelivery>;
template SideGoogsModel applySpecialRow(const SideGoogsModel &, const KdsSpecialConfigList &);
template MakeSetUpModel applySpecialRow(const MakeSetUpModel &, const KdsSpecialConfigList &);
template PassGoodsSetUpModel applySpecialRow(const PassGoodsSetUpModel &, const KdsSpecialConfigList &);
