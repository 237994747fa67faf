#include "config/special_set_up_models.h"

namespace {

template <typename T> void take(std::optional<T> &field, const std::optional<T> &change) {
    if (change) field = change;
}

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

template <typename M> M applyRow(M m, const KdsSpecialConfigList &r) {
    m.dishDisplayTemplate = r.dishDisplayTemplate.value_or(kOn);
    m.batchCheckOff = r.batchCheckOff.value_or(kOn);
    m.mergeSameInOrder = r.mergeSameInOrder.value_or(kOff);
    m.mergeSameAcrossOrders = r.mergeSameAcrossOrders.value_or(kOff);
    m.mergeComboItems = r.mergeComboItems.value_or(kOff);
    if constexpr (requires { m.printOrderSlip; }) m.printOrderSlip = r.printOrderSlip.value_or(kOff);
    if constexpr (requires { m.notifyPickupReady; }) m.notifyPickupReady = r.notifyPickupReady.value_or(kOff);
    if constexpr (requires { m.autoConfirmDelivery; })
        m.autoConfirmDelivery = r.autoConfirmDelivery.value_or(kOff);
    if (r.nonMergeSpuList) m.nonMergeSpuList = r.nonMergeSpuList;
    return m;
}

template <typename M> QString describe(const char *name, const M &m) {
    QStringList parts;
    const auto add = [&](const char *key, const OptText &v) { parts << QString::fromLatin1(key) + QStringLiteral(": ") + config_json::describe(v); };
    add("dishDisplayTemplate", m.dishDisplayTemplate);
    if constexpr (requires { m.printOrderSlip; }) add("printOrderSlip", m.printOrderSlip);
    if constexpr (requires { m.notifyPickupReady; }) add("notifyPickupReady", m.notifyPickupReady);
    if constexpr (requires { m.autoConfirmDelivery; }) add("autoConfirmDelivery", m.autoConfirmDelivery);
    add("mergeSameInOrder", m.mergeSameInOrder);
    add("mergeSameAcrossOrders", m.mergeSameAcrossOrders);
    add("mergeComboItems", m.mergeComboItems);
    add("batchCheckOff", m.batchCheckOff);
    parts << QStringLiteral("nonMergeSpuList: ") + config_json::describe(m.nonMergeSpuList);
    return QString::fromLatin1(name) + QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

SideGoogsModel SideGoogsModel::copyWith(const SideGoogsModel &c) const {
    SideGoogsModel m = *this;
    take(m.mergeSameInOrder, c.mergeSameInOrder);
    take(m.mergeSameAcrossOrders, c.mergeSameAcrossOrders);
    take(m.mergeComboItems, c.mergeComboItems);
    take(m.batchCheckOff, c.batchCheckOff);
    take(m.nonMergeSpuList, c.nonMergeSpuList);
    take(m.dishDisplayTemplate, c.dishDisplayTemplate);
    return m;
}

MakeSetUpModel MakeSetUpModel::copyWith(const MakeSetUpModel &c) const {
    MakeSetUpModel m = *this;
    take(m.dishDisplayTemplate, c.dishDisplayTemplate);
    take(m.printOrderSlip, c.printOrderSlip);
    take(m.mergeSameInOrder, c.mergeSameInOrder);
    take(m.mergeSameAcrossOrders, c.mergeSameAcrossOrders);
    take(m.mergeComboItems, c.mergeComboItems);
    take(m.batchCheckOff, c.batchCheckOff);
    take(m.nonMergeSpuList, c.nonMergeSpuList);
    return m;
}

PassGoodsSetUpModel PassGoodsSetUpModel::copyWith(const PassGoodsSetUpModel &c) const {
    PassGoodsSetUpModel m = *this;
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

QString SideGoogsModel::toString() const { return describe("SideGoogsModel", *this); }
QString MakeSetUpModel::toString() const { return describe("MakeSetUpModel", *this); }
QString PassGoodsSetUpModel::toString() const { return describe("PassGoodsSetUpModel", *this); }

SideGoogsModel applySpecialRow(const SideGoogsModel &model, const KdsSpecialConfigList &row) { return applyRow(model, row); }
MakeSetUpModel applySpecialRow(const MakeSetUpModel &model, const KdsSpecialConfigList &row) { return applyRow(model, row); }
PassGoodsSetUpModel applySpecialRow(const PassGoodsSetUpModel &model, const KdsSpecialConfigList &row) {
    return applyRow(model, row);
}

namespace {
bool sameRecords(const OptSpuLists &a, const OptSpuLists &b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (qsizetype i = 0; i < a->size(); ++i)
        if (!a->at(i).sameRecord(b->at(i))) return false;
    return true;
}

template <typename M> bool sameFields(const M &a, const M &b, bool byIdentity) {
    bool eq = a.dishDisplayTemplate == b.dishDisplayTemplate && a.mergeSameInOrder == b.mergeSameInOrder &&
              a.mergeSameAcrossOrders == b.mergeSameAcrossOrders && a.mergeComboItems == b.mergeComboItems &&
              a.batchCheckOff == b.batchCheckOff &&
              (byIdentity ? sameRecords(a.nonMergeSpuList, b.nonMergeSpuList) : a.nonMergeSpuList == b.nonMergeSpuList);
    if constexpr (requires { a.printOrderSlip; }) eq = eq && a.printOrderSlip == b.printOrderSlip;
    if constexpr (requires { a.notifyPickupReady; }) eq = eq && a.notifyPickupReady == b.notifyPickupReady;
    if constexpr (requires { a.autoConfirmDelivery; }) eq = eq && a.autoConfirmDelivery == b.autoConfirmDelivery;
    return eq;
}
} // namespace

bool SideGoogsModel::operator==(const SideGoogsModel &o) const { return sameFields(*this, o, true); }
bool SideGoogsModel::contentEquals(const SideGoogsModel &o) const { return sameFields(*this, o, false); }
bool MakeSetUpModel::operator==(const MakeSetUpModel &o) const { return sameFields(*this, o, true); }
bool MakeSetUpModel::contentEquals(const MakeSetUpModel &o) const { return sameFields(*this, o, false); }
bool PassGoodsSetUpModel::operator==(const PassGoodsSetUpModel &o) const { return sameFields(*this, o, true); }
bool PassGoodsSetUpModel::contentEquals(const PassGoodsSetUpModel &o) const { return sameFields(*this, o, false); }
